// The rankings in memory follow every write to a score, this store's own and those that another connection commits to
// the same file, and answer as rankings read afresh from the file would.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <tuple>

#include "runtime/io/files.h"
#include "server/store/database.h"
#include "server/store/rank_index.h"
#include "server/store/store.h"

namespace tarvexo::server {
namespace {

using Place = std::tuple<AccountId, double, int>;

class RankingTest : public testing::Test {
protected:
    RankingTest() {
        for (int i = 1; i <= 6; ++i) {
            Account account{.uid = "uid" + std::to_string(i), .inviteCode = "code" + std::to_string(i), .credit = i};
            served.Save(account);
            ids.push_back(account.id);
            served.SetRecordValue(account.id, "max_score", Json(10 * i));
        }
        Invitation invitation{.guest = ids[1], .host = ids[0], .collected = 5};
        served.Save(invitation);
        served.PrepareRankings();
    }

    // Every measure's whole ranking, and each account's own place and score in it.
    std::vector<std::vector<Place>> Places(Store& store) {
        std::vector<std::vector<Place>> places;
        for (const RankBy measure : {RankBy::BestScore, RankBy::Credit, RankBy::Commission}) {
            std::vector<Place>& ranking = places.emplace_back();
            int place = 0;
            for (const RankedPlayer& player : store.Ranking(measure, 100, ids[0]).top) {
                ranking.emplace_back(player.id, player.score, ++place);
            }
            for (const AccountId id : ids) {
                const RankingPage own = store.Ranking(measure, 0, id);
                ranking.emplace_back(own.own.id, own.own.score, own.ownPlace);
            }
        }
        return places;
    }

    int PlaceOf(RankBy measure, AccountId id) { return served.Ranking(measure, 0, id).ownPlace; }

    const TempFolder folder;
    const std::filesystem::path file = folder / "server.db";
    Store served{file};
    std::vector<AccountId> ids;
};

// Enough accounts for the index to split its blocks and drop emptied ones, against a plain sorted list.
TEST(RankIndexTest, PlacesAndTheTopStayThoseOfTheScoresAsSorted) {
    RankIndex index;
    std::map<AccountId, double> model;
    std::mt19937 random(7);
    std::vector<std::pair<AccountId, double>> initial;
    for (AccountId id = 1; id <= 3000; ++id) initial.emplace_back(id, static_cast<double>(random() % 50));
    initial.emplace_back(3001, std::nan(""));
    index.Assign(initial);
    for (const auto& [id, score] : initial) model[id] = std::isfinite(score) ? score : 0;
    const auto check = [&] {
        std::vector<std::pair<double, AccountId>> sorted;
        for (const auto& [id, score] : model) sorted.emplace_back(-score, id);
        std::ranges::sort(sorted);
        ASSERT_EQ(index.Size(), sorted.size());
        const auto top = index.Top(sorted.size() + 1);
        ASSERT_EQ(top.size(), sorted.size());
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            ASSERT_EQ(top[i], std::pair(sorted[i].second, -sorted[i].first)) << i;
            ASSERT_EQ(index.PlaceOf(sorted[i].second), i + 1);
        }
    };
    check();
    // Bursts at the top, in the middle and at the end fill and empty whole blocks.
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 4000; ++i) {
            const AccountId id = 1 + static_cast<AccountId>(random() % 5000);
            const double score = round == 1 ? 1000 + i : round == 2 ? -1 : static_cast<double>(random() % 50);
            if (round == 3 && i % 2 == 0) {
                index.Remove(id);
                model.erase(id);
            } else {
                index.Set(id, score);
                model[id] = score;
            }
        }
        check();
    }
    for (AccountId id = 1; id <= 5000; ++id) {
        index.Remove(id);
        model.erase(id);
    }
    check();
    EXPECT_EQ(index.PlaceOf(1), 0u);
    EXPECT_TRUE(index.Top(10).empty());
    index.Set(9, 1);
    EXPECT_EQ(index.PlaceOf(9), 1u);
}

TEST_F(RankingTest, AnotherConnectionsWritesAreRankedAsAFreshReadingWouldRankThem) {
    ASSERT_EQ(PlaceOf(RankBy::BestScore, ids[0]), 6);
    {
        Store other(file);
        other.SetRecordValue(ids[0], "max_score", Json(1000));
        other.Edit(ids[5], [](Account& account) { account.credit = 0; });
        Account newcomer{.uid = "uid7", .inviteCode = "code7", .credit = 100};
        other.Save(newcomer);
        ids.push_back(newcomer.id);
        Invitation invitation{.guest = ids[2], .host = ids[3], .collected = 50};
        other.Save(invitation);
    }
    EXPECT_EQ(PlaceOf(RankBy::BestScore, ids[0]), 1);
    EXPECT_EQ(PlaceOf(RankBy::Credit, ids[5]), 7);
    EXPECT_EQ(PlaceOf(RankBy::Credit, ids[6]), 1) << "an account made elsewhere is ranked";
    EXPECT_EQ(PlaceOf(RankBy::Commission, ids[3]), 1);

    // An operator's statements, which no store wrote.
    {
        Database raw(file);
        raw.Run("UPDATE records SET json = '7' WHERE account = ? AND name = 'max_score'", ids[5]);
        raw.Run("DELETE FROM records WHERE account = ? AND name = 'max_score'", ids[4]);
        raw.Run("UPDATE records SET account = ? WHERE account = ? AND name = 'max_score'", ids[6], ids[3]);
        raw.Run("UPDATE invitations SET host = ? WHERE host = ?", ids[1], ids[3]);
        raw.Run("UPDATE accounts SET credit = credit + 1000 WHERE id = ?", ids[2]);
        raw.Run("DELETE FROM invitations WHERE host = ?", ids[0]);
    }
    EXPECT_EQ(PlaceOf(RankBy::Credit, ids[2]), 1);
    EXPECT_EQ(PlaceOf(RankBy::Commission, ids[1]), 1);
    served.SetRecordValue(ids[1], "max_score", Json(2000));
    Store fresh(file);
    EXPECT_EQ(Places(served), Places(fresh));
}

// The server reads its rankings as it opens, and another program may be writing meanwhile: neither the opening nor the
// reading may hold its write back, and what it commits later is ranked.
TEST_F(RankingTest, AStoreOpensAndRanksWhileAnotherConnectionHoldsTheWriteLock) {
    Database writer(file);
    writer.Run("BEGIN IMMEDIATE");
    writer.Run("UPDATE accounts SET credit = 1000 WHERE id = ?", ids[0]);
    // Without a busy wait, a store that needed the write lock would fail at once.
    Store opened(file, std::chrono::milliseconds(0), RankingsRead::AtOnce);
    EXPECT_EQ(opened.Ranking(RankBy::Credit, 0, ids[0]).ownPlace, 6) << "the write is not committed yet";
    writer.Run("COMMIT");
    EXPECT_EQ(opened.Ranking(RankBy::Credit, 0, ids[0]).ownPlace, 1);
    EXPECT_EQ(Places(opened), Places(served));
}

TEST_F(RankingTest, ARankingThatFellBehindWhatTheTableKeepsIsReadAfresh) {
    {
        Database raw(file);
        raw.Run("UPDATE accounts SET credit = 1000 WHERE id = ?", ids[0]);
        // More changes than the table keeps, so that the first above is dropped before the ranking looks.
        raw.Run(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 101000) "
            "INSERT INTO rankChanges (account, measure) SELECT ?, 1 FROM n",
            ids[1]);
        ASSERT_GT(raw.Value<std::int64_t>("SELECT min(id) FROM rankChanges"), 1000);
    }
    EXPECT_EQ(PlaceOf(RankBy::Credit, ids[0]), 1);
    Store fresh(file);
    EXPECT_EQ(Places(served), Places(fresh));
}

TEST_F(RankingTest, AWriteRolledBackIsNeverRanked) {
    EXPECT_THROW(served.Transaction([&] {
        served.SetRecordValue(ids[0], "max_score", Json(5000));
        throw std::runtime_error("failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(PlaceOf(RankBy::BestScore, ids[0]), 6);
    Store fresh(file);
    EXPECT_EQ(Places(served), Places(fresh));
}

}  // namespace
}  // namespace tarvexo::server
