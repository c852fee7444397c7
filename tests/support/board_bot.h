// Plays the puzzle as a person would: it looks at the driver's `state`, drags blocks and taps popups away. It has its
// own idea of the rules, so it also checks the game's: at every turn it throws if blocks overlap or float, a row is
// full or the top row is taken, and it throws if the turn does not come back.
//
//     BoardBot bot(player);
//     bot.Move();                                // one good move, and the wait for the next turn
//     bot.Slide(2, 1, 2);                        // the block at column 2, row 1, two columns to the right
//     bot.PlayToGameOver();
#pragma once

#include <set>
#include <string>

#include "game/puzzle/rules/block.h"
#include "support/game_controls.h"

namespace tarvexo {

class BoardBot {
public:
    enum class Skill { Good, Bad };

    explicit BoardBot(GameControls& game) : game_(game) {}

    // Screens that it leaves open, and at which it stops.
    std::set<std::string> stopAt{"GameOverUI"};
    // The game's seconds that it lets pass before each move.
    double thinkingTime = 0;

    // Taps away whatever is in the way until a drag would be accepted. False if the game ends first or a screen of
    // `stopAt` opens.
    bool WaitForTurn();
    // Waits for the turn, moves, and waits for the next; false as above. A good player clears rows when it can and
    // keeps the stack low; a bad one piles it up.
    bool Move(Skill skill = Skill::Good);
    // Returns the number of moves, which is `moves` unless it had to stop.
    int Play(int moves, Skill skill = Skill::Good);
    // Plays badly and declines any revive. Returns the number of moves.
    int PlayToGameOver();

    // Makes a move if the board takes one now, without waiting before or after.
    bool TryMove(Skill skill = Skill::Good);
    // Drags the block that covers that cell, without waiting before or after.
    void Slide(int column, int row, int columns);
    // Closes one popup, if it sees a way to; it never accepts an offer that it can decline.
    bool DismissPopup();

    BoardLayout Blocks();
    BoardLayout Preview();
    int Score();
    int Level();

    // The middle of a cell, in design pixels.
    static double CellX(double column);
    static double CellY(int row);

private:
    bool TapTopmostButton(const Json& state);
    bool HasStopped(const Json& state) const;

    GameControls& game_;
};

}  // namespace tarvexo
