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
    // Whether `account`, from `peer`, may read `bytes` of its record in `minute` (or any window that a number names);
    // true counts them. An account reads while its count, from every address, is under `perAccount`, and an address's
    // accounts together while theirs is under `perAddress`. Beyond that, each account of the address still has its fair
    // part of it, `perAddress` divided by the accounts that have asked from the address in the minute: within that part
    // it reads whatever the others have read, so that no account, nor a few, can keep a household's others out. The
    // address's accounts together read at most `perAddress` and each one's part, about `perAddress` times 1 + ln n for
    // n accounts.
    bool MayRead(const std::string& account, const std::string& peer, std::int64_t minute, std::int64_t bytes,
                 const ReadLimits& limits);

private:
    // Every count of one kind belongs to the same window, so a new window forgets them all at once and nothing else;
    // how many addresses another kind has seen cannot reset these.
    struct Kind {
        std::int64_t window = 0;
        std::map<std::string, std::int64_t> counts;
    };

    struct AddressReads {
        std::int64_t total = 0;
        // Each account that has asked from the address, and what it read from it.
        std::map<std::string, std::int64_t> accounts;
    };
    struct Reads {
        std::int64_t window = 0;
        std::map<std::string, std::int64_t> accounts;
        std::map<std::string, AddressReads> addresses;
    };

    bool enforced_;
    std::map<std::string, Kind> kinds_;
    Reads reads_;
};

}  // namespace tarvexo::server
