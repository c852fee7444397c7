/*
 * Holds a ranking in two forms that must agree: a map from account to score, and sorted blocks of
 * keys made of a negated score and an id. A change looks the account up in the map first, because
 * only the old score gives the key to take out of the blocks. A place is found the same way, from
 * map to key to position, while the first places are read straight off the blocks.
 */
#include "server/store/rank_index.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <iterator>

namespace tarvexo::server {

void RankIndex::Set(AccountId id, double score) {
    // A NaN compares false with everything, so a key made of one would break the order that the
    // binary searches rely on.
    if (!std::isfinite(score)) score = 0;
    const auto [entry, isNew] = scores_.try_emplace(id, score);
    if (!isNew) {
        if (entry->second == score) return;
        // The old key is built from the stored score, so it has to go before that score is
        // overwritten.
        Erase({-entry->second, id});
        entry->second = score;
    }
    Insert({-score, id});
}

void RankIndex::Remove(AccountId id) {
    const auto entry = scores_.find(id);
    if (entry == scores_.end()) return;
    Erase({-entry->second, id});
    scores_.erase(entry);
}

void RankIndex::Assign(std::vector<std::pair<AccountId, double>> scores) {
    for (auto& [id, score] : scores) {
        if (!std::isfinite(score)) score = 0;
    }
    // The scores by account and their order are made side by side: at a million accounts each takes some 0.1 s.
    auto byAccount = std::async(std::launch::async, [&scores] {
        boost::unordered_flat_map<AccountId, double> map;
        map.reserve(scores.size());
        for (const auto& [id, score] : scores) map.emplace(id, score);
        return map;
    });
    std::vector<Key> keys;
    keys.reserve(scores.size());
    for (const auto& [id, score] : scores) keys.emplace_back(-score, id);
    std::ranges::sort(keys);
    blocks_.clear();
    for (auto first = keys.begin(); first != keys.end();) {
        // 1200 keys give blocks of 512, 512 and 176.
        const auto last = first + std::min<std::ptrdiff_t>(kBlockKeys, keys.end() - first);
        blocks_.emplace_back(first, last);
        first = last;
    }
    scores_ = byAccount.get();
}

std::size_t RankIndex::BlockOf(const Key& key) const {
    const auto block =
        std::ranges::lower_bound(blocks_, key, std::less<>(), [](const Block& keys) { return keys.back(); });
    // With no blocks, size() - 1 would wrap around: Insert tests for that first, and the other
    // callers come here only for an account found in scores_.
    return block == blocks_.end() ? blocks_.size() - 1 : static_cast<std::size_t>(block - blocks_.begin());
}

void RankIndex::Insert(const Key& key) {
    if (blocks_.empty()) {
        blocks_.emplace_back(1, key);
        return;
    }
    const std::size_t index = BlockOf(key);
    Block& block = blocks_[index];
    block.insert(std::ranges::lower_bound(block, key), key);
    if (block.size() < 2 * kBlockKeys) return;
    Block upper(block.begin() + kBlockKeys, block.end());
    block.erase(block.begin() + kBlockKeys, block.end());
    // `block` must not be used after this, as the insertion can move the blocks.
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(upper));
}

void RankIndex::Erase(const Key& key) {
    const std::size_t index = BlockOf(key);
    Block& block = blocks_[index];
    block.erase(std::ranges::lower_bound(block, key));
    // BlockOf calls back() on the blocks it searches, which an empty one does not allow.
    if (block.empty()) blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::vector<std::pair<AccountId, double>> RankIndex::Top(std::size_t length) const {
    std::vector<std::pair<AccountId, double>> top;
    for (const Block& block : blocks_) {
        for (const auto& [negated, id] : block) {
            if (top.size() == length) return top;
            top.emplace_back(id, -negated);
        }
    }
    return top;
}

std::size_t RankIndex::PlaceOf(AccountId id) const {
    const auto entry = scores_.find(id);
    if (entry == scores_.end()) return 0;
    const Key key{-entry->second, id};
    const std::size_t index = BlockOf(key);
    std::size_t before = 0;
    for (std::size_t i = 0; i < index; ++i) before += blocks_[i].size();
    const Block& block = blocks_[index];
    // Behind blocks of 512 and 600 keys, the key at offset 10 of the third has place 512 + 600 +
    // 10 + 1 = 1123.
    return before + static_cast<std::size_t>(std::ranges::lower_bound(block, key) - block.begin()) + 1;
}

double RankIndex::ScoreOf(AccountId id) const {
    const auto entry = scores_.find(id);
    return entry == scores_.end() ? 0 : entry->second;
}

}  // namespace tarvexo::server
