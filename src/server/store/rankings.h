// Every measure's ranking of every account, kept in memory. Each is read whole once; from then on it follows each
// score's change, whichever connection made it: triggers note every write to what a score is made of in the table
// rankChanges (see the schema), and the rankings read that table on from the last row that they saw.
#pragma once

#include <array>
#include <cstdint>

#include "server/store/rank_index.h"

namespace tarvexo::server {

class Database;

// The values name the measures in rankChanges.
enum class RankBy { BestScore = 0, Credit = 1, Commission = 2 };

class Rankings {
public:
    // Reads every measure whole, as one transaction sees them: about 2.5 s at a million accounts.
    void Build(Database& database);
    bool IsBuilt() const { return built_; }
    // Reranks each account whose score any connection has changed since the last look, at the cost of reading that
    // score. When the table has already dropped rows that were not seen (more changes were made meanwhile than it
    // keeps), the rankings are no longer built, and must be read whole again.
    void Follow(Database& database);
    const RankIndex& Of(RankBy measure) const { return indexes_[static_cast<std::size_t>(measure)]; }

private:
    std::array<RankIndex, 3> indexes_;
    bool built_ = false;
    // The id of the last row of rankChanges that the rankings have followed.
    std::int64_t seen_ = 0;
};

}  // namespace tarvexo::server
