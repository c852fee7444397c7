// Runs one of the built programs and talks to it line by line. The child never outlives this object or the test.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarvexo {

class ChildProcess {
public:
    // `program` is a name in the build's bin folder. Its standard error is appended to `logFile`.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::filesystem::path& logFile);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void WriteLine(const std::string& line);
    // Nothing once the child has closed its output.
    std::optional<std::string> ReadLine();
    // Ends the child's input and waits: its exit code, or minus the signal that ended it.
    int Finish();
    void Kill();

private:
    pid_t pid_ = 0;
    int socket_ = -1;
    std::string unread_;
    std::optional<int> result_;
};

}  // namespace tarvexo
