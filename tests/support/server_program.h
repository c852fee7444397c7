// A tarvexo-server of the test's own, run as a child process on a database, which can be killed and started again on
// the port that it had, with other arguments or on another database, so that the address that players were given
// still leads to it. For a server that need not be a program of its own, OwnServer is quicker.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace tarvexo {

class ServerProgram {
public:
    // Starts the program on `database` and a free port, with `arguments` added, such as its own "--bind" address,
    // "--now" or "--tables". Its standard error goes to a log beside that first database.
    explicit ServerProgram(std::filesystem::path database, std::vector<std::string> arguments = {});

    // Starts it again, killed first if it runs, on the same port: with the arguments that it had, or with `arguments`
    // instead and on `database` when given.
    void Restart();
    void Restart(std::vector<std::string> arguments);
    void Restart(std::filesystem::path database, std::vector<std::string> arguments);
    // SIGKILL: it has no moment to finish anything.
    void Kill();

    // What it said it listens on first, such as "ws://127.0.0.1:40123"; empty when it said nothing of the kind.
    const std::string& Url() const { return url_; }
    std::uint16_t Port() const;
    // What it has written to standard error, in all its runs.
    std::string Log() const;

private:
    void Start(const std::string& port);

    std::filesystem::path database_;
    std::filesystem::path logFile_;
    std::vector<std::string> arguments_;
    std::optional<ChildProcess> process_;
    std::string url_;
};

}  // namespace tarvexo
