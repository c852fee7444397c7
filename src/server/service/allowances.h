// Counts what each client address has done in the current window of time, for the limits that hold per address rather
// than per account: accounts cost nothing, so a limit per account alone binds nobody. Kept in memory, so a restart
// forgives everyone.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace tarvexo::server {

class Allowances {
public:
    // Counts one use and returns true while `peer` has used `kind` fewer than `limit` times in `window`, a number that
    // names the current hour, day or the like. A window other than the one last counted starts afresh.
    bool Take(const std::string& kind, const std::string& peer, std::int64_t window, int limit);

private:
    struct Use {
        std::int64_t window = 0;
        int count = 0;
    };

    std::map<std::pair<std::string, std::string>, Use> uses_;
};

}  // namespace tarvexo::server
