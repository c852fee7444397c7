// A tarvexo-server of the test's own, run as a child process on a database, which can be killed and started again on
// the port that it had, so that the address that players were given still leads to it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace tarvexo {

class ServerProgram {
public:
    // Starts the program on `database` and a free port, with `arguments` added. Its standard error goes to a log
    // beside the database.
    explicit ServerProgram(std::filesystem::path database, std::vector<std::string> arguments = {});

    // Starts it again after Kill(), on the same port, with the arguments that it had or with `arguments` instead.
    void Restart();
    void Restart(std::vector<std::string> arguments);
    // SIGKILL: it has no moment to finish anything.
    void Kill();

    // What it said it listens on first, such as "ws://127.0.0.1:40123"; empty when it said nothing of the kind.
    const std::string& Url() const { return url_; }
    // What it has written to standard error, in all its runs.
    std::string Log() const;

private:
    void Start(const std::string& port);

    std::filesystem::path database_;
    std::vector<std::string> arguments_;
    std::optional<ChildProcess> process_;
    std::string url_;
};

}  // namespace tarvexo
