// Counts what each client address has done in the current window of time, for the limits that hold per address rather
// than per account: accounts cost nothing, so a limit per account alone binds nobody. Kept in memory, so a restart
// forgives everyone.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tarvexo::server {

class Allowances {
public:
    // An allowance that is not enforced grants every use: for a server whose only client is its own game.
    explicit Allowances(bool enforced = true) : enforced_(enforced) {}

    // Counts `amount` uses and returns true while `peer` has used `kind` fewer than `limit` times in `window`, a number
    // that names the current hour, day or the like. A window other than the one last counted for `kind` starts afresh.
    bool Take(const std::string& kind, const std::string& peer, std::int64_t window, std::int64_t limit,
              std::int64_t amount = 1);

    // What the reads of one account's record, by logins and answers alike, may take in a minute: by the account, and by
    // its address, with room for a household.
    struct ReadLimits {
        std::int64_t perAccount = 0;
        std::int64_t perAddress = 0;
    };
    // Whether `account`, from `peer`, may read `bytes` of its record in `minute`; true counts them against both. The
    // account's count comes first: a loop that its own bound stops no longer uses up its address's.
    bool MayRead(const std::string& account, const std::string& peer, std::int64_t minute, std::int64_t bytes,
                 const ReadLimits& limits);

private:
    // Every count of one kind belongs to the same window, so a new window forgets them all at once and nothing else;
    // how many addresses another kind has seen cannot reset these.
    struct Kind {
        std::int64_t window = 0;
        std::map<std::string, std::int64_t> counts;
    };

    bool enforced_;
    std::map<std::string, Kind> kinds_;
};

}  // namespace tarvexo::server
