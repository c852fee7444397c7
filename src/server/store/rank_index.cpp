#include "server/store/rank_index.h"

#include <cmath>

namespace tarvexo::server {

void RankIndex::Set(AccountId id, double score) {
    if (!std::isfinite(score)) score = 0;
    const auto [entry, isNew] = scores_.try_emplace(id, score);
    if (!isNew) {
        if (entry->second == score) return;
        order_.erase({-entry->second, id});
        entry->second = score;
    }
    order_.insert({-score, id});
}

void RankIndex::Remove(AccountId id) {
    const auto entry = scores_.find(id);
    if (entry == scores_.end()) return;
    order_.erase({-entry->second, id});
    scores_.erase(entry);
}

std::vector<std::pair<AccountId, double>> RankIndex::Top(std::size_t length) const {
    std::vector<std::pair<AccountId, double>> top;
    for (auto key = order_.begin(); key != order_.end() && top.size() < length; ++key) {
        top.emplace_back(key->second, -key->first);
    }
    return top;
}

std::size_t RankIndex::PlaceOf(AccountId id) const {
    const auto entry = scores_.find(id);
    return entry == scores_.end() ? 0 : order_.order_of_key({-entry->second, id}) + 1;
}

double RankIndex::ScoreOf(AccountId id) const {
    const auto entry = scores_.find(id);
    return entry == scores_.end() ? 0 : entry->second;
}

}  // namespace tarvexo::server
