// The ids of balance changes: a change is taken as applied only when that very change was applied, a refused one stays
// refused, a failure of the moment consumes nothing, and an account's ids are remembered within bounds.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/app/protocol/records/answer_records.h"
#include "game/app/protocol/records/money_records.h"
#include "server/service_fixture.h"
#include "server/store/database.h"
#include "support/old_schemas.h"

namespace tarvexo::server {
namespace {

using namespace std::chrono_literals;
using enum Store::Seen;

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

    Store::Seen MarkAbove(std::int64_t floor, const std::string& id) {
        return store->MarkApplied(player.id, id, "f", now, floor);
    }

    Messages Close(const std::string& id) {
        return Send(player, "update_credit",
                    R"({"change":0,"from":")" + std::string(ClosedPlace::kFrom) + R"(","id":")" + id + R"("})");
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
            old.Script(kBackToVersion4);
            if (version < 4) old.Script(kBackToVersion3);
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

// A place far beyond what its stream has noted is refused, noting nothing: each place noted above the mark widens the
// window by one, so a stream holds no more than a window of gaps above its mark.
TEST_F(ChangeIdTest, APlaceIsTakenOnlyWithinAWindowAboveItsStreamsMark) {
    constexpr int kAhead = Store::kPlacesAhead;
    EXPECT_EQ(Mark(Id(kAhead + 1)), TooFar) << "a new stream's mark is 0";
    store->MarkRefused(player.id, Id(kAhead + 1), "Not enough diamonds", now);
    EXPECT_EQ(store->RefusalOf(player.id, Id(kAhead + 1)), std::nullopt);
    EXPECT_EQ(store->AppliedChangeCount(player.id), 0);
    EXPECT_EQ(Mark(Id(kAhead)), New);
    EXPECT_EQ(Mark(Id(kAhead + 1)), New) << "widened by the place noted";
    EXPECT_EQ(Mark(Id(kAhead + 3)), TooFar);
    EXPECT_EQ(Mark(Id(1)), New);
    EXPECT_EQ(Mark(Id(kAhead + 3)), New) << "the window moved with the mark";
    EXPECT_EQ(Mark(Id(2 * kAhead)), TooFar);
    EXPECT_EQ(Mark(Id(kAhead + 1, 'b')), TooFar) << "each stream has its own";
    EXPECT_EQ(Mark("check-in-" + std::to_string(10 * kAhead)), New) << "ids of other forms have no places";

    SetCredit(100);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Messages refused = Credit(Id(5 * kAhead), 10);
        ASSERT_EQ(NamesOf(refused), Names{"update_credit!"});
        EXPECT_EQ(refused[0].err, ChangeError::kPlaceTooFar);
        EXPECT_EQ(refused[0].data, Json(Json::Object{{"id", Id(5 * kAhead)}})) << "no retry";
    }
    EXPECT_EQ(AccountOf(player).credit, 100);
    EXPECT_EQ(store->RefusalOf(player.id, Id(5 * kAhead)), std::nullopt) << "taken later, once within the window";
}

// A change's floor closes every place of its stream below it, wherever the mark stands: a place that was lost, held
// back or sent to another account holds back none of the places after it, and a restored server takes them all.
TEST_F(ChangeIdTest, AChangesFloorClosesThePlacesBelowIt) {
    constexpr int kAhead = Store::kPlacesAhead;
    struct Case {
        const char* road;
        int floor;
        int place;
        Store::Seen seen;
        std::vector<int> repeats;  // closed by it
        std::vector<int> fresh;    // still to come
    };
    const Case cases[] = {
        {"a restored server, far below the floor", 50 * kAhead, 50 * kAhead, New, {1, 50 * kAhead - 1}, {}},
        {"a floor above the change's own place", 40, 7, New, {1, 6}, {8, 39}},
        {"places lost below the floor", 30, 29 + kAhead, New, {1, 29}, {30, 28 + kAhead}},
        {"a place too far above the floor", 30, 31 + kAhead, TooFar, {}, {1, 29}},
        {"no floor", 0, 1 + kAhead, TooFar, {}, {1}},
    };
    char stream = 'a';
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        const auto id = [&](int place) { return Id(place, stream); };
        EXPECT_EQ(MarkAbove(c.floor, id(c.place)), c.seen);
        for (const int place : c.repeats) EXPECT_EQ(Mark(id(place)), Repeat) << place;
        for (const int place : c.fresh) EXPECT_EQ(Mark(id(place)), New) << place;
        ++stream;
    }

    // A device holds its first place back while it makes many more: the places noted widen the window.
    SCOPED_TRACE("one place held back");
    for (int place = 2; place <= 3 * kAhead; ++place) ASSERT_EQ(MarkAbove(1, Id(place, stream)), New) << place;
    EXPECT_EQ(MarkAbove(1, Id(4 * kAhead + 2, stream)), TooFar);
    EXPECT_EQ(MarkAbove(1, Id(1, stream)), New) << "the held place";
    // The mark passes the run a part with each change, and a floor above it is reached only once it has.
    for (int place = 3 * kAhead + 1; place <= 3 * kAhead + 60; ++place) {
        ASSERT_EQ(MarkAbove(place, Id(place, stream)), New) << place;
    }
    for (const int place : {1, 2, kAhead, 3 * kAhead, 3 * kAhead + 59}) EXPECT_EQ(Mark(Id(place, stream)), Repeat);
    EXPECT_LT(store->AppliedChangeCount(player.id), 3 * kAhead) << "passed and forgotten";
}

// A refused place stays refused when a floor closes the places around it, and a change refused through the service
// is noted with its floor, however far above the mark.
TEST_F(ChangeIdTest, AFloorKeepsRefusalsAndIsNotedWithARefusedChange) {
    store->MarkRefused(player.id, Id(3), "Not enough diamonds", now);
    EXPECT_EQ(MarkAbove(10, Id(10)), New);
    EXPECT_EQ(Mark(Id(3)), Refused);
    EXPECT_EQ(Mark(Id(4)), Repeat);

    SetCredit(5);
    const std::string far = Id(10 * Store::kPlacesAhead);
    const auto spend = [&] {
        return Send(player, "update_credit",
                    R"({"change":-10,"from":"t","id":")" + far + R"(","floor":)" +
                        std::to_string(10 * Store::kPlacesAhead) + "}");
    };
    const Messages refused = spend();
    ASSERT_EQ(NamesOf(refused), Names{"update_credit!"});
    EXPECT_EQ(refused[0].err, "Not enough diamonds");
    EXPECT_EQ(store->RefusalOf(player.id, far), "Not enough diamonds");
    SetCredit(100);
    EXPECT_EQ(spend()[0].err, "Not enough diamonds") << "refused again";
    EXPECT_EQ(AccountOf(player).credit, 100);
}

// A place that the device will never send is closed: the mark moves past it as past any applied place, and the
// balance and its history are as they were.
TEST_F(ChangeIdTest, AClosedPlaceSettlesAndChangesNoBalanceNorItsHistory) {
    SetCredit(100);
    ASSERT_EQ(NamesOf(Credit(Id(1), 10)), Names{"update_credit"});
    ASSERT_EQ(NamesOf(Credit(Id(3), 20)), Names{"update_credit"});
    const std::size_t history = store->CreditChanges(player.id).size();
    const Messages closed = Close(Id(2));
    ASSERT_EQ(NamesOf(closed), Names{"update_credit"});
    EXPECT_EQ(closed[0].data, Json::Parse(R"({"credit":130,"id":")" + Id(2) + R"("})"));
    EXPECT_EQ(store->AppliedChangeCount(player.id), 0) << "settled over 3";
    EXPECT_EQ(store->CreditChanges(player.id).size(), history);
    EXPECT_EQ(NamesOf(Credit(Id(2), 50)), Names{"update_credit"}) << "a repeat, whatever it asks";
    EXPECT_EQ(AccountOf(player).credit, 130);
    EXPECT_EQ(Mark(Id(Store::kPlacesAhead + 3)), New);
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

// A player's years of play are far within the bounds; a hostile client adds a bounded number of rows. A stream goes
// whole: one of its places forgotten while the others are kept would make a restored copy's claim new.
TEST_F(ChangeIdTest, PastItsBoundsAnAccountForgetsItsOldestStreamsWholeAndOnlyItsOwn) {
    const Player other = Start();
    ASSERT_EQ(store->MarkApplied(other.id, Id(1), "f", now), New);
    const auto streamId = [](int stream, int place) { return fmt::format("{:032x}-{}", stream, place); };
    const auto otherId = [](int i) { return "k-" + std::to_string(i); };
    constexpr int kStreams = Store::kChangeStreamsKept;
    constexpr int kRows = Store::kAppliedChangesKept;
    // As many streams as may be kept, the oldest first, each settled over its place 1; the first three hold 600
    // places each above a gap at 2, and a refusal below their marks. As many ids of other forms as may be kept.
    constexpr int kHeld = 600;
    {
        Database direct(folder / "server.db");
        const std::string numbers = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?2) ";
        direct.Run(
            numbers + "INSERT INTO changeStreams (account, stream, settled) SELECT ?1, printf('%032x', i), 1 FROM n",
            player.id, kStreams);
        direct.Run(numbers +
                       "INSERT INTO appliedChanges (account, change, time, stream, place)"
                       " SELECT ?1, printf('%032x-%d', s.i, 3 + n.i), 0, printf('%032x', s.i), 3 + n.i"
                       " FROM n, (SELECT 0 AS i UNION SELECT 1 UNION SELECT 2) AS s",
                   player.id, kHeld - 1);
        direct.Run(
            "INSERT INTO appliedChanges (account, change, time, stream, place, refusal)"
            " SELECT ?1, printf('%032x-1', i), 0, printf('%032x', i), 1, 'no' FROM (SELECT 0 AS i UNION SELECT 1"
            " UNION SELECT 2)",
            player.id);
        direct.Run(numbers + "INSERT INTO appliedChanges (account, change, time) SELECT ?1, 'k-' || i, 0 FROM n",
                   player.id, kRows);
        direct.Run("INSERT OR REPLACE INTO changeCounts (account, streams, streamRows, otherRows) VALUES (?, ?, ?, ?)",
                   player.id, kStreams, 3 * kHeld, kRows);
    }
    ASSERT_EQ(Mark(streamId(0, kHeld + 1)), Repeat);
    ASSERT_EQ(Mark(streamId(kStreams - 1, 1)), Repeat);
    ASSERT_EQ(Mark(otherId(0)), Repeat);
    // A dropped stream's rows go a part with each of the account's next changes, which the ids of other forms make
    // here: the changes that took, each of them noted.
    int nextOther = kRows;
    const auto forgetUntil = [&](int rows) {
        int changes = 0;
        while (store->AppliedChangeCount(player.id) > rows && changes < kHeld) {
            EXPECT_EQ(Mark(otherId(nextOther++)), New);
            ++changes;
        }
        EXPECT_EQ(store->AppliedChangeCount(player.id), rows);
        return changes;
    };

    // One more stream, and the oldest is dropped: its places and its refusal are still known until they are forgotten,
    // and its mark too.
    EXPECT_EQ(Mark(streamId(kStreams, 1)), New);
    EXPECT_EQ(store->ChangeStreamCount(player.id), kStreams);
    EXPECT_GT(store->AppliedChangeCount(player.id), kRows + 2 * kHeld) << "not all at once";
    for (const int place : {1, 3}) EXPECT_EQ(Mark(streamId(0, place)), place == 1 ? Refused : Repeat) << place;
    EXPECT_EQ(Mark(streamId(1, kHeld + 1)), Repeat);
    EXPECT_EQ(store->RefusalOf(player.id, streamId(1, 1)), "no");

    // One more id of another form, and the oldest of those goes alone.
    EXPECT_EQ(Mark(otherId(nextOther++)), New);
    EXPECT_EQ(Mark(otherId(1)), Repeat);
    EXPECT_EQ(Mark(otherId(0)), New) << "the oldest, gone";
    const int forgetting = 3 + forgetUntil(kRows + 2 * kHeld);
    EXPECT_GT(forgetting, 3);
    EXPECT_LE(forgetting, kHeld / 16);
    EXPECT_EQ(store->RefusalOf(player.id, streamId(0, 1)), std::nullopt) << "all forgotten";
    EXPECT_EQ(Mark(streamId(1, kHeld + 1)), Repeat);

    // Places up to the bound of places in later streams, a window each; then one more in the oldest stream: the next
    // oldest goes whole, never the stream that is noted.
    constexpr int kNoted = kRows - 2 * kHeld;
    constexpr int kWindowFull = Store::kPlacesAhead - 1;
    {
        Database direct(folder / "server.db");
        direct.Run(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?2)"
            " INSERT INTO appliedChanges (account, change, time, stream, place)"
            " SELECT ?1, printf('%032x-%d', 3 + i / ?3, 3 + i % ?3), 0, printf('%032x', 3 + i / ?3), 3 + i % ?3"
            " FROM n",
            player.id, kNoted, kWindowFull);
        direct.Run("UPDATE changeCounts SET streamRows = streamRows + ? WHERE account = ?", kNoted, player.id);
    }
    EXPECT_EQ(Mark(streamId(1, 700)), New) << "the oldest stream's own place";
    EXPECT_EQ(store->ChangeStreamCount(player.id), kStreams - 1);
    forgetUntil(kRows + kRows + 1 - kHeld);
    EXPECT_EQ(Mark(streamId(1, 3)), Repeat);
    EXPECT_EQ(Mark(streamId(3, 3)), Repeat);
    EXPECT_EQ(store->RefusalOf(player.id, streamId(2, 1)), std::nullopt) << "the next oldest, gone whole";
    EXPECT_EQ(Mark(streamId(2, 3)), New);

    EXPECT_EQ(store->MarkApplied(other.id, Id(1), "f", now), Repeat) << "another account's";
    EXPECT_EQ(store->ChangeStreamCount(other.id), 1);
}

// A device goes on with a stream that its account dropped while the stream's rows are still being forgotten: the
// stream comes back with its mark and the rows it still has, and pays none of them again.
TEST_F(ChangeIdTest, AStreamDroppedWhileItsRowsAreForgottenComesBackWithItsMark) {
    const auto streamId = [](int stream, int place) { return fmt::format("{:032x}-{}", stream, place); };
    constexpr int kStreams = Store::kChangeStreamsKept;
    constexpr int kHeld = 900;
    {
        // The oldest stream settled over 10, with a refusal at 5 and places from 12 on held above a gap at 11.
        Database direct(folder / "server.db");
        direct.Run(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?2)"
            " INSERT INTO changeStreams (account, stream, settled, above)"
            " SELECT ?1, printf('%032x', i), iif(i = 0, 10, 1), iif(i = 0, ?3, 0) FROM n",
            player.id, kStreams, kHeld);
        direct.Run(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?2)"
            " INSERT INTO appliedChanges (account, change, time, stream, place)"
            " SELECT ?1, printf('%032x-%d', 0, 12 + i), 0, printf('%032x', 0), 12 + i FROM n",
            player.id, kHeld);
        direct.Run(
            "INSERT INTO appliedChanges (account, change, time, stream, place, refusal) VALUES (?, ?, 0, ?, 5, 'no')",
            player.id, streamId(0, 5), fmt::format("{:032x}", 0));
        direct.Run("INSERT OR REPLACE INTO changeCounts (account, streams, streamRows, otherRows) VALUES (?, ?, ?, 0)",
                   player.id, kStreams, kHeld + 1);
    }
    ASSERT_EQ(Mark(streamId(kStreams, 1)), New);
    ASSERT_EQ(store->ChangeStreamCount(player.id), kStreams);
    for (const int place : {1, 10, 12}) EXPECT_EQ(Mark(streamId(0, place)), Repeat) << place;
    EXPECT_EQ(Mark(streamId(0, 5)), Refused);

    // The held place comes: the stream is back, and the next oldest is dropped in its place.
    const int rows = store->AppliedChangeCount(player.id);
    EXPECT_EQ(Mark(streamId(0, 11)), New);
    EXPECT_EQ(store->ChangeStreamCount(player.id), kStreams);
    EXPECT_EQ(Mark(streamId(1, 1)), New) << "the next oldest, which held no row, gone at once";
    EXPECT_LT(store->AppliedChangeCount(player.id), rows) << "its mark passed some of them";
    for (const int place : {1, 10, 11, 12, 100}) EXPECT_EQ(Mark(streamId(0, place)), Repeat) << place;
    EXPECT_EQ(Mark(streamId(0, 5)), Refused);

    // Its later changes are taken within the window that its rows still widen, and what it holds is forgotten no more.
    EXPECT_EQ(Mark(streamId(0, kHeld + 500)), New);
    for (int i = 0; i < 40; ++i) ASSERT_EQ(Mark("k-" + std::to_string(i)), New);
    EXPECT_EQ(Mark(streamId(0, 300)), Repeat);
    EXPECT_EQ(Mark(streamId(0, 5)), Refused);
}

// An account at both bounds whose every change opens a stream and holds a place: the streams dropped for their number
// hold no row, and the rows stay within their bound all the same.
TEST_F(ChangeIdTest, AtBothBoundsTheRowsStayWithinTheirs) {
    const auto streamId = [](int stream, int place) { return fmt::format("{:032x}-{}", stream, place); };
    constexpr int kStreams = Store::kChangeStreamsKept;
    constexpr int kRows = Store::kAppliedChangesKept;
    {
        // The newest stream holds every row, above a gap at its place 2.
        Database direct(folder / "server.db");
        const std::string numbers = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?2) ";
        direct.Run(numbers +
                       "INSERT INTO changeStreams (account, stream, settled, above)"
                       " SELECT ?1, printf('%032x', i), 1, iif(i = ?2 - 1, ?2, 0) FROM n",
                   player.id, kStreams);
        direct.Run(numbers +
                       "INSERT INTO appliedChanges (account, change, time, stream, place)"
                       " SELECT ?1, printf('%032x-%d', ?3, 3 + i), 0, printf('%032x', ?3), 3 + i FROM n",
                   player.id, kRows, kStreams - 1);
        direct.Run("INSERT OR REPLACE INTO changeCounts (account, streams, streamRows, otherRows) VALUES (?, ?, ?, 0)",
                   player.id, kStreams, kRows);
    }
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(Mark(streamId(kStreams + i, 2)), New) << i;
        ASSERT_LE(store->AppliedChangeCount(player.id), kRows) << i;
        ASSERT_EQ(store->ChangeStreamCount(player.id), kStreams) << i;
    }
    EXPECT_EQ(Mark(streamId(kStreams, 2)), Repeat) << "the newest streams' places, kept";
    EXPECT_EQ(Mark(streamId(kStreams - 1, 3)), Repeat) << "still being forgotten";
}

// Version 3 took every place up to a stream's highest as applied. Its exact ids say which were: a place below the
// highest that it never applied is new after the upgrade, once. Where an account's oldest ids may have been dropped,
// a place below the stream's oldest id still counts as applied.
TEST_F(ChangeIdTest, TheUpgradeFromTheThirdVersionKeepsWhatItKnew) {
    const Player full = Start();
    GoBackToVersion(3, [&](Database& old) {
        const auto noted = [&](AccountId account, const std::string& id) {
            old.Run("INSERT INTO appliedChanges (account, change, time, fingerprint) VALUES (?, ?, 0, 'f')", account,
                    id);
        };
        old.Run("INSERT INTO changeStreams (account, stream, highest) VALUES (?, ?, 5)", player.id,
                std::string(32, 'a'));
        for (const int place : {1, 2, 3, 5}) noted(player.id, Id(place));
        noted(player.id, Id(2, 'c'));  // its stream forgotten
        noted(player.id, "cash-out-x");
        // At version 3's bound.
        old.Run("INSERT INTO changeStreams (account, stream, highest) VALUES (?, ?, 5)", full.id, std::string(32, 'b'));
        for (const int place : {3, 5}) noted(full.id, Id(place, 'b'));
        for (int i = 0; i < 998; ++i) noted(full.id, "k-" + std::to_string(i));
    });
    player = LogIn(player.uid);
    SetCredit(100);
    const Messages waiting = Credit(Id(4), 120);
    ASSERT_EQ(NamesOf(waiting), Names{"update_credit"});
    EXPECT_EQ(waiting[0].data["credit"], 220);
    EXPECT_EQ(NamesOf(Credit(Id(4), 120)), Names{"update_credit"});
    EXPECT_EQ(AccountOf(player).credit, 220) << "applied once";
    for (const int place : {1, 2, 3, 5}) EXPECT_EQ(Mark(Id(place), "g"), Repeat) << place;
    EXPECT_EQ(store->AppliedChangeCount(player.id), 2) << "settled over 5; the forgotten stream's id and cash-out-x";
    EXPECT_EQ(Mark(Id(7)), New);
    EXPECT_EQ(Mark(Id(6)), New);
    EXPECT_EQ(Mark(Id(7)), Repeat);
    EXPECT_EQ(Mark(Id(2, 'c'), "g"), Repeat);
    EXPECT_EQ(Mark(Id(1, 'c')), New) << "never applied, as its stream's ids show";
    EXPECT_EQ(Mark("cash-out-x"), Repeat);
    EXPECT_EQ(Mark("cash-out-x", "g"), Conflict);
    store->MarkRefused(player.id, Id(9), "Not enough diamonds", now);
    EXPECT_EQ(Mark(Id(9)), Refused);

    const auto markFull = [&](const std::string& id) { return store->MarkApplied(full.id, id, "g", now); };
    for (const int place : {1, 2, 3, 5}) EXPECT_EQ(markFull(Id(place, 'b')), Repeat) << place;
    EXPECT_EQ(markFull(Id(4, 'b')), New);
    EXPECT_EQ(store->MarkApplied(full.id, "k-0", "f", now), Repeat);
}

// Version 4 came from version 3 by that faulty upgrade, and went on. Version 3's ids are still there, and every place
// that version 4 took above version 3's highest it noted: the lower mark keeps those that it passed, which widen its
// window.
TEST_F(ChangeIdTest, ADatabaseThatTheFaultyUpgradeMadeIsMended) {
    constexpr int kSettled = 2 * Store::kPlacesAhead;
    GoBackToVersion(4, [&](Database& old) {
        old.Run("INSERT INTO changeStreams (account, stream, settled) VALUES (?, ?, ?)", player.id,
                std::string(32, 'a'), kSettled);
        for (const int place : {1, 2, 3, 5}) {
            old.Run("INSERT INTO appliedChanges (account, change, time, fingerprint) VALUES (?, ?, 0, 'f')", player.id,
                    Id(place));
        }
        old.Run(
            "INSERT INTO appliedChanges (account, change, time, stream, place, refusal) VALUES (?, ?, 0, ?, 6, 'no')",
            player.id, Id(6), std::string(32, 'a'));
        old.Run("INSERT INTO appliedChanges (account, change, time, stream, place) VALUES (?, ?, 0, ?, ?)", player.id,
                Id(kSettled + 2), std::string(32, 'a'), kSettled + 2);
    });
    for (const int place : {1, 2, 3, 5, 7, kSettled, kSettled + 2}) EXPECT_EQ(Mark(Id(place), "g"), Repeat) << place;
    EXPECT_EQ(Mark(Id(6)), Refused);
    EXPECT_EQ(Mark(Id(kSettled + 1)), New) << "within the window that the noted places widen";
    EXPECT_EQ(Mark(Id(4)), New) << "the place that version 3 never applied";
    EXPECT_EQ(Mark(Id(4)), Repeat);
    EXPECT_EQ(Mark(Id(kSettled - 1)), Repeat);
    EXPECT_EQ(Mark(Id(kSettled + 3)), New);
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
