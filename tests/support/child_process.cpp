/*
 * Starts a program with one socket as both its standard input and output, and exchanges lines of
 * text over it. The constructor forks and keeps the other end of the socket, which WriteLine and
 * ReadLine then use. Finish reaps the child and stores the result, so that a later Finish, or the
 * Kill in the destructor, does not wait or signal again.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "runtime/io/asset_paths.h"

namespace tarvexo {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::filesystem::path& logFile) {
    std::vector<std::string> words = arguments;
    words.insert(words.begin(), ProgramDir() / program);
    // The pointers lead into `words`, which must not change before execv. The null at the end is
    // how execv finds the end of the list.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (pid_ = fork()) < 0)
        throw std::runtime_error("cannot start " + program);
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The copies made by dup2 stay open across execv, although the socket itself is marked
        // close-on-exec.
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        dup2(open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600), STDERR_FILENO);
        closefrom(STDERR_FILENO + 1);  // or a server that the test stops would keep its port through the child
        execv(argv[0], argv.data());
        // Reached only if execv fails. Finish then reports 127, and _exit skips the exit handlers
        // copied from the parent.
        _exit(127);
    }
    // While the parent held this end too, ReadLine would never see the end of the stream after the
    // child exits.
    close(ends[1]);
    socket_ = ends[0];
}

ChildProcess::~ChildProcess() {
    Kill();
    close(socket_);
}

void ChildProcess::WriteLine(const std::string& line) {
    const std::string bytes = line + '\n';
    // Without MSG_NOSIGNAL, writing to a child that has gone would raise SIGPIPE in the test
    // program.
    send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::ReadLine() {
    size_t end;
    // One read may bring several lines or part of one. After "ok\nmo" this returns "ok" and keeps
    // "mo" for the next call.
    while ((end = unread_.find('\n')) == std::string::npos) {
        char buffer[16384];
        const ssize_t count = read(socket_, buffer, sizeof buffer);
        if (count <= 0) return std::nullopt;
        unread_.append(buffer, static_cast<size_t>(count));
    }
    std::string line = unread_.substr(0, end);
    unread_.erase(0, end + 1);
    return line;
}

int ChildProcess::Finish() {
    if (!result_) {
        shutdown(socket_, SHUT_WR);
        int status = 0;
        waitpid(pid_, &status, 0);
        // An exit code of 3 gives 3, and an end by SIGKILL gives -9.
        result_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return *result_;
}

void ChildProcess::Kill() {
    // Once the child is reaped, its pid may belong to another process, so it must not be
    // signalled.
    if (!result_) kill(pid_, SIGKILL);
    Finish();
}

}  // namespace tarvexo
