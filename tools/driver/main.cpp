// tarvexo-drive: reads one command a line and prints one JSON line for each. The end of input quits the game.
#include <CLI/CLI.hpp>
#include <iostream>

#include "driver/driver.h"
#include "game/app/startup/game_start_ctrls.h"
#include "launcher/command_line.h"
#include "runtime/io/text.h"

namespace tarvexo {
namespace {

constexpr int kErrorWhileQuitting = 3;

// The folder is declared before the driver and so destroyed after it, which keeps it there for all
// that the driver still does while closing.
int Drive(GameOptions options) {
    // A script that names no folder must not play on the player's own.
    const TempFolder scratch;
    if (options.dataDir.empty()) options.dataDir = scratch.Path();

    Driver driver(options);
    // HasQuit is tested before getline, so after a quitting command the loop ends without waiting
    // for another line. Blank lines get no answer, and endl flushes each answer so that a caller
    // on a pipe sees it at once.
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
        if (!Trim(line).empty()) std::cout << driver.Execute(line) << std::endl;
    }
    // Errors logged during the commands do not decide the exit code. With 2 before Quit and 2
    // after it the result is 0; with 3 after it the result is 3.
    const size_t errorsBefore = driver.Errors().Size();
    driver.Program().Quit();
    return driver.Errors().Size() == errorsBefore ? 0 : kErrorWhileQuitting;
}

}  // namespace
}  // namespace tarvexo

int main(int argc, char** argv) {
    using namespace tarvexo;
    GameOptions options;
    std::string startPopups = "on";
    CLI::App command("Plays Tarvexo without a window, on a virtual clock, by commands on standard input.",
                     "tarvexo-drive");
    AddGameOptions(command, options, "a temporary folder");
    command.add_option("--seed", options.seed, "The seed of every random draw")->type_name("N");
    command.add_option("--now", options.now, "Where the calendar starts")->type_name("UNIX_SECONDS");
    command.add_option("--tables", options.tablesFolder, "Files that replace the built-in tables of the same name")
        ->check(CLI::ExistingDirectory);
    // The environment variable counts when the option is not given on the command line.
    command.add_option("--start-popups", startPopups, "Whether the check-in and the other popups of a start show")
        ->check(CLI::IsMember({"on", "off"}))
        ->envname("TARVEXO_START_POPUPS");
    command.footer("Commands:\n" + Driver::Help());
    // The body runs after parsing, so it sees the final options. The popup switch is set before
    // Drive, because the driver is built there.
    return RunCommandLine(command, argc, argv, [&] {
        GameStartConst::SetAll(startPopups == "on");
        return Drive(options);
    });
}
