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

    // What may be read of the records in a window, since each byte read and sent costs the server's thread.
    struct ReadBounds {
        std::int64_t perAccount = 0;
        std::int64_t perAddress = 0;
    };
    // May `account`, from `address`, read `bytes` of a record now, in `window` (a number that names the current minute
    // or the like)? Counts them when it may. An account reads while its count, from every address, is under
    // `perAccount`; an address's accounts together while theirs is under `perAddress`. Beyond that, each account of the
    // address still has its fair part of it, `perAddress` divided by the accounts that have asked from the address in
    // the window: within that part it reads whatever the others have read, so that no account, nor a few, can keep
    // the others of a household out. The address's accounts together read at most `perAddress` and each one's part,
    // about `perAddress` times 1 + ln n for n accounts. Every read of a record that is sent counts here: logins and
    // the values that answers carry.
    bool TakeRead(const std::string& account, const std::string& address, std::int64_t window, std::int64_t bytes,
                  const ReadBounds& bounds);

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
