// The player's program.
#include <CLI/CLI.hpp>
#include <iostream>

#include "launcher/game_program.h"
#include "runtime/engine/log.h"

namespace {

constexpr int kCannotStart = 1;
constexpr int kBadOption = 2;

int Fail(const char* reason, int exitCode) {
    std::cerr << "tarvexo: " << reason << '\n';
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    tarvexo::GameOptions options;
    std::string giftSwitch = "on";

    CLI::App command("A sliding-block puzzle. All money in it is play money; nothing is paid out.", "tarvexo");
    command.add_option("--data-dir", options.dataDir, "Where the player's data is kept [$XDG_DATA_HOME/tarvexo]")
        ->type_name("DIR");
    command.add_option("--server", options.serverUrl, "Play against this server instead of the embedded one")
        ->type_name("URL")
        ->check(tarvexo::CheckServerUrl);
    command.add_option("--gift-switch", giftSwitch, "Whether the embedded server offers the play-money rewards [on]")
        ->check(CLI::IsMember({"on", "off"}));
    command.add_option("--ca-file", options.caFile, "Also trust the certificates in this PEM file")
        ->check(CLI::ExistingFile);
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return command.exit(help);
    } catch (const CLI::ParseError& error) {
        return Fail(error.what(), kBadOption);
    }
    options.giftSwitch = giftSwitch == "on";

    try {
        tarvexo::Log::SetEcho(tarvexo::Log::Echo::Problems);
        tarvexo::GameProgram(options).Run();
    } catch (const std::exception& error) {
        return Fail(error.what(), kCannotStart);
    }
    return 0;
}
