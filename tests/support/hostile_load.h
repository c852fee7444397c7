// A server under every attack of the hostile-client tests at once, for the load test, which checks that each attack
// meets its bound while an honest player plays, and for server_load_bench, which times that player's replies. Links
// come from loopback addresses that the server counts apart, as clients on many machines.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/local_server.h"
#include "support/raw_web_link.h"

namespace tarvexo {

// The value below which `percent` of `values` lie.
double Percentile(std::vector<double> values, int percent);

class HostileLoad {
public:
    // A server on `database`, every limit as it ships but for loopback addresses counted apart. Throws
    // std::runtime_error when a link cannot be set up.
    explicit HostileLoad(const std::filesystem::path& database);
    ~HostileLoad();
    HostileLoad(const HostileLoad&) = delete;
    HostileLoad& operator=(const HostileLoad&) = delete;

    // Opens the hostile links and keeps them at their attacks until Stop.
    void Start();
    void Stop();

    // The reply times, in milliseconds, of an honest player on a link of its own from 127.0.0.1 who plays for
    // `duration`: a heartbeat, a reward and a ranking in turn. Empty when a reply did not come within the tests'
    // patience for a hang.
    std::optional<std::vector<double>> PlayHonestly(std::chrono::milliseconds duration);

    std::size_t HostileLinks() const;
    const server::ServerLimits& Limits() const { return limits_; }

    // What the attacks got, read after Stop.
    int OrderRounds() const { return ordersAnswered_; }
    int GiftRedeems() const { return redeemsAnswered_; }
    int CashRedeems() const { return redeemed_; }
    std::deque<RawWebLink>& Tricklers() { return tricklers_; }
    // How many logins of the account with the largest record the server answered with the record, the record's size,
    // and the minutes of the server's clock that the attacks spanned, the first and the last included.
    int HugeRecordLogins() const { return hugeLogins_; }
    std::size_t HugeRecordBytes() const { return hugeBytes_; }
    int MinutesSpanned() const;
    // The links that logged in to the shared account, oldest first, and how many logins it was refused.
    std::deque<RawWebLink>& Sharers() { return sharers_; }
    int SharerRefusals() const { return sharerRefusals_; }

private:
    RawWebLink& Open(std::deque<RawWebLink>& into, const std::string& from, int receiveBuffer = 0);
    void Attack();

    std::filesystem::path database_;
    server::ServerLimits limits_;
    server::LocalServer server_;
    std::deque<RawWebLink> silent_, holders_, tricklers_, stalled_, speakers_, hugeRecords_, sharers_, pipelined_,
        costly_;
    std::string huge_, shared_, cashRedeemer_, orders_;
    std::unique_ptr<RawWebLink> honest_;
    std::atomic<bool> stop_ = false;
    std::atomic<int> ordersAnswered_ = 0, redeemsAnswered_ = 0, redeemed_ = 0, hugeLogins_ = 0;
    std::size_t hugeBytes_ = 0;
    std::int64_t startedAt_ = 0, stoppedAt_ = 0;
    int sharerRefusals_ = 0;
    std::vector<std::thread> threads_;
};

}  // namespace tarvexo
