#include "server/service/allowances.h"

namespace tarvexo::server {

bool Allowances::Take(const std::string& kind, const std::string& peer, std::int64_t window, std::int64_t limit,
                      std::int64_t amount) {
    if (!enforced_) return true;
    Kind& counted = kinds_[kind];
    if (counted.window != window) counted = {window, {}};
    std::int64_t& count = counted.counts[peer];
    if (count >= limit) return false;
    count += amount;
    return true;
}

bool Allowances::MayRead(const std::string& account, const std::string& peer, std::int64_t minute, std::int64_t bytes,
                         const ReadLimits& limits) {
    if (!enforced_) return true;
    if (reads_.window != minute) reads_ = {.window = minute};
    std::int64_t& byAccount = reads_.accounts[account];
    AddressReads& byAddress = reads_.addresses[peer];
    std::int64_t& fromHere = byAddress.accounts[account];
    if (byAccount >= limits.perAccount) return false;
    const auto fairPart = limits.perAddress / static_cast<std::int64_t>(byAddress.accounts.size());
    if (byAddress.total >= limits.perAddress && fromHere + bytes > fairPart) return false;
    byAccount += bytes;
    byAddress.total += bytes;
    fromHere += bytes;
    return true;
}

}  // namespace tarvexo::server
