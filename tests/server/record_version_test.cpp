// Record keys are stored by version: a write lands only over the version it was based on, so no stale copy turns a
// key back; a claim's marks are stored with its change, exactly when the change is applied.
#include <gmock/gmock.h>

#include "server/service_fixture.h"
#include "server/store/database.h"

namespace tarvexo::server {
namespace {

using namespace std::chrono_literals;

class RecordVersionTest : public ServiceFixture {
protected:
    // A batch that names itself `id`, each key based on `bases`' entry or on "".
    Messages Batch(const std::string& id, Json keys, const Json& bases = Json::Object()) {
        keys["$batch"] = Json::Object{{"id", id}, {"bases", bases}};
        return Send(player, "preferences", keys.Dump());
    }

    Store::RecordKey Stored(const std::string& key) { return store->FindRecordKey(player.id, key); }

    Messages Credit(const std::string& id, int change, const Json& marks) {
        return Send(player, "update_credit",
                    Json(Json::Object{{"change", change}, {"from", "test"}, {"id", id}, {"marks", marks}}).Dump());
    }

    // A key's state as an answer gives it; a value of null is also what an answer without one reads as.
    static Json State(const std::string& version, const Json& value = {}, const Json& refused = {}) {
        return Json::Object{{"version", version}, {"value", value}, {"refused", refused}};
    }

    static Json Mark(const Json& value, const std::string& base = "") {
        return Json::Object{{"value", value}, {"base", base}};
    }

    // The server again, with a busy wait that another connection's write outlasts, and the player logged in again.
    void RestartWithAShortBusyWait() {
        busyWait = 50ms;
        collectFaults = true;
        Restart();
        player = LogIn(player.uid);
    }

    Player player = Start();
};

TEST_F(RecordVersionTest, AWriteIsStoredOnlyOverItsBaseAndAStaleOneGetsTheServersValue) {
    enum class Before { Absent, Unversioned, Versioned };
    const struct {
        const char* what;
        Before before;
        const char* id;
        const char* base;
        bool stored;
        Json answer;  // the key's state in the answer
    } cases[] = {
        {"an absent key, based on nothing", Before::Absent, "d-r2", "", true, State("d-r2")},
        {"an absent key, based on a version", Before::Absent, "d-r2", "d-r1", false, State("")},
        {"a key stored before versions", Before::Unversioned, "d-r2", "", true, State("d-r2")},
        {"a matching base", Before::Versioned, "d-r2", "e-r5", true, State("d-r2")},
        {"a stale base", Before::Versioned, "d-r2", "d-r1", false, State("e-r5", "old")},
        {"a stale base of nothing", Before::Versioned, "d-r2", "", false, State("e-r5", "old")},
        {"the same write again", Before::Versioned, "e-r5", "d-r1", false, State("e-r5")},
    };
    int next = 0;
    for (const auto& [what, before, id, base, stored, answer] : cases) {
        SCOPED_TRACE(what);
        const std::string k = "k" + std::to_string(next++);
        if (before != Before::Absent)
            store->SetRecordValue(player.id, k, "old", before == Before::Versioned ? "e-r5" : "");
        const Messages messages = Batch(id, Json::Object{{k, "new"}}, Json::Object{{k, base}});
        ASSERT_EQ(NamesOf(messages), Names{"preferences"});
        EXPECT_EQ(messages[0].data["id"], id);
        EXPECT_EQ(messages[0].data["keys"], Json(Json::Object{{k, answer}}));
        const Store::RecordKey key = Stored(k);
        EXPECT_EQ(key.json, stored ? R"("new")" : before == Before::Absent ? "" : R"("old")");
        EXPECT_EQ(key.version, stored ? std::string(id) : answer["version"].AsString());
    }

    // A batch of an earlier version is stored over any version, keeps none, and is answered by nothing.
    store->SetRecordValue(player.id, "k", "old", "e-r5");
    EXPECT_EQ(NamesOf(Send(player, "preferences", R"({"k":"legacy"})")), Names{});
    EXPECT_EQ(Stored("k").json, R"("legacy")");
    EXPECT_EQ(Stored("k").version, "");
}

// A claim set merges: on a stale base the union is stored under the write's id, the write's own members winning, and
// the answer carries it; on the current base the write replaces the set. In a batch and as a change's mark alike.
TEST_F(RecordVersionTest, AClaimSetOnAStaleBaseIsStoredAsTheUnionOfBoth) {
    const Json held = Json::Parse(R"({"day1":{"t1":{"n":1}},"day0":{"t0":{"n":0}}})");
    const struct {
        const char* what;
        const char* base;
        Json held;  // under the version "a-r1"; null for none
        Json write;
        Json stored;
        bool answersValue;
    } cases[] = {
        {"a stale base: the union, a level down too", "x-r9", held, Json::Parse(R"({"day1":{"t2":{"n":2}}})"),
         Json::Parse(R"({"day1":{"t2":{"n":2},"t1":{"n":1}},"day0":{"t0":{"n":0}}})"), true},
        {"a stale base: the write's own members win", "", held, Json::Parse(R"({"day1":{"t1":{"n":7}},"day0":5})"),
         Json::Parse(R"({"day1":{"t1":{"n":7}},"day0":5})"), true},
        {"the current base: replaced", "a-r1", held, Json::Parse(R"({"day2":{}})"), Json::Parse(R"({"day2":{}})"),
         false},
        {"a restored server that lost the key", "a-r1", Json(), Json::Parse(R"({"day1":{"t2":{}}})"),
         Json::Parse(R"({"day1":{"t2":{}}})"), true},
        {"a stale base over a value that is no set", "x-r9", Json(3), Json::Parse(R"({"d":{}})"),
         Json::Parse(R"({"d":{}})"), true},
    };
    int next = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool asMark : {false, true}) {
            SCOPED_TRACE(asMark ? "a mark" : "a batch");
            const std::string k = "claims" + std::to_string(next++);
            if (!c.held.IsNull()) store->SetRecordValue(player.id, k, c.held, "a-r1");
            const std::string id = asMark ? "s-" + std::to_string(next) : "b-r" + std::to_string(next);
            Json state;
            if (asMark) {
                Json mark = Mark(c.write, c.base);
                mark["merge"] = true;
                const Messages answer = Credit(id, 1, Json::Object{{k, mark}});
                ASSERT_EQ(NamesOf(answer), Names{"update_credit"});
                state = answer[0].data["marks"][k];
            } else {
                Json keys = Json::Object{{k, c.write}};
                keys["$batch"] =
                    Json::Object{{"id", id}, {"bases", Json::Object{{k, c.base}}}, {"merge", Json::Array{k}}};
                const Messages answer = Send(player, "preferences", keys.Dump());
                ASSERT_EQ(NamesOf(answer), Names{"preferences"});
                state = answer[0].data["keys"][k];
            }
            EXPECT_EQ(state, State(id, c.answersValue ? c.stored : Json()));
            EXPECT_EQ(Stored(k).version, id);
            EXPECT_EQ(store->RecordValue(player.id, k), c.stored);
        }
    }

    // A key that does not merge keeps the version rule.
    store->SetRecordValue(player.id, "level", 3, "a-r1");
    const Messages stale = Batch("c-r1", Json::Object{{"level", 1}}, Json::Object{{"level", "x-r9"}});
    EXPECT_EQ(stale.at(0).data["keys"]["level"], State("a-r1", 3));
}

TEST_F(RecordVersionTest, TheLoginNamesEachVersionAndAStaleDeviceTakesTheServersKey) {
    Batch("a-r1", Json::Object{{"level", 3}, {"task", "got"}});
    Send(player, "preferences", R"({"old":1})");
    Player second = LogIn(player.uid);
    EXPECT_EQ(second.login["versions"], Json::Parse(R"({"level":"a-r1","task":"a-r1"})"));

    // Another device, which saw nothing of the first batch, writes the level: its write is refused with the value.
    const Messages stale = Batch("b-r1", Json::Object{{"level", 1}});
    EXPECT_EQ(stale.at(0).data["keys"]["level"], State("a-r1", 3));
    EXPECT_EQ(store->RecordValue(player.id, "level"), 3);
}

TEST_F(RecordVersionTest, AKeyAtFaultIsRefusedAloneAndTheRestOfItsBatchIsStored) {
    service->CurrentSettings().limits.recordBytes = 1'000;
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    Json keys = Json::Object{{"deep", Json::Parse(deep)},
                             {"$other", 1},
                             {std::string(65, 'k'), 1},
                             {"huge", std::string(1'000, 'x')},
                             {"level", 9}};
    const Json answer = Batch("a-r1", keys).at(0).data["keys"];
    EXPECT_EQ(answer["deep"]["refused"], "Record nested too deeply");
    EXPECT_EQ(answer["$other"]["refused"], "Invalid key");
    EXPECT_EQ(answer[std::string(65, 'k')]["refused"], "Key too long");
    EXPECT_EQ(answer["huge"], State("", {}, "Record too large"));
    EXPECT_EQ(answer["level"], State("a-r1"));
    EXPECT_EQ(store->RecordKeys(player.id), 1u);
    EXPECT_EQ(store->RecordValue(player.id, "level"), 9);
}

TEST_F(RecordVersionTest, ABatchThatMeetsAFailureOfTheMomentIsAskedForAgainUnderItsId) {
    RestartWithAShortBusyWait();
    {
        Database holder(folder / "server.db");
        holder.Script("BEGIN IMMEDIATE");
        const Messages failed = Batch("a-r1", Json::Object{{"level", 2}});
        ASSERT_EQ(NamesOf(failed), Names{"preferences!"});
        EXPECT_EQ(failed[0].data, Json::Parse(R"({"id":"a-r1","retry":true})"));
        holder.Script("ROLLBACK");
    }
    EXPECT_EQ(Stored("level").json, "");
    EXPECT_EQ(Batch("a-r1", Json::Object{{"level", 2}}).at(0).data["keys"]["level"]["version"], "a-r1");
}

TEST_F(RecordVersionTest, MarksAreStoredWithANewChangeAndNeverWithARepeatOrARefusal) {
    const Json marks = Json::Object{{"claim", Mark(Json::Object{{"day", 1}})}, {"bank", Mark(true, "x-r1")}};
    const Messages applied = Credit("s-1", 10, marks);
    ASSERT_EQ(NamesOf(applied), Names{"update_credit"});
    // "bank" was based on a version that it never had: the change applies, and the mark is not stored.
    EXPECT_EQ(applied[0].data["marks"], Json(Json::Object{{"bank", State("")}, {"claim", State("s-1")}}));
    EXPECT_EQ(Stored("claim").version, "s-1");
    EXPECT_EQ(Stored("bank").json, "");
    EXPECT_EQ(AccountOf(player).credit, 10);

    // Sent again from an older copy: the marks' bases and values are no part of what the change asks.
    Batch("d-r1", Json::Object{{"claim", Json::Object{{"day", 2}}}}, Json::Object{{"claim", "s-1"}});
    const Messages repeat = Credit("s-1", 10, Json::Object{{"claim", Mark(Json::Object{{"day", 0}})}});
    ASSERT_EQ(NamesOf(repeat), Names{"update_credit"});
    EXPECT_EQ(repeat[0].data["marks"], Json(Json::Object{{"claim", State("d-r1", Json::Object{{"day", 2}})}}));
    EXPECT_EQ(AccountOf(player).credit, 10);

    // A refusal stores nothing, and its answer says where the marks stand; so does its repeat.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Messages refused = Credit("s-2", -100, Json::Object{{"claim", Mark(0, "d-r1")}, {"new", Mark(1)}});
        ASSERT_EQ(NamesOf(refused), Names{"update_credit!"});
        EXPECT_EQ(refused[0].err, "Not enough diamonds");
        EXPECT_EQ(refused[0].data["marks"],
                  Json(Json::Object{{"claim", State("d-r1", Json::Object{{"day", 2}})}, {"new", State("")}}));
        EXPECT_EQ(Stored("new").json, "");
    }

    const Messages coin = Send(player, "update_spec_coin",
                               R"({"type":"PP","change":0.5,"id":"s-3","marks":{"sign":{"value":1,"base":""}}})");
    EXPECT_EQ(coin.at(0).data["marks"], Json(Json::Object{{"sign", State("s-3")}}));
    EXPECT_EQ(Stored("sign").version, "s-3");
}

TEST_F(RecordVersionTest, AChangeThatMeetsAFailureOfTheMomentStoresNoMarkAndCarriesNone) {
    RestartWithAShortBusyWait();
    {
        Database holder(folder / "server.db");
        holder.Script("BEGIN IMMEDIATE");
        const Messages failed = Credit("s-1", 10, Json::Object{{"claim", Mark(1)}});
        ASSERT_EQ(NamesOf(failed), Names{"update_credit!"});
        EXPECT_EQ(failed[0].data, Json::Parse(R"({"id":"s-1","retry":true})"));
        holder.Script("ROLLBACK");
    }
    EXPECT_EQ(Stored("claim").json, "");
    EXPECT_EQ(Credit("s-1", 10, Json::Object{{"claim", Mark(1)}}).at(0).data["marks"]["claim"]["version"], "s-1");
}

// A login sends the record as it was stored, whatever its size, without reading it into values; a value that is not
// JSON goes as null, and the login still succeeds.
TEST_F(RecordVersionTest, TheLoginSendsTheStoredTextAsItStandsAndAValueThatIsNotJsonAsNull) {
    collectFaults = true;
    {
        Database database(folder / "server.db");
        const auto put = [&](const char* name, const char* json) {
            database.Run("INSERT INTO records (account, name, json) VALUES (?, ?, ?)", player.id, name, json);
        };
        put("spaced", R"({"a": 1.50,  "b":[1, 2], "c":"\/"})");
        put("cut", R"({"a":[1,)");
        put("deep", (std::string(65, '[') + std::string(65, ']')).c_str());
        put("level", "7");
    }
    const SessionId session = Connect();
    const std::vector<Delivery> replies = service->HandleText(
        session, R"({"type":"C2S_reg_login","data":{"crypt_info":{"uid":")" + player.uid + R"("}}})");
    ASSERT_FALSE(replies.empty());
    EXPECT_EQ(replies[0].message.err, "");
    EXPECT_THAT(replies[0].message.ToText(),
                testing::HasSubstr(R"("preferences":{"spaced":{"a": 1.50,  "b":[1, 2], "c":"\/"},"cut":null,)"
                                   R"("deep":null,"level":7})"));
    EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr(R"("cut")"), testing::HasSubstr(R"("deep")")));
}

// A batch's values are stored as the text that came, checked but never built and written again; a value, or a mark,
// may nest as deeply as a record may and no deeper, however deeply it nests.
TEST_F(RecordVersionTest, ABatchStoresEachValueAsItsTextAndReadsNoValueDeeperThanARecord) {
    const std::string spaced = R"({"a": [1,  2.50], "b" : {"c":"\/"}})";
    const std::string deep = std::string(RecordLimits::kDepth, '[') + std::string(RecordLimits::kDepth, ']');
    const std::string tooDeep = std::string(120, '[') + "0" + std::string(120, ']');
    const Json keys = Send(player, "preferences",
                           R"({"spaced":)" + spaced + R"(,"deep":)" + deep + R"(,"tooDeep":)" + tooDeep +
                               R"(,"$batch":{"id":"a-r1","bases":{}}})")
                          .at(0)
                          .data["keys"];
    EXPECT_EQ(keys["spaced"], State("a-r1"));
    EXPECT_EQ(keys["deep"], State("a-r1"));
    EXPECT_EQ(keys["tooDeep"]["refused"], "Record nested too deeply");
    EXPECT_EQ(Stored("spaced").json, spaced);
    EXPECT_EQ(Stored("deep").json, deep);
    Send(player, "preferences", R"({"old": [1,  2]})");
    EXPECT_EQ(Stored("old").json, "[1,  2]") << "a batch of an earlier version";

    const Json marks =
        Credit("s-1", 10, Json::Object{{"m", Mark(Json::Parse(deep))}, {"n", Mark(Json::Parse(tooDeep))}})
            .at(0)
            .data["marks"];
    EXPECT_EQ(marks["m"]["version"], "s-1");
    EXPECT_EQ(marks["n"]["refused"], "Record nested too deeply");
}

// An answer that carries the server's values reads them as a login does: as their stored text, never parsed and
// written again, and within what the account may read in a minute. Past that, the key's state names its version and
// says that its value is withheld, whichever answer it is: a stale batch's, a new change's, a repeat's or a refusal's.
TEST_F(RecordVersionTest, AnAnswerCarriesStoredValuesAsTheirTextWithinTheMinutesReads) {
    service->CurrentSettings().limits.loginRecordBytesPerMinute = 1'000;
    const std::string spaced = R"({"a": 1.50,  "list":[)" + std::string(1'200, ' ') + "]}";
    store->SetRecordValue(player.id, "claims", Json::Object(), "e-r5");
    Database(folder / "server.db")
        .Run("UPDATE records SET json = ? WHERE account = ? AND name = 'claims'", spaced, player.id);
    const std::string stale = R"({"claims":0,"$batch":{"id":"b-r1","bases":{}}})";

    const std::vector<Delivery> first =
        service->HandleText(player.session, R"({"type":"C2S_preferences","data":)" + stale + "}");
    ASSERT_EQ(first.size(), 1u);
    const Json& state = first[0].message.data["keys"]["claims"];
    EXPECT_TRUE(state["value"].IsSerialised()) << "not read into values";
    EXPECT_THAT(first[0].message.ToText(), testing::HasSubstr(R"("value":)" + spaced));

    const Json withheld = Json::Parse(R"({"version":"e-r5","value":null,"refused":null,"withheld":true})");
    EXPECT_EQ(Send(player, "preferences", stale).at(0).data["keys"]["claims"], withheld) << "a stale batch";
    const Json marks = Json::Object{{"claims", Mark(1, "b-r0")}};
    EXPECT_EQ(Credit("s-1", 10, marks).at(0).data["marks"]["claims"], withheld) << "a new change";
    EXPECT_EQ(Credit("s-1", 10, marks).at(0).data["marks"]["claims"], withheld) << "a repeat";
    const Messages refused = Credit("s-2", -1'000'000, marks);
    ASSERT_EQ(NamesOf(refused), Names{"update_credit!"});
    EXPECT_EQ(refused[0].data["marks"]["claims"], withheld) << "a refusal";
    EXPECT_EQ(Stored("claims").json, spaced);

    now += 60;
    EXPECT_EQ(Send(player, "preferences", stale).at(0).data["keys"]["claims"], State("e-r5", Json::Parse(spaced)))
        << "the next minute";
}

}  // namespace
}  // namespace tarvexo::server
