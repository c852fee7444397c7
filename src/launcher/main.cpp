// The player's program.
#include <CLI/CLI.hpp>

#include "launcher/command_line.h"
#include "runtime/engine/log.h"

int main(int argc, char** argv) {
    using namespace tarvexo;
    GameOptions options;
    CLI::App command("A sliding-block puzzle. All money in it is play money; nothing is paid out.", "tarvexo");
    AddGameOptions(command, options, "$XDG_DATA_HOME/tarvexo");
    return RunCommandLine(command, argc, argv, [&options] {
        // Set before the game is built, so messages from its start follow the setting too.
        // InitAppSetting may later silence the echo.
        Log::SetEcho(Log::Echo::Problems);
        // The temporary lives to the end of the statement, so its destructor runs after Run, also
        // when Run throws.
        GameProgram(options).Run();
        return 0;
    });
}
