#include "runtime/engine/url_opener.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "runtime/engine/device.h"
#include "runtime/engine/log.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

UrlOpener* newest = nullptr;

// Until the opener ends or `stopSignal` is raised. False only when the opener ended and said that it failed.
bool AwaitOpener(pid_t child, int processHandle, int stopSignal) {
    pollfd watched[] = {{.fd = processHandle, .events = POLLIN, .revents = 0},
                        {.fd = stopSignal, .events = POLLIN, .revents = 0}};
    while (poll(watched, std::size(watched), -1) < 0 && errno == EINTR) {
    }
    if (watched[0].revents == 0) return true;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

UrlOpener::UrlOpener() : previous_(newest), stopSignal_(eventfd(0, EFD_CLOEXEC)) {
    if (stopSignal_ < 0) throw std::runtime_error(Format("no page opener: {0}", std::strerror(errno)));
    newest = this;
}

UrlOpener::~UrlOpener() {
    if (newest == this) newest = previous_;
    const std::uint64_t raised = 1;
    [[maybe_unused]] const auto written = write(stopSignal_, &raised, sizeof raised);
    for (Waiter& waiter : waiters_) waiter.thread.join();
    close(stopSignal_);
}

UrlOpener* UrlOpener::Current() {
    return newest;
}

bool UrlOpener::Launch(const std::vector<std::string>& command, std::uint64_t ticket) {
    JoinFinished();
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    // The opener, and the browser that it may become, get no input and none of the game's files or sockets, which
    // they would otherwise keep open after the game has quit.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    const std::string& address = command.back();
    const std::string& program = command.front();
    if (error != 0) {
        Device::ReportUnopened(address, Format("{0} cannot start: {1}", program, std::strerror(error)), ticket);
        return false;
    }
    // Through the system call, as the C library's declaration of it is not fit for C++.
    const auto processHandle = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    if (processHandle < 0) {
        // It has started, and the player sees whether the page opened.
        Log::Warning(Format("{0} for {1} cannot be awaited: {2}", program, address, std::strerror(errno)));
        Device::ReportOpened(ticket);
        return true;
    }
    Waiter& waiter = waiters_.emplace_back();
    waiter.thread = std::thread([&waiter, child, processHandle, stopSignal = stopSignal_, address, program, ticket] {
        if (AwaitOpener(child, processHandle, stopSignal)) {
            Device::ReportOpened(ticket);
        } else {
            Device::ReportUnopened(address, program + " failed", ticket);
        }
        close(processHandle);
        waiter.done = true;
    });
    return true;
}

void UrlOpener::JoinFinished() {
    waiters_.remove_if([](Waiter& waiter) {
        if (!waiter.done) return false;
        waiter.thread.join();
        return true;
    });
}

}  // namespace tarvexo
