// What the game's code takes for granted about its tables. The packer checks it, so that a bad edit fails the build
// instead of hanging or crashing a player's game.
#pragma once

#include <string>
#include <vector>

#include "runtime/io/json.h"

namespace tarvexo {

// `tables` maps each table's name to its rows. One line for each fault: "Level, row 3, paddedNumber: ...".
std::vector<std::string> FindTableFaults(const Json& tables);

}  // namespace tarvexo
