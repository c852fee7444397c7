// One ranking of every account, kept in memory in order, so that the first places and any one player's place cost
// the same however many accounts there are. The store keeps it in step with what it writes.
#pragma once

#include <cstddef>
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/store/account.h"

namespace tarvexo::server {

class RankIndex {
public:
    // A score that is not a finite number counts as 0.
    void Set(AccountId id, double score);
    void Remove(AccountId id);

    std::size_t Size() const { return order_.size(); }
    // Best first; the older account wins a tie.
    std::vector<std::pair<AccountId, double>> Top(std::size_t length) const;
    // 1 for the first place, 0 for an account that is not ranked.
    std::size_t PlaceOf(AccountId id) const;
    double ScoreOf(AccountId id) const;

private:
    // The score negated, so that the best comes first.
    using Key = std::pair<double, AccountId>;
    using Order = __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<Key>, __gnu_pbds::rb_tree_tag,
                                   __gnu_pbds::tree_order_statistics_node_update>;

    Order order_;
    std::unordered_map<AccountId, double> scores_;
};

}  // namespace tarvexo::server
