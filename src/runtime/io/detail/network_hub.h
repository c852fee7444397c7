// What the WebSocket and HTTP clients share behind network.h: the queue of events for the main thread, and the count
// of work under way that Network::Settle() waits on. Safe to use from any thread.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tarvexo::detail {

inline constexpr char kOfflineError[] = "the network is unreachable";

// The background half of one socket or request.
class Traffic {
public:
    virtual ~Traffic() = default;
    // Ends it as a lost network would.
    virtual void Cut() = 0;
    // Stays busy until the peer has answered everything sent so far; `always` asks it even if that is nothing.
    virtual void AwaitAnswers(bool /*always*/) {}
};

class NetworkHub {
public:
    // Numbers sockets and requests in the order they were made.
    using Source = std::uint64_t;
    // Work is under way while a copy of this lives. Post its event before letting go.
    using Busy = std::shared_ptr<void>;

    static NetworkHub& Instance();

    Source NewSource() { return nextSource_++; }
    Busy BeginWork();
    void Watch(std::weak_ptr<Traffic> traffic);
    void Post(Source source, std::function<void()> event);

    void Deliver();
    bool Settle(std::chrono::milliseconds limit);
    void ExpectUnaskedFrames() { expectsUnasked_ = true; }

    void SetOnline(bool online);
    bool IsOnline() const { return online_; }
    void SetTrustedFile(std::string path);
    std::string TrustedFile();

private:
    struct Event {
        Source source;
        std::function<void()> run;
    };

    std::vector<std::shared_ptr<Traffic>> LiveTraffic();
    bool WaitUntilIdle(std::chrono::steady_clock::time_point deadline);

    std::atomic<Source> nextSource_ = 0;
    std::atomic<bool> online_ = true;
    std::atomic<bool> expectsUnasked_ = false;
    std::mutex mutex_;
    std::condition_variable idle_;
    int busy_ = 0;
    std::deque<Event> events_;
    std::vector<std::weak_ptr<Traffic>> traffic_;
    std::string trustedFile_;
};

}  // namespace tarvexo::detail
