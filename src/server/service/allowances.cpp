#include "server/service/allowances.h"

namespace tarvexo::server {
namespace {

// Past this many addresses, those of finished windows are forgotten.
constexpr std::size_t kPruneAbove = 4096;

}  // namespace

bool Allowances::Take(const std::string& kind, const std::string& peer, std::int64_t window, int limit) {
    if (uses_.size() > kPruneAbove) {
        std::erase_if(uses_, [&](const auto& entry) { return entry.second.window != window; });
    }
    Use& use = uses_[{kind, peer}];
    if (use.window != window) use = {window, 0};
    if (use.count >= limit) return false;
    ++use.count;
    return true;
}

}  // namespace tarvexo::server
