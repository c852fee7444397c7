/*
 * Keeps one running count per kind and peer, dropping a kind's counts when its window changes.
 */
#include "server/service/allowances.h"

namespace tarvexo::server {

bool Allowances::Take(const std::string& kind, const std::string& peer, std::int64_t window, std::int64_t limit,
                      std::int64_t amount) {
    if (!enforced_) return true;
    Kind& counted = kinds_[kind];
    if (counted.window != window) counted = {window, {}};
    std::int64_t& count = counted.counts[peer];
    // Checked before the amount is added, so the last use may overshoot: at 9 of 10, taking 5 is
    // granted and leaves 14, and the next is refused.
    if (count >= limit) return false;
    count += amount;
    return true;
}

bool Allowances::MayRead(const std::string& account, const std::string& peer, std::int64_t minute, std::int64_t bytes,
                         const ReadLimits& limits) {
    return Take("record bytes", account, minute, limits.perAccount, bytes) &&
           Take("record bytes by address", peer, minute, limits.perAddress, bytes);
}

}  // namespace tarvexo::server
