#include "runtime/io/command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace tarvexo {
namespace {

constexpr int kCannotStart = 1;
constexpr int kBadOption = 2;

}  // namespace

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
    } catch (const CLI::ExtrasError& error) {
        return fail(error, kBadOption);
    } catch (const CLI::ParseError& error) {
        // The parser checks what is required before it looks at what is left over, but an unknown word is the likelier
        // mistake: a misspelt option also leaves its value missing.
        if (!command.remaining().empty()) return fail(CLI::ExtrasError(command.remaining()), kBadOption);
        return fail(error, kBadOption);
    } catch (const std::exception& error) {
        return fail(error, kCannotStart);
    }
}

}  // namespace tarvexo
