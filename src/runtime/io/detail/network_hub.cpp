#include "runtime/io/detail/network_hub.h"

#include <algorithm>
#include <utility>

namespace tarvexo::detail {

NetworkHub& NetworkHub::Instance() {
    static NetworkHub hub;
    return hub;
}

NetworkHub::Busy NetworkHub::BeginWork() {
    std::lock_guard lock(mutex_);
    ++busy_;
    return Busy(this, [](NetworkHub* hub) {
        std::lock_guard endLock(hub->mutex_);
        if (--hub->busy_ == 0) hub->idle_.notify_all();
    });
}

void NetworkHub::Watch(std::weak_ptr<Traffic> traffic) {
    std::lock_guard lock(mutex_);
    std::erase_if(traffic_, [](const auto& watched) { return watched.expired(); });
    traffic_.push_back(std::move(traffic));
}

void NetworkHub::Post(Source source, std::function<void()> event) {
    std::lock_guard lock(mutex_);
    events_.push_back({source, std::move(event)});
}

void NetworkHub::Deliver() {
    // Only what is already waiting: an answer to something sent by one of these callbacks must not race into this
    // frame.
    std::unique_lock lock(mutex_);
    for (auto waiting = events_.size(); waiting > 0 && !events_.empty(); --waiting) {
        {
            const auto run = std::move(events_.front().run);
            events_.pop_front();
            lock.unlock();
            run();
        }
        lock.lock();
    }
}

bool NetworkHub::Settle(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool settled = WaitUntilIdle(deadline);
    const bool always = expectsUnasked_.exchange(false);
    for (const auto& traffic : LiveTraffic()) traffic->AwaitAnswers(always);
    settled = WaitUntilIdle(deadline) && settled;

    std::lock_guard lock(mutex_);
    std::ranges::stable_sort(events_, {}, &Event::source);
    return settled;
}

void NetworkHub::SetOnline(bool online) {
    online_ = online;
    if (online) return;
    for (const auto& traffic : LiveTraffic()) traffic->Cut();
}

void NetworkHub::SetTrustedFile(std::string path) {
    std::lock_guard lock(mutex_);
    trustedFile_ = std::move(path);
}

std::string NetworkHub::TrustedFile() {
    std::lock_guard lock(mutex_);
    return trustedFile_;
}

std::vector<std::shared_ptr<Traffic>> NetworkHub::LiveTraffic() {
    std::vector<std::shared_ptr<Traffic>> live;
    std::lock_guard lock(mutex_);
    for (const auto& watched : traffic_) {
        if (auto traffic = watched.lock()) live.push_back(std::move(traffic));
    }
    return live;
}

bool NetworkHub::WaitUntilIdle(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    return idle_.wait_until(lock, deadline, [this] { return busy_ == 0; });
}

}  // namespace tarvexo::detail
