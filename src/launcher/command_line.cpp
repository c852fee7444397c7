#include "launcher/command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace tarvexo {
namespace {

constexpr int kCannotStart = 1;
constexpr int kBadOption = 2;

}  // namespace

void AddGameOptions(CLI::App& command, GameOptions& options, const std::string& defaultDataDir) {
    command.add_option("--data-dir", options.dataDir, "Where the player's data is kept [" + defaultDataDir + "]")
        ->type_name("DIR");
    command.add_option("--server", options.serverUrl, "Play against this server instead of the embedded one")
        ->type_name("URL")
        ->check(CheckServerUrl);
    command
        .add_option_function<std::string>(
            "--gift-switch", [&options](const std::string& state) { options.giftSwitch = state == "on"; },
            "Whether the embedded server offers the play-money rewards [on]")
        ->check(CLI::IsMember({"on", "off"}));
    command.add_option("--ca-file", options.caFile, "Also trust the certificates in this PEM file")
        ->check(CLI::ExistingFile);
}

int RunCommandLine(CLI::App& command, int argc, char** argv, const std::function<int()>& run) {
    const auto fail = [&command](const std::exception& error, int exitCode) {
        std::cerr << command.get_name() << ": " << error.what() << '\n';
        return exitCode;
    };
    try {
        command.parse(argc, argv);
        return run();
    } catch (const CLI::Success& help) {
        return command.exit(help);
    } catch (const CLI::ParseError& error) {
        return fail(error, kBadOption);
    } catch (const std::exception& error) {
        return fail(error, kCannotStart);
    }
}

}  // namespace tarvexo
