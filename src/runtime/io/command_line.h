// How every program ends its command line: `--help` prints the usage and succeeds, a bad option or argument is one
// line on standard error and exit code 2, and an exception from the program's work one line and exit code 1.
#pragma once

#include <functional>

namespace CLI {
class App;
}

namespace tarvexo {

// Parses, then gives what `run` returns.
int RunCommandLine(CLI::App& command, int argc, char** argv, const std::function<int()>& run);

}  // namespace tarvexo
