// One ranking of every account, kept in memory in order, so that the first places and any one player's place cost
// the same however many accounts there are. Rankings keeps it in step with every change of a score.
#pragma once

#include <boost/unordered/unordered_flat_map.hpp>
#include <cstddef>
#include <utility>
#include <vector>

#include "server/store/account.h"

namespace tarvexo::server {

class RankIndex {
public:
    // A score that is not a finite number counts as 0.
    void Set(AccountId id, double score);
    void Remove(AccountId id);
    // Replaces the whole ranking, as Set would leave it, at the cost of one sort. Each account comes once.
    void Assign(std::vector<std::pair<AccountId, double>> scores);

    std::size_t Size() const { return scores_.size(); }
    // Best first; the older account wins a tie.
    std::vector<std::pair<AccountId, double>> Top(std::size_t length) const;
    // 1 for the first place, 0 for an account that is not ranked.
    std::size_t PlaceOf(AccountId id) const;
    double ScoreOf(AccountId id) const;

private:
    // The score negated, so that the best comes first.
    using Key = std::pair<double, AccountId>;
    using Block = std::vector<Key>;
    // A block is split once it holds twice as many keys, so that a change moves a few kilobytes at most, and a place
    // adds up the sizes of a few thousand blocks at a million accounts.
    static constexpr std::size_t kBlockKeys = 512;

    // The block that holds `key`, or would: the first whose last key is not below it, else the last.
    std::size_t BlockOf(const Key& key) const;
    void Insert(const Key& key);
    void Erase(const Key& key);

    // Each block in order and never empty, and each after the one before.
    std::vector<Block> blocks_;
    // Flat, so that a million accounts are placed without a million allocations.
    boost::unordered_flat_map<AccountId, double> scores_;
};

}  // namespace tarvexo::server
