#include "server/service/allowances.h"

namespace tarvexo::server {

bool Allowances::Take(const std::string& kind, const std::string& peer, std::int64_t window, int limit) {
    if (!enforced_) return true;
    Kind& counted = kinds_[kind];
    if (counted.window != window) counted = {window, {}};
    int& count = counted.counts[peer];
    if (count >= limit) return false;
    ++count;
    return true;
}

}  // namespace tarvexo::server
