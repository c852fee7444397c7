// Every measure's ranking of every account, kept in memory. Each is read whole once; from then on it follows each
// score's change, whichever connection made it: triggers note every write to what a score is made of in the table
// rankChanges (see the schema), and the rankings read that table on from the last row that they saw.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <future>
#include <utility>
#include <vector>

#include "server/store/rank_index.h"

namespace tarvexo::server {

class Database;

// The values name the measures in rankChanges.
enum class RankBy { BestScore = 0, Credit = 1, Commission = 2 };

class Rankings {
public:
    Rankings() = default;
    // Waits for a reading in the background.
    ~Rankings();
    Rankings(const Rankings&) = delete;
    Rankings& operator=(const Rankings&) = delete;

    // Reads every measure whole here, each as one read transaction sees it: about 1.5 s at a million accounts.
    void Build(Database& database);
    // Starts reading every measure whole from `file`, in parts of its accounts by id (`highest` the largest id now),
    // each on a thread and a connection of its own, in a read transaction: with the write-ahead log that holds no
    // writer back, and sees each part as it stood when its reading began, which the changes that the table notes from
    // then on bring up to date. Await takes the result.
    void BuildInBackground(const std::filesystem::path& file, AccountId highest);
    // Waits until a reading in the background is over. One that failed leaves the rankings unbuilt, and throws.
    void Await();
    bool IsBuilt() const { return built_; }
    // Reranks each account whose score any connection has changed since the last look, at the cost of reading that
    // score. When the table has already dropped rows that were not seen (more changes were made meanwhile than it
    // keeps), the rankings are no longer built, and must be read whole again.
    void Follow(Database& database);
    const RankIndex& Of(RankBy measure) const { return measures_[static_cast<std::size_t>(measure)].index; }

private:
    // The accounts from `first` on, up to the next part's, and the id of the last row of rankChanges that the
    // measure has followed for them.
    struct Part {
        AccountId first = 0;
        std::int64_t seen = 0;
    };
    struct Measure {
        RankIndex index;
        // In order, the first from 0 on; one once the measure follows the table.
        std::vector<Part> parts;
        std::int64_t SeenOf(AccountId id) const;
    };
    struct PartRead {
        std::vector<std::pair<AccountId, double>> scores;
        std::int64_t seen = 0;
    };
    // The accounts from `first` up to `end`.
    static PartRead Read(Database& database, RankBy measure, AccountId first, AccountId end);

    std::array<Measure, 3> measures_;
    // Each measure while it is read.
    std::array<std::future<Measure>, 3> reading_;
    bool built_ = false;
};

}  // namespace tarvexo::server
