// The ids of balance changes: a change is taken as applied only when that very change was applied, a refused one stays
// refused, a failure of the moment consumes nothing, and an account's ids are remembered within bounds.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/app/protocol/records/answer_records.h"
#include "server/service_fixture.h"
#include "server/store/database.h"

namespace tarvexo::server {
namespace {

using namespace std::chrono_literals;
using enum Store::Seen;

// Takes a database of the current version back to what version 3 wrote.
constexpr const char* kBackToVersion3 = R"sql(
ALTER TABLE records DROP COLUMN version;
DROP INDEX appliedChanges_by_place;
ALTER TABLE appliedChanges DROP COLUMN stream;
ALTER TABLE appliedChanges DROP COLUMN place;
ALTER TABLE appliedChanges DROP COLUMN refusal;
ALTER TABLE changeStreams RENAME COLUMN settled TO highest;
PRAGMA user_version = 3;
)sql";

class ChangeIdTest : public ServiceFixture {
protected:
    static std::string Id(std::int64_t place, char stream = 'a') {
        return std::string(32, stream) + "-" + std::to_string(place);
    }

    Messages Credit(const std::string& id, int change) {
        return Send(player, "update_credit",
                    R"({"change":)" + std::to_string(change) + R"(,"from":"t","id":")" + id + R"("})");
    }

    Store::Seen Mark(const std::string& id, const std::string& fingerprint = "f") {
        return store->MarkApplied(player.id, id, fingerprint, now);
    }

    void SetCredit(int credit) {
        store->Edit(player.id, [&](Account& account) { account.credit = credit; });
    }

    // Gives the database the shape that `version` wrote, and opens it again.
    void GoBackToVersion(int version, const std::function<void(Database&)>& arrange) {
        service.reset();
        store.reset();
        {
            Database old(folder / "server.db");
            old.Script(kBackToVersion3);
            if (version < 3) {
                old.Script(
                    "DROP TABLE changeStreams; DROP TABLE dueDebits;"
                    "ALTER TABLE appliedChanges DROP COLUMN fingerprint; PRAGMA user_version = 2;");
            }
            if (version < 2) old.Script("DROP TABLE appliedChanges; PRAGMA user_version = 1;");
            arrange(old);
        }
        Restart();
    }

    Player player = Start();
};

TEST_F(ChangeIdTest, AStreamSettlesOverItsPlacesInWhateverOrderTheyCome) {
    EXPECT_EQ(Mark(Id(3)), New);
    EXPECT_EQ(Mark(Id(1)), New) << "a place held back while a later one left";
    EXPECT_EQ(store->AppliedChangeCount(player.id), 1) << "1 settled, 3 kept above it";
    EXPECT_EQ(Mark(Id(2)), New);
    EXPECT_EQ(store->AppliedChangeCount(player.id), 0) << "settled over 3";
    for (const int place : {1, 2, 3}) EXPECT_EQ(Mark(Id(place), "other"), Repeat) << "whatever it asks: " << place;

    EXPECT_EQ(Mark(Id(6)), New);
    EXPECT_EQ(Mark(Id(6), "other"), Repeat) << "above the settled mark as well";
    EXPECT_EQ(Mark(Id(5)), New);
    EXPECT_EQ(Mark(Id(4)), New);
    EXPECT_EQ(store->AppliedChangeCount(player.id), 0);
    EXPECT_EQ(Mark(Id(7)), New);
    EXPECT_EQ(store->ChangeStreamCount(player.id), 1);
    EXPECT_EQ(store->MarkApplied(Start().id, Id(1), "f", now), New) << "streams are per player";

    // Ids of other shapes are noted as they stand.
    const std::string stream(32, 'a');
    for (const std::string& other : {stream + "-01", stream + "-", std::string(31, 'a') + "-5", stream + "-5x"}) {
        EXPECT_EQ(Mark(other), New) << other;
        EXPECT_EQ(Mark(other), Repeat) << other;
        EXPECT_EQ(Mark(other, "other"), Conflict) << other;
    }
}

TEST_F(ChangeIdTest, ARefusedChangeIsRefusedAgainAndNeverAppliedLater) {
    SetCredit(100);
    ASSERT_EQ(NamesOf(Credit(Id(1), 10)), Names{"update_credit"});
    for (const int place : {2, 4}) {  // at the settled mark, and above it
        const Messages refused = Credit(Id(place), -500);
        ASSERT_EQ(NamesOf(refused), Names{"update_credit!"});
        EXPECT_EQ(refused[0].err, "Not enough diamonds");
        EXPECT_EQ(refused[0].data, Json::Parse(R"({"id":")" + Id(place) + R"("})"));
    }
    ASSERT_EQ(NamesOf(Credit(Id(3), 5)), Names{"update_credit"});
    EXPECT_EQ(AccountOf(player).credit, 115);
    EXPECT_EQ(store->AppliedChangeCount(player.id), 2) << "settled over 4, and both refusals kept";

    SetCredit(1000);
    for (const int place : {2, 4}) {
        const Messages again = Credit(Id(place), -500);
        ASSERT_EQ(NamesOf(again), Names{"update_credit!"}) << place;
        EXPECT_EQ(again[0].err, "Not enough diamonds");
        EXPECT_EQ(again[0].data, Json::Parse(R"({"id":")" + Id(place) + R"("})"));
        EXPECT_EQ(store->RefusalOf(player.id, Id(place)), "Not enough diamonds");
    }
    EXPECT_EQ(Mark(Id(2)), Refused);
    const Messages repeat = Credit(Id(1), 10);
    ASSERT_EQ(NamesOf(repeat), Names{"update_credit"});
    EXPECT_EQ(repeat[0].data["credit"], 1000);
    EXPECT_EQ(AccountOf(player).credit, 1000);

    // A repeat is never noted as refused, even when its answer fails.
    store->MarkRefused(player.id, Id(1), "late", now);
    store->MarkRefused(player.id, Id(3), "late", now);
    EXPECT_EQ(Mark(Id(1)), Repeat);
    EXPECT_EQ(Mark(Id(3)), Repeat);
}

// The database is held by another process for longer than a request waits: the change is answered as not applied,
// to be sent again, and a later place of its stream does not make it a repeat.
TEST_F(ChangeIdTest, AFailureOfTheMomentNamesTheChangeAsksForItAgainAndNotesNothing) {
    busyWait = 50ms;
    collectFaults = true;
    Restart();
    player = LogIn(player.uid);
    SetCredit(100);
    {
        Database holder(folder / "server.db");
        holder.Script("BEGIN IMMEDIATE");
        const Messages failed = Credit(Id(1), 10);
        ASSERT_EQ(NamesOf(failed), Names{"update_credit!"});
        EXPECT_EQ(failed[0].err, "Server error");
        EXPECT_EQ(failed[0].data, Json::Parse(R"({"id":")" + Id(1) + R"(","retry":true})"));
        holder.Script("ROLLBACK");
    }
    EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr("locked")));
    ASSERT_EQ(NamesOf(Credit(Id(2), 20)), Names{"update_credit"});
    const Messages sentAgain = Credit(Id(1), 10);
    ASSERT_EQ(NamesOf(sentAgain), Names{"update_credit"});
    EXPECT_EQ(sentAgain[0].data, Json::Parse(R"({"credit":130,"id":")" + Id(1) + R"("})"));
    EXPECT_EQ(AccountOf(player).credit, 130);
}

// An id of another form or length is not echoed: 200 KB in would be 200 KB out.
TEST_F(ChangeIdTest, EveryErrorAnswerToARequestWithAnIdNamesIt) {
    const SessionId stranger = Connect();
    const std::string longId(Answer::kMaxIdBytes + 1, 'x');
    const std::string hugeId(200'000, 'x');
    const struct {
        SessionId session;
        std::string name;
        std::string data;
        std::string err;
        Json answer;
    } cases[] = {
        {stranger, "update_credit", R"({"change":1,"id":"s-1"})", "Not logged in",
         Json::Parse(R"({"id":"s-1","retry":true})")},
        {player.session, "update_credit", R"({"change":"5","id":"s-2"})", "Malformed request",
         Json::Parse(R"({"id":"s-2"})")},
        {player.session, "no_such_message", R"({"id":"s-3"})", "Unknown request", Json::Parse(R"({"id":"s-3"})")},
        {player.session, "update_spec_coin", R"({"type":"GOLD","change":1,"id":"s-4"})", "Unknown kind of coin",
         Json::Parse(R"({"id":"s-4"})")},
        {player.session, "no_such_message", R"({"id":")" + longId.substr(1) + R"("})", "Unknown request",
         Json::Object{{"id", longId.substr(1)}}},
        {player.session, "update_credit", R"({"change":1,"id":")" + longId + R"("})", "Text too long", Json()},
        {player.session, "update_credit", R"({"change":1,"id":")" + hugeId + R"("})", "Text too long", Json()},
        {player.session, "no_such_message", R"({"id":")" + hugeId + R"("})", "Unknown request", Json()},
        {player.session, "no_such_message", R"({"id":"a b"})", "Unknown request", Json()},
    };
    for (const auto& [session, name, data, err, answer] : cases) {
        SCOPED_TRACE(name + " " + data.substr(0, 80));
        const Messages messages = Send(session, name, data);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].err, err);
        EXPECT_EQ(messages[0].data, answer);
    }
    EXPECT_EQ(store->RefusalOf(player.id, "s-4"), "Unknown kind of coin");
    EXPECT_EQ(store->AppliedChangeCount(player.id), 1) << "only the change's own refusal is noted";
}

// A player's years of play are far within the bounds; a hostile client adds a bounded number of rows.
TEST_F(ChangeIdTest, AnAccountKeepsItsLatestStreamsAndIdsAndForgetsOnlyItsOwn) {
    const Player other = Start();
    ASSERT_EQ(store->MarkApplied(other.id, Id(1), "f", now), New);
    const auto streamId = [](int i) { return fmt::format("{:032x}-1", i); };
    const auto otherId = [](int i) { return "k-" + std::to_string(i); };
    // As many as may be kept, the oldest first, as the store itself would have noted them.
    constexpr int kMost = Store::kChangeStreamsKept + Store::kChangesKeptMargin;
    static_assert(Store::kAppliedChangesKept + Store::kChangesKeptMargin == kMost);
    {
        Database direct(folder / "server.db");
        const std::string numbers = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?2) ";
        direct.Run(
            numbers + "INSERT INTO changeStreams (account, stream, settled) SELECT ?1, printf('%032x', i), 1 FROM n",
            player.id, kMost);
        direct.Run(numbers + "INSERT INTO appliedChanges (account, change, time) SELECT ?1, 'k-' || i, 0 FROM n",
                   player.id, kMost);
    }
    ASSERT_EQ(Mark(streamId(kMost - 1)), Repeat);
    ASSERT_EQ(Mark(otherId(kMost - 1)), Repeat);

    // One more of each, and the oldest go.
    EXPECT_EQ(Mark(otherId(kMost)), New);
    EXPECT_EQ(Mark(streamId(kMost)), New);
    EXPECT_EQ(store->ChangeStreamCount(player.id), Store::kChangeStreamsKept);
    EXPECT_EQ(store->AppliedChangeCount(player.id), Store::kAppliedChangesKept);
    const int oldestKept = kMost + 1 - Store::kChangeStreamsKept;
    EXPECT_EQ(Mark(streamId(oldestKept)), Repeat);
    EXPECT_EQ(Mark(otherId(oldestKept)), Repeat);
    EXPECT_EQ(Mark(streamId(oldestKept - 1)), New) << "the newest forgotten";
    EXPECT_EQ(Mark(otherId(oldestKept - 1)), New);

    // Then they grow by the margin again before the oldest go, never further.
    for (int i = 1; i <= 2 * Store::kChangesKeptMargin; ++i) {
        Mark(streamId(kMost + i));
        Mark(otherId(kMost + i));
        if (i % 10 != 0) continue;  // each count walks them all
        ASSERT_LE(store->ChangeStreamCount(player.id), kMost);
        ASSERT_GE(store->ChangeStreamCount(player.id), Store::kChangeStreamsKept);
        ASSERT_LE(store->AppliedChangeCount(player.id), kMost);
        ASSERT_GE(store->AppliedChangeCount(player.id), Store::kAppliedChangesKept);
    }
    EXPECT_EQ(Mark(streamId(oldestKept)), New) << "gone since";
    EXPECT_EQ(Mark(otherId(oldestKept)), New);

    EXPECT_EQ(store->MarkApplied(other.id, Id(1), "f", now), Repeat) << "another account's";
    EXPECT_EQ(store->ChangeStreamCount(other.id), 1);
}

TEST_F(ChangeIdTest, ADatabaseOfTheThirdVersionKeepsItsStreamsAndItsIds) {
    GoBackToVersion(3, [&](Database& old) {
        old.Run("INSERT INTO changeStreams (account, stream, highest) VALUES (?, ?, 5)", player.id,
                std::string(32, 'a'));
        for (const std::string& id : {Id(5), Id(2, 'c'), std::string("cash-out-x")}) {
            old.Run("INSERT INTO appliedChanges (account, change, time, fingerprint) VALUES (?, ?, 0, 'f')", player.id,
                    id);
        }
    });
    for (int place = 1; place <= 5; ++place) EXPECT_EQ(Mark(Id(place), "g"), Repeat) << place;
    EXPECT_EQ(Mark(Id(7)), New);
    EXPECT_EQ(Mark(Id(6)), New);
    EXPECT_EQ(Mark(Id(7)), Repeat);
    EXPECT_EQ(Mark(Id(2, 'c'), "g"), Repeat) << "an exact id whose stream was forgotten";
    EXPECT_EQ(Mark(Id(1, 'c')), New);
    EXPECT_EQ(Mark("cash-out-x"), Repeat);
    EXPECT_EQ(Mark("cash-out-x", "g"), Conflict);
    store->MarkRefused(player.id, Id(9), "Not enough diamonds", now);
    EXPECT_EQ(Mark(Id(9)), Refused);
}

TEST_F(ChangeIdTest, DatabasesOfEarlierVersionsGainWhatTheyLack) {
    GoBackToVersion(1, [](Database&) {});
    EXPECT_EQ(Mark("a"), New);
    EXPECT_EQ(Mark("a"), Repeat);
    EXPECT_EQ(Mark(Id(2)), New);
    EXPECT_EQ(Mark(Id(1)), New);

    // Version 2 kept no fingerprints: its ids count as the same request whatever they ask.
    GoBackToVersion(2, [&](Database& old) {
        old.Run("INSERT INTO appliedChanges (account, change, time) VALUES (?, 'old-1', 0)", player.id);
    });
    EXPECT_EQ(Mark("old-1", "anything"), Repeat);
    EXPECT_EQ(Mark(Id(1, 'c')), New);
}

}  // namespace
}  // namespace tarvexo::server
