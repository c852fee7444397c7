// The game's options, which the player's program and the driver share on their command lines.
#pragma once

#include <string>

#include "launcher/game_program.h"
#include "runtime/io/command_line.h"

namespace tarvexo {

// `defaultDataDir` only words the help.
void AddGameOptions(CLI::App& command, GameOptions& options, const std::string& defaultDataDir);

}  // namespace tarvexo
