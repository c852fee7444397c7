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

bool Allowances::TakeRead(const std::string& account, const std::string& address, std::int64_t window,
                          std::int64_t bytes, const ReadBounds& bounds) {
    if (!enforced_) return true;
    if (reads_.window != window) reads_ = {.window = window};
    std::int64_t& byAccount = reads_.accounts[account];
    AddressReads& byAddress = reads_.addresses[address];
    std::int64_t& fromHere = byAddress.accounts[account];
    if (byAccount >= bounds.perAccount) return false;
    const auto fairPart = bounds.perAddress / static_cast<std::int64_t>(byAddress.accounts.size());
    if (byAddress.total >= bounds.perAddress && fromHere + bytes > fairPart) return false;
    byAccount += bytes;
    byAddress.total += bytes;
    fromHere += bytes;
    return true;
}

}  // namespace tarvexo::server
