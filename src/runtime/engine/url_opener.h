// Starts the program that opens a web address, and awaits its end on a thread of its own, since an opener may wait
// for the browser that it starts. Whoever keeps the window keeps one (the desktop host does): Device::OpenUrl starts
// a program only while one lives, and the newest one starts it.
//
// Its destruction joins every thread that it started, so none outlives it. An opener still running then is left to
// run, as the browser that it may have become should be, and its answer is no longer awaited.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <string>
#include <thread>
#include <vector>

namespace tarvexo {

class UrlOpener {
public:
    UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;
    ~UrlOpener();

    // The newest that lives, or null.
    static UrlOpener* Current();

    // The program and its first arguments, the address last. False when the program cannot start; an opener that
    // says later that it failed is told through Device::ReportUnopened, and one that did its work through
    // Device::ReportOpened, with the caller's ticket.
    bool Launch(const std::vector<std::string>& command, std::uint64_t ticket = 0);

private:
    struct Waiter {
        std::thread thread;
        std::atomic<bool> done = false;
    };

    void JoinFinished();

    UrlOpener* previous_;
    // Readable from the destruction on; every waiter watches it.
    int stopSignal_;
    std::list<Waiter> waiters_;
};

}  // namespace tarvexo
