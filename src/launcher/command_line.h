// What the player's program and the driver share on their command lines: the game's options, and how they end.
#pragma once

#include <functional>
#include <string>

#include "launcher/game_program.h"

namespace CLI {
class App;
}

namespace tarvexo {

// `defaultDataDir` only words the help.
void AddGameOptions(CLI::App& command, GameOptions& options, const std::string& defaultDataDir);

// Parses, then gives what `run` returns. A bad option is one line and exit code 2; an exception one line and code 1.
int RunCommandLine(CLI::App& command, int argc, char** argv, const std::function<int()>& run);

}  // namespace tarvexo
