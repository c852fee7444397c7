/*
 * Ties the game's command-line options to the fields of GameOptions. The parser writes to them
 * later, so options must outlive the parsing.
 */
#include "launcher/command_line.h"

#include <CLI/CLI.hpp>

namespace tarvexo {

void AddGameOptions(CLI::App& command, GameOptions& options, const std::string& defaultDataDir) {
    // The default appears only in the help text; dataDir is not set to it here.
    command.add_option("--data-dir", options.dataDir, "Where the player's data is kept [" + defaultDataDir + "]")
        ->type_name("DIR");
    command.add_option("--server", options.serverUrl, "Play against this server instead of the embedded one")
        ->type_name("URL")
        ->check(CheckServerUrl);
    // The callback turns the checked word into a bool, "on" giving true.
    command
        .add_option_function<std::string>(
            "--gift-switch", [&options](const std::string& state) { options.giftSwitch = state == "on"; },
            "Whether the embedded server offers the play-money rewards [on]")
        ->check(CLI::IsMember({"on", "off"}));
    command.add_option("--ca-file", options.caFile, "Also trust the certificates in this PEM file")
        ->check(CLI::ExistingFile);
}

}  // namespace tarvexo
