// Boards for tests, drawn as text with the top row first. A run of one character is one block, and '.' is empty:
//
//     "..bb...."      a-d  common, in the four colours     e, f  electric      g  gift       m  diamonds
//     "aaaP..cc"      P  cash card    D  diamond reward    A  gift card        F  flop card  S  slot machine
#pragma once

#include <string>
#include <vector>

#include "game/puzzle/rules/block.h"
#include "runtime/io/json.h"

namespace tarvexo {

using BoardPicture = std::vector<std::string>;

// Bottom row first, from the left.
BoardLayout ParseBoard(const BoardPicture& picture);
// Down to row 0. Blocks that touch and look alike run together, and an electric block is always 'e'.
BoardPicture DrawBoard(const BoardLayout& blocks);

// The keys of the player record that make the next game resume this board, in the first skin. The game only accepts
// a board on which nothing floats, no row is full and row 9 is empty.
//
//     player.Arrange(SavedGameRecord({"aa......", "bbbP..cc"}));
Json::Object SavedGameRecord(const BoardPicture& picture, int score = 0, int level = 1);

}  // namespace tarvexo
