/*
 * Runs the server as a child process and learns its address from the first line that it prints.
 * The address is what ties the calls together: a restart reads the port back out of it, so the new
 * child listens where the old one did. Port 0, which lets the system choose, is asked for at
 * construction.
 */
#include "support/server_program.h"

#include <gtest/gtest.h>

#include "runtime/io/files.h"

namespace tarvexo {
namespace {

constexpr const char* kProgram = "tarvexo-server";
constexpr const char* kListening = "listening on ";
constexpr const char* kLogFile = "server.log";

}  // namespace

ServerProgram::ServerProgram(std::filesystem::path database, std::vector<std::string> arguments)
    : database_(std::move(database)), logFile_(database_.parent_path() / kLogFile), arguments_(std::move(arguments)) {
    std::filesystem::create_directories(database_.parent_path());
    Start("0");
}

void ServerProgram::Start(const std::string& port) {
    std::vector<std::string> arguments = {"--db", database_, "--port", port};
    arguments.insert(arguments.end(), arguments_.begin(), arguments_.end());
    process_.emplace(kProgram, arguments, logFile_);
    const std::string line = process_->ReadLine().value_or("");
    url_ = line.starts_with(kListening) ? line.substr(std::string_view(kListening).size()) : "";
    if (url_.empty()) ADD_FAILURE() << kProgram << " did not start: " << line << "\n" << Log();
}

void ServerProgram::Restart() {
    Kill();
    // Kill leaves url_ as it was, so the port can still be read here before Start replaces it.
    Start(std::to_string(Port()));
}

void ServerProgram::Restart(std::vector<std::string> arguments) {
    arguments_ = std::move(arguments);
    Restart();
}

void ServerProgram::Restart(std::filesystem::path database, std::vector<std::string> arguments) {
    database_ = std::move(database);
    Restart(std::move(arguments));
}

// Takes what follows the last colon, so the one in "ws:" does not matter. With an empty url_,
// std::stoi throws.
std::uint16_t ServerProgram::Port() const {
    return static_cast<std::uint16_t>(std::stoi(url_.substr(url_.rfind(':') + 1)));
}

void ServerProgram::Kill() {
    if (process_) process_->Kill();
    process_.reset();
}

std::string ServerProgram::Log() const {
    return TryReadFile(logFile_).value_or("");
}

}  // namespace tarvexo
