/*
 * Follows the player's record and balance changes from a setter to the server's answer. Setters
 * queue record keys in the Outbox, which packs them into batches; balance changes leave one by
 * one, and a claim sends its keys along as marks of its change. Each write names the version that
 * it is based on, so the writes of one key form a chain that an answer or a login settles. The
 * PlayerRecord tests check the parsing, the fixtures on AppFixture play through the live game, and
 * the OutboxFile tests open an Outbox on a temporary folder and reopen it as a later run would.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "framework/core/event/app_msg.h"
#include "framework/core/event/preferences_dispatcher.h"
#include "framework/net/ws_net_mgr.h"
#include "game/app/app_fixture.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/prefs/outbox.h"
#include "game/app/protocol/records/session_records.h"
#include "game/app/session/info_model.h"
#include "game/app/tables/common_tables.h"
#include "runtime/io/network.h"
#include "server/local_server.h"
#include "server/store/store.h"
#include "support/holding_relay.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A null is read as if the key were absent, so level becomes 1 and not 0, and a key that the
// record does not know is passed over without an error.
TEST(PlayerRecord, KeepsDefaultsForWhatIsAbsentOrNull) {
    const Preferences record = Preferences::Read(Json::Parse(
        R"({"exp":7,"level":null,"skins":null,"unknown":1,"spinCooldown":5000000000,"dailyLevelChestDict":{"3":true}})"));
    EXPECT_EQ(record.exp, 7);
    EXPECT_EQ(record.level, 1);
    EXPECT_TRUE(record.isNewPlayer);
    EXPECT_EQ(record._coin, "0");
    // 5000000000 does not fit in 32 bits; the field has to carry it unchanged.
    EXPECT_EQ(record.Field("spinCooldown").Dump(), "5000000000");
    EXPECT_EQ(record.Field("dailyLevelChestDict").Dump(), R"({"3":true})");

    const Preferences empty = Preferences::Read(Json::Parse("{}"));
    // Three kinds of empty must stay apart, since they are written back as they are: these keys
    // start as null, those of the next list as an empty array, and date as an empty string.
    for (const char* key : {"skins", "blockEntities", "openSeverRewards", "christmasSignsList", "christmasTaskList",
                            "redeemHistoryTime", "newRedeemHistoryTime", "email", "awsEmail", "gpCardTableName"}) {
        EXPECT_TRUE(empty.Field(key).IsNull()) << key;
    }
    for (const char* key : {"redeemSuccessDays", "awsOrder", "coinTaskCount", "failOrder"}) {
        EXPECT_EQ(empty.Field(key).Dump(), "[]") << key;
    }
    EXPECT_EQ(empty.Field("date").Dump(), R"("")");
    // An empty string that was given is a value, and does not fall back to the null that an absent
    // email has.
    EXPECT_EQ(Preferences::Read(Json::Parse(R"({"email":"","skins":[]})")).Field("email").Dump(), R"("")");
}

TEST(PlayerRecord, IsRefusedWholeForOneBadKey) {
    // A number given as text is not converted. The error names the key, which the login's error
    // message relies on to say what is wrong.
    EXPECT_THAT([] { Preferences::Read(Json::Parse(R"({"level":"3"})")); },
                testing::ThrowsMessage<JsonError>(HasSubstr("level")));
    EXPECT_ANY_THROW(Preferences::Read(Json::Parse(R"({"_coin":"12x"})")));
    EXPECT_ANY_THROW(Preferences::Read(Json::Parse("[]")));
}

// The smallest change that the file tests need, a gain of one; the Outbox itself puts the id into
// the data.
const Json kCredit = Json::Object{{"change", 1}};

// The values of the queued record keys.
Json::Object Queued(const Outbox& outbox) {
    Json::Object values;
    for (const auto& [key, write] : outbox.Writes().queued) values[key] = write.value;
    return values;
}

// An id is a stream and a place joined by the last hyphen: "0123456789abcdef0123456789abcdef-7"
// has the hex digits as its stream and 7 as its place.
std::string Stream(const std::string& id) {
    return id.substr(0, id.rfind('-'));
}

// Only for ids that end in a number: std::stoll throws for a batch's id, whose last part starts
// with r.
std::int64_t Place(const std::string& id) {
    return std::stoll(id.substr(id.rfind('-') + 1));
}

class PreferenceStore : public AppFixture {
protected:
    // The start itself may leave record keys to save. They are sent and answered here, and the
    // traffic is forgotten, so that a test finds only the batches of its own writes.
    void SetUp() override {
        Start();
        Wait(1);
        Prefs().ImmediatelySendSave();
        Wait(1);  // its answer
        ForgetTraffic();
    }
    // Their keys; BatchesSent whole.
    std::vector<Json> Batches() {
        std::vector<Json> batches = BatchesSent();
        // The member holds the batch's id and bases, which differ from run to run; without it a
        // batch can be compared with the plain keys and values.
        for (Json& batch : batches) batch.AsObject().erase(RecordBatch::kMember);
        return batches;
    }
    std::vector<Json> BatchesSent() { return Sent("C2S_preferences"); }
};

TEST_F(PreferenceStore, AnnouncesEachChangeAndSendsOnlyTheLatestValue) {
    std::vector<std::pair<int, int>> changes;
    const auto note = [&](const ChangeValue<int>& change) { changes.emplace_back(change.oldValue, change.newValue); };
    PreferencesDispatcher<int>::Instance().AddListener(PreferencesMsg::level, {this, note});
    // The level starts at 1, so setting 1 and repeating 2 change nothing. Four calls give two
    // announcements, 1 to 2 and 2 to 3.
    for (const int level : {1, 2, 2, 3}) Prefs().SetLevel(level);
    Prefs().SetSignInDays(Prefs().SignInDays());
    // Too large for a 64-bit integer, hence sent as text.
    Prefs().Set_Coin(BigInteger("123456789012345678901"));
    // Saving comes before the change on purpose: the list is read when the batch is made, so the 2
    // added afterwards still leaves with it.
    Prefs().SaveSkins();
    Prefs().Skins().push_back(2);
    EXPECT_THAT(changes, ElementsAre(std::pair(1, 2), std::pair(2, 3)));
    EXPECT_THAT(Batches(), IsEmpty());

    Wait(11);
    EXPECT_THAT(Batches(), ElementsAre(Json::Parse(R"({"level":3,"_coin":"123456789012345678901","skins":[1,2]})")));
}

TEST_F(PreferenceStore, AFieldThatIsNullStaysSoUntilAValueIsStored) {
    ASSERT_TRUE(Prefs().Record().Field("awsEmail").IsNull());
    EXPECT_EQ(Prefs().AwsEmail(), "");
    // The getter hands out the list itself, and changing it queues nothing; only the Save call
    // does. The clear() must therefore send no batch and leave the stored null alone.
    Prefs().RedeemHistoryTime().clear();
    Wait(6);
    EXPECT_THAT(Batches(), IsEmpty());

    // The getter already gave an empty string for the null, yet this write counts as a change: the
    // comparison is with the stored field and not with what the getter shows.
    Prefs().SetAwsEmail("");
    Prefs().SaveRedeemHistoryTime();
    Wait(6);
    EXPECT_THAT(Batches(), ElementsAre(Json::Parse(R"({"awsEmail":"","redeemHistoryTime":[]})")));
}

TEST_F(PreferenceStore, ABatchThatFailedLeavesWithoutAnotherWrite) {
    Program().SetNetworkAvailable(false);
    Prefs().SetExp(40);
    // Time enough for a save to fall due without a link. The key has to stay pending and leave
    // later with no further setter call.
    Wait(6);
    EXPECT_THAT(Batches(), IsEmpty());
    Program().SetNetworkAvailable(true);
    Wait(8);
    std::vector<Json> exp;
    for (const Json& batch : Batches()) {
        // Other keys may be saved around the new login, so only batches with exp are counted; a
        // second one would mean that the value was sent twice.
        if (batch.Contains("exp")) exp.push_back(batch["exp"]);
    }
    EXPECT_THAT(exp, ElementsAre(40));
}

TEST_F(PreferenceStore, TheBackKeyFlushes) {
    Prefs().SetExp(40);
    AppDispatcher::Instance().Dispatch(AppMsg::KeyCode_Escape);
    // No time passes between the key and this check, so the batch must leave during the dispatch
    // and not with the next timed save.
    EXPECT_EQ(Batches().size(), 1u);
}

TEST_F(PreferenceStore, OnlyTheServerSetsABalance) {
    const int before = Prefs().credit;
    // A true result means that the change was accepted for sending. The balance moves only when
    // the answer arrives, as the checks on both sides of the short wait show.
    ASSERT_TRUE(Prefs().SaveCredit(25, AppCommonVOModel::Instance().RequireVO(3), "staticValue"));
    ASSERT_EQ(Sent("C2S_update_credit").size(), 1u);
    Json sent = Sent("C2S_update_credit")[0];
    EXPECT_THAT(sent["id"].AsString(), testing::MatchesRegex("[0-9a-f]{32}-[1-9][0-9]*"));
    // The id differs in each run; once its form is checked it is taken out, so that the remaining
    // members can be compared whole.
    sent.AsObject().erase("id");
    EXPECT_EQ(
        sent,
        Json::Parse(
            R"({"change":25,"from":"AppCommon_2_staticValue","conf_pos":["AppCommon",2,"staticValue"],"floor":1})"))
        << "a change without marks has no such member, and leaves with the lowest place held, its own";
    EXPECT_EQ(Prefs().credit, before);
    Wait(0.1);
    EXPECT_EQ(Prefs().credit, before + 25);

    // An answer with an error carries no balance, so this 0 must not be shown; and an S2C_info
    // that names only USD leaves the credit as it was.
    Receive("S2C_update_credit", R"({"credit":0})", "NOT ENOUGH");
    Receive("S2C_info", R"({"basic":{"USD":1.5}})");
    EXPECT_EQ(Prefs().credit, before + 25);
    EXPECT_EQ(Prefs().USD, 1.5);
}

// The members of a cash-card change are its own, its id and, from its second place on, its floor: none is null.
TEST_F(PreferenceStore, ACashCardChangeWithoutMarksSendsNoNullMember) {
    const BaseVO& cell = AppCommonVOModel::Instance().RequireVO(3);
    ASSERT_TRUE(Prefs().SavePPSpecCoin(0.5f, cell, "staticValue"));
    ASSERT_TRUE(Prefs().SavePPSpecCoin(0.25f, cell, "staticValue"));
    const std::vector<Json> sent = Sent("C2S_update_spec_coin");
    ASSERT_EQ(sent.size(), 2u);
    for (const Json& change : sent) {
        std::set<std::string> members;
        for (const auto& [name, value] : change.AsObject()) {
            EXPECT_FALSE(value.IsNull()) << name << " in " << change;
            members.insert(name);
        }
        // Only one of the two changes has a floor; without it both must have the same six members.
        members.erase("floor");
        EXPECT_THAT(members, ElementsAre("change", "conf_pos", "detail", "from", "id", "type")) << change;
    }
}

// The link drops at the worst moments: before a gain is sent, and just after, with its answer still on the way.
TEST_F(PreferenceStore, AGainWaitsForTheLinkAndIsPaidOnceWhateverBecomesOfItsAnswer) {
    const BaseVO& cell = AppCommonVOModel::Instance().RequireVO(3);
    const int before = Prefs().credit;
    const auto outbox = [] { return Prefs().PendingChanges().Changes().size(); };
    Program().SetNetworkAvailable(false);
    Wait(1);
    ASSERT_TRUE(Prefs().SaveCredit(25, cell, "staticValue"));
    // A gain may wait for the link, but a spend is refused at once and never reaches the outbox,
    // because only the server can tell whether the balance covers it.
    EXPECT_FALSE(Prefs().SaveCredit(-5, cell, "staticValue")) << "nothing is bought on credit";
    EXPECT_EQ(outbox(), 1u);
    EXPECT_THAT(Sent("C2S_update_credit"), IsEmpty());

    Program().SetNetworkAvailable(true);
    WaitUntil([&] { return outbox() == 0; }, "the answer");
    EXPECT_EQ(Prefs().credit, before + 25);
    ASSERT_EQ(Sent("C2S_update_credit").size(), 1u);

    ForgetTraffic();
    ASSERT_TRUE(Prefs().SaveCredit(7, cell, "staticValue"));
    // The order matters: the request must reach the server before the link closes, and the close
    // must come before the game has handled the answer. Otherwise this would be an ordinary send
    // or an ordinary answer.
    Network::Settle();
    WSNetMgr::Instance().Close();  // the server has applied it, and its answer is lost with the link
    EXPECT_EQ(outbox(), 1u);
    WaitUntil([&] { return outbox() == 0; }, "the answer");
    const std::vector<Json> sent = Sent("C2S_update_credit");
    ASSERT_EQ(sent.size(), 2u) << "sent again after the login";
    // The repeat has the same id and data, which lets the server know the change again. The
    // balance grows by 25 and 7 to before + 32, and not by a second 7.
    EXPECT_EQ(sent[0], sent[1]);
    EXPECT_EQ(Prefs().credit, before + 32);
}

TEST_F(PreferenceStore, ARefusedChangeLeavesTheOutboxAndAnAnswerWithoutAnIdTakesNothing) {
    const BaseVO& cell = AppCommonVOModel::Instance().RequireVO(3);
    Program().SetNetworkAvailable(false);
    Wait(1);
    ASSERT_TRUE(Prefs().SaveCredit(3, cell, "staticValue"));
    const std::string id = Prefs().PendingChanges().Changes().at(0).id;
    // Neither an answer without an id nor one with an unknown id says which change it means, so
    // the waiting one stays; only its own id, two lines on, removes it.
    Receive("S2C_update_credit", R"({"credit":1})");
    Receive("S2C_update_credit", R"({"id":"another"})", "Not enough diamonds");
    EXPECT_EQ(Prefs().PendingChanges().Changes().size(), 1u);
    Receive("S2C_update_credit", R"({"id":")" + id + R"("})", "Not enough diamonds");
    EXPECT_THAT(Prefs().PendingChanges().Changes(), IsEmpty());
}

// The keys written inside a claim that posts a change travel as its marks, in the same write, and no batch has them.
TEST_F(PreferenceStore, AClaimsKeysAreTheMarksOfItsChange) {
    const BaseVO& cell = AppCommonVOModel::Instance().RequireVO(3);
    // Written before the claim opens, so it must travel in an ordinary batch, unlike the level set
    // inside.
    Prefs().SetExp(Prefs().Exp() + 1);
    {
        // The block bounds the claim: its keys become marks when the object goes out of scope.
        // That is why the level, written before SaveCredit, and the daily tasks, written after it,
        // both end up in the same change.
        const PreferencesMgr::Claim claim;
        Prefs().SetLevel(Prefs().Level() + 1);
        ASSERT_TRUE(Prefs().SaveCredit(2, cell, "staticValue"));
        Prefs().Claim_dailytasks()["pass"].try_emplace("3", TaskReward());
        Prefs().SaveClaim_dailytasks();
    }
    const std::vector<Json> sent = Sent("C2S_update_credit");
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_TRUE(sent[0].Contains("marks")) << sent[0];
    const Json& marks = sent[0]["marks"];
    EXPECT_EQ(marks.Size(), 2u) << marks;
    EXPECT_EQ(marks["level"]["value"], Prefs().Level());
    EXPECT_TRUE(marks["claim_dailytasks"]["value"]["pass"].Contains("3")) << marks;
    // Each mark names the version of the key that it replaces, just as a write in a batch does.
    EXPECT_TRUE(marks["level"]["base"].IsString());
    Prefs().ImmediatelySendSave();
    ASSERT_EQ(Batches().size(), 1u);
    EXPECT_TRUE(Batches()[0].Contains("exp"));
    EXPECT_FALSE(Batches()[0].Contains("level")) << "only in the change";
    EXPECT_FALSE(Batches()[0].Contains("claim_dailytasks"));
}

// Its reward and its marks leave whole, at the release; a later write of a key waits behind them.
TEST_F(PreferenceStore, AClaimWhoseRewardIsRecordKeysKeepsThemReservedWithItsMarks) {
    ReservedChanges ticket;
    {
        // This claim posts no balance change that could carry its keys as marks. They become a
        // batch of their own, reserved under the ticket until Release.
        const PreferencesMgr::Claim claim(ticket);
        Prefs().SetChristmasIsSign(true);
        Prefs().SetIphoneValue(2);
    }
    // exp has no earlier write pending and can leave at once. iphoneValue has the reserved 2
    // before it, so its 3 has to wait, or the server would end with the older value.
    Prefs().SetExp(Prefs().Exp() + 1);
    Prefs().SetIphoneValue(3);
    Wait(6);
    EXPECT_THAT(Batches(), ElementsAre(Json::Object{{"exp", Prefs().Exp()}}));
    EXPECT_EQ(Prefs().PendingChanges().Writes().batches.at(0).isReserved, true);

    Prefs().Release(ticket);
    Wait(6);
    // Three batches in this order: the free key first, then after the release the claim's two keys
    // together, and last the 3 that was based on the 2.
    EXPECT_THAT(Batches(), ElementsAre(Json::Object{{"exp", Prefs().Exp()}},
                                       Json::Parse(R"({"christmasIsSign":true,"iphoneValue":2})"),
                                       Json::Object{{"iphoneValue", 3}}));
    EXPECT_THAT(Prefs().PendingChanges().Writes().batches, IsEmpty());
}

class OutboxAtStart : public AppFixture {};

TEST_F(OutboxAtStart, WhatAnEarlierRunLeftLeavesAfterTheLoginUnlessItWasSentTooOften) {
    // This id has the form of a stream and a place; "old-1" and "old-2" below do not, and that
    // decides what becomes of a change that was sent too often.
    const std::string kPlace = "0123456789abcdef0123456789abcdef-7";
    const auto change = [](const std::string& id, int sends) {
        return Json::Object{{"id", id},
                            {"type", "C2S_update_credit"},
                            {"data", Json::Object{{"change", 5}, {"from", "t"}, {"id", id}}},
                            {"sends", sends}};
    };
    // Two of the three have used up their sends. "old-1" has no place and is dropped, the one with
    // a place is turned into a change of 0, and "old-2" still has sends left. The key "unknown"
    // must not stop exp from being read.
    const Json file = Json::Object{{"changes", Json::Array{change("old-1", OutboxSender::kMaxSends), change("old-2", 3),
                                                           change(kPlace, OutboxSender::kMaxSends)}},
                                   {"record", Json::Object{{"exp", 40}, {"unknown", 1}}}};
    WriteFileAtomic(DataDir() / "Data/Outbox.json", file.Dump());
    Start();
    WaitUntil([] { return Prefs().PendingChanges().Changes().empty(); }, "the answer");
    const std::vector<Json> sent = Sent("C2S_update_credit");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["id"], "old-2");
    EXPECT_EQ(sent[1]["id"], kPlace) << "a place that it dropped is closed";
    EXPECT_EQ(sent[1]["change"], 0);
    EXPECT_EQ(sent[1]["from"], "closed place");
    // The 5 of "old-2" and the 0 of the closing; the 5 that the closed place once stood for is not
    // paid.
    EXPECT_EQ(Prefs().credit, 5);
    EXPECT_EQ(Prefs().Exp(), 40);
    EXPECT_EQ(Sent("C2S_preferences").at(0)["exp"], 40);
}

// "Another change has this id", whatever the id's form: the server holds that change, which never leaves again under
// another id. A place beyond the server's window is dropped too. Each is logged as an error.
TEST_F(PreferenceStore, AConflictOnAnyIdIsTakenAsAppliedAndAPlaceTooFarIsDropped) {
    const BaseVO& cell = AppCommonVOModel::Instance().RequireVO(3);
    const int before = Prefs().credit;
    // With the link down none of the four changes reaches the server, so their fate depends only
    // on the answers made up below.
    Program().SetNetworkAvailable(false);
    Wait(1);
    ASSERT_TRUE(Prefs().SaveCredit(4, cell, "staticValue"));
    const std::string own = Prefs().PendingChanges().Changes().at(0).id;
    ReservedChanges ticket;
    for (const char* id : {"check-in-9", "cash-out-0a1b"}) {
        // Within this scope a change is posted under the id given here and held by the ticket; two
        // ids without a place are tried beside the ordinary ones.
        const PreferencesMgr::Reserving reserving(ticket, id, "check-in");
        ASSERT_TRUE(Prefs().SaveCredit(5, cell, "staticValue"));
    }
    Prefs().Release(ticket);
    ASSERT_TRUE(Prefs().SaveCredit(6, cell, "staticValue"));
    const std::string far = Prefs().PendingChanges().Changes().back().id;
    ASSERT_EQ(Prefs().PendingChanges().Changes().size(), 4u);
    AllowError("Another change has this id");
    AllowError("Place too far ahead");
    // The first three are removed as already applied and the last as impossible to apply. None may
    // be given a new id, as it could then be paid twice.
    for (const std::string& id : {own, std::string("check-in-9"), std::string("cash-out-0a1b")}) {
        Receive("S2C_update_credit", Json(Json::Object{{"id", id}}).Dump(), "Another change has this id");
    }
    Receive("S2C_update_credit", Json(Json::Object{{"id", far}}).Dump(), "Place too far ahead");
    EXPECT_THAT(Prefs().PendingChanges().Changes(), IsEmpty());

    Program().SetNetworkAvailable(true);
    ASSERT_TRUE(Prefs().SaveCredit(7, cell, "staticValue"));
    WaitUntil([] { return Prefs().PendingChanges().Changes().empty(); }, "the answer");
    const std::vector<Json> sent = Sent("C2S_update_credit");
    ASSERT_EQ(sent.size(), 1u) << "none of the four leaves again, under any id";
    EXPECT_EQ(sent[0]["change"], 7);
    // Only the 7 ever reached the server; the 4, 5, 5 and 6 ended with the made-up answers.
    EXPECT_EQ(Prefs().credit, before + 7);
}

// A server that cannot take a change for the moment says so; the change waits and leaves again under its id. The relay
// keeps the game's changes from the server, so that only the answers made up here reach the game.
class AServerThatCannotTakeAChange : public PreferenceStore {
protected:
    // The address is set in the constructor because the base class's SetUp, which runs after it,
    // already starts the game and connects.
    AServerThatCannotTakeAChange() : server(Options()), relay(server.Port()) { serverUrl = relay.Url(); }

    // Called while the members are still being built; it may use serverFolder only because that is
    // declared before the server.
    server::ServerOptions Options() {
        server::ServerOptions options;
        options.databaseFile = serverFolder / "server.db";
        options.clock = [] { return kTestStartTime; };
        return options;
    }

    // The order of these three is needed: the server keeps its database in the folder, and the
    // relay needs the server's port. Destruction runs the other way, so the folder goes last.
    TempFolder serverFolder;
    server::LocalServer server;
    HoldingRelay relay;
};

TEST_F(AServerThatCannotTakeAChange, GetsItAgainUnderItsIdUntilItAnswersIt) {
    const BaseVO& cell = AppCommonVOModel::Instance().RequireVO(3);
    const int before = Prefs().credit;
    relay.Hold("C2S_update_credit");
    ASSERT_TRUE(Prefs().SaveCredit(6, cell, "staticValue"));
    ASSERT_TRUE(Prefs().SaveCredit(7, cell, "staticValue"));
    ASSERT_EQ(Sent("C2S_update_credit").size(), 2u);
    const std::string busy = Prefs().PendingChanges().Changes().at(0).id;
    const std::string refused = Prefs().PendingChanges().Changes().at(1).id;
    // Both answers have the same error text; retry alone tells a passing failure from a refusal.
    const auto answer = [&](const std::string& id, bool retry) {
        Receive("S2C_update_credit", Json(Json::Object{{"id", id}, {"retry", retry}}).Dump(), "Server error");
    };
    answer(busy, true);
    answer(refused, false);
    ASSERT_EQ(Prefs().PendingChanges().Changes().size(), 1u) << "refused, and so gone";
    EXPECT_EQ(Prefs().PendingChanges().Changes().at(0).id, busy);
    EXPECT_EQ(Prefs().PendingChanges().Changes().at(0).sends, 1) << "a try again is not another send";

    // One second short of the wait, then two more: the change must leave between these two checks,
    // which pins the wait to within two seconds.
    Wait(OutboxSender::kRetryWait - 1);
    EXPECT_EQ(Sent("C2S_update_credit").size(), 2u) << "not before the wait";
    Wait(2);
    std::vector<Json> sent = Sent("C2S_update_credit");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2], sent[0]) << "the same change under the same id";
    // A second request to retry starts a new wait, and the count goes from three messages to four.
    // There is no limit here, since a retry does not add to sends.
    answer(busy, true);
    Wait(OutboxSender::kRetryWait + 1);
    ASSERT_EQ(Sent("C2S_update_credit").size(), 4u) << "as often as the server asks";

    // The relay holds four messages, three copies of the 6 and one of the 7. The server applies
    // each id once, so the total is 13 and not 25.
    relay.DeliverHeld();
    WaitUntil([] { return Prefs().PendingChanges().Changes().empty(); }, "the answer");
    EXPECT_EQ(Prefs().credit, before + 6 + 7) << "the refusal was made up here; the server applied each once";
}

// A batch is kept, with its id and bases, until its own answer: no other answer vouches for it, and no later write of
// its keys leaves before it. One that met a passing error leaves again under its id. A key that the server holds newer
// shows the server's value, and the writes based on the refused one are stale.
TEST_F(AServerThatCannotTakeAChange, KeepsABatchUntilItsOwnAnswer) {
    const BaseVO& cell = AppCommonVOModel::Instance().RequireVO(3);
    relay.Hold("C2S_preferences");
    Prefs().SetExp(40);
    Prefs().ImmediatelySendSave();
    ASSERT_EQ(BatchesSent().size(), 1u);
    const Json first = BatchesSent()[0];
    const std::string id = first["$batch"]["id"].AsString();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}-r[1-9][0-9]*"));
    EXPECT_TRUE(first["$batch"]["bases"]["exp"].IsString());
    // The server answers this change normally while the batch is held, which gives a later answer
    // that could be mistaken for a sign that the batch has arrived.
    ASSERT_TRUE(Prefs().SaveCredit(1, cell, "staticValue"));
    WaitUntil([] { return Prefs().PendingChanges().Changes().empty(); }, "the change's answer");
    EXPECT_NE(Prefs().PendingChanges().FindBatch(id), nullptr) << "no other answer vouches for it";
    // The 41 is queued behind the unanswered 40. If it left now, the server might store the two in
    // the wrong order or refuse the later one.
    Prefs().SetExp(41);
    Prefs().ImmediatelySendSave();
    EXPECT_EQ(Batches().size(), 1u) << "no second write of a key while the first is unanswered";

    Receive("S2C_preferences", Json(Json::Object{{"id", id}, {"retry", true}}).Dump(), "Server error");
    Wait(OutboxSender::kRetryWait + 1);
    ASSERT_EQ(BatchesSent().size(), 2u);
    EXPECT_EQ(BatchesSent()[1], first) << "again under its id";

    const auto answer = [&](const std::string& batch, const Json& exp) {
        Receive("S2C_preferences", Json(Json::Object{{"id", batch}, {"keys", Json::Object{{"exp", exp}}}}).Dump());
    };
    // The server names the batch's own id as the version of exp, which means that it stored the
    // write. The batch ends, and the waiting 41 may leave with that id as its base.
    answer(id, Json::Object{{"version", id}});
    EXPECT_EQ(Prefs().PendingChanges().FindBatch(id), nullptr);
    Prefs().ImmediatelySendSave();
    ASSERT_EQ(BatchesSent().size(), 3u);
    EXPECT_EQ(BatchesSent()[2]["exp"], 41);
    EXPECT_EQ(BatchesSent()[2]["$batch"]["bases"]["exp"], id) << "based on the write stored";
    const std::string second = BatchesSent()[2]["$batch"]["id"].AsString();
    // Queued on top of the second batch, so it falls with it when the server refuses that one.
    Prefs().SetExp(42);
    std::vector<std::pair<int, int>> changes;
    const auto note = [&](const ChangeValue<int>& change) { changes.emplace_back(change.oldValue, change.newValue); };
    PreferencesDispatcher<int>::Instance().AddListener(PreferencesMsg::exp, {this, note});
    // A version other than the batch's id says that another write won. The record takes the 7 that
    // came with it, and the announcement goes from the 42 on show to 7.
    answer(second, Json::Object{{"version", "elsewhere"}, {"value", 7}});
    EXPECT_EQ(Prefs().Exp(), 7) << "the server's";
    EXPECT_THAT(changes, ElementsAre(std::pair(42, 7))) << "announced as a write is";
    EXPECT_TRUE(Prefs().PendingChanges().Writes().queued.empty()) << "based on the refused write: stale";
    EXPECT_EQ(Prefs().PendingChanges().KnownVersion("exp"), "elsewhere");
}

// A batch that the server refused whole, or that no login brought an answer to, ends, and the next write of each of its
// keys is based on what it was based on, so that the server stores it.
TEST_F(AServerThatCannotTakeAChange, ABatchThatCanNeverBeStoredEndsAndHoldsNothingBack) {
    relay.Hold("C2S_preferences");
    // The version before any write of this test; after each batch that ends unstored the key must
    // be back at it.
    const std::string base = Prefs().PendingChanges().KnownVersion("exp");
    const auto write = [&](int exp) {
        Prefs().SetExp(exp);
        Prefs().ImmediatelySendSave();
        return BatchesSent().back();
    };
    const std::string refused = write(40)["$batch"]["id"].AsString();
    // No retry and no keys: the whole batch was refused. Sending it again would meet the same
    // answer, so it ends here.
    Receive("S2C_preferences", Json(Json::Object{{"id", refused}}).Dump(), "Too many keys");
    EXPECT_EQ(Prefs().PendingChanges().FindBatch(refused), nullptr);
    EXPECT_EQ(Prefs().PendingChanges().KnownVersion("exp"), base);

    const Json unanswered = write(41);
    EXPECT_EQ(unanswered["$batch"]["bases"]["exp"], base) << "not on the refused batch";
    const std::string id = unanswered["$batch"]["id"].AsString();
    // The first send counts as one, so login 1 makes it two, and the last turn of the loop brings
    // it to kMaxSends. The batch must survive up to there; the login after the loop finds the
    // sends used up and gives it up.
    for (int login = 1; login < OutboxSender::kMaxSends; ++login) {
        SendToControllers(CtrlMsg::Login_ReloginSucceed, login + 1);
        ASSERT_NE(Prefs().PendingChanges().FindBatch(id), nullptr);
        ASSERT_EQ(Prefs().PendingChanges().FindBatch(id)->sends, login + 1) << "it counts its sends as a change does";
    }
    SendToControllers(CtrlMsg::Login_ReloginSucceed, OutboxSender::kMaxSends + 1);
    EXPECT_EQ(Prefs().PendingChanges().FindBatch(id), nullptr);
    // Were the base the id of the batch given up, the server would not know it and would refuse
    // this write and all that follow.
    EXPECT_EQ(write(42)["$batch"]["bases"]["exp"], base);
}

// The server holds a value that its answer did not carry: one login reads it, however many answers say so meanwhile,
// and the open screens hear of it as of a write.
TEST_F(AServerThatCannotTakeAChange, AWithheldValueIsReadByOneLoginAndAnnounced) {
    relay.Hold("C2S_preferences");
    std::vector<std::pair<int, int>> changes;
    const auto note = [&](const ChangeValue<int>& change) { changes.emplace_back(change.oldValue, change.newValue); };
    PreferencesDispatcher<int>::Instance().AddListener(PreferencesMsg::exp, {this, note});
    // Puts 77 into the server's store as if written from another device, so that the login has a
    // value to bring that the game has not seen.
    server.WithStore(
        [](server::Store& store) { store.SetRecordValue(store.Accounts().at(0).id, "exp", 77, "elsewhere"); });
    const int before = Prefs().Exp();
    const auto withheld = [&](int exp) {
        Prefs().SetExp(exp);
        Prefs().ImmediatelySendSave();
        // The answer names a newer version but says that its value was withheld, so the game has
        // to fetch it by a login.
        const Json keys = Json::Object{{"exp", Json::Object{{"version", "elsewhere"}, {"withheld", true}}}};
        const Json answer = Json::Object{{"id", BatchesSent().back()["$batch"]["id"]}, {"keys", keys}};
        Receive("S2C_preferences", answer.Dump());
    };
    ForgetTraffic();
    withheld(before + 1);
    // Comes before the login that the first answer asked for has finished; it must not ask for
    // another.
    withheld(before + 2);
    WaitUntil([] { return Prefs().Exp() == 77; }, "the login's record");
    EXPECT_EQ(Sent("C2S_reg_login").size(), 1u);
    // The two local writes show first, and the server's value then replaces the later one: before
    // + 2 to 77.
    EXPECT_THAT(changes, ElementsAre(std::pair(before, before + 1), std::pair(before + 1, before + 2),
                                     std::pair(before + 2, 77)));
    EXPECT_EQ(Prefs().PendingChanges().KnownVersion("exp"), "elsewhere");
    Wait(2);
    EXPECT_EQ(Sent("C2S_reg_login").size(), 1u) << "once";
}

// No request passes what the server takes: the writes fill as many batches as they need, and a value that no request
// can carry is given up, in the queue or as a claim's mark, and holds nothing else back.
TEST(OutboxFile, EveryBatchFitsOneRequestAndAWriteThatNoneCanCarryIsGivenUp) {
    TempFolder folder;
    Outbox outbox(folder / "box.json");
    outbox.SetOwner("u1");
    // Two of these make a value of two thirds of a batch. Any two such values are a third over the
    // limit, so a, b and c cannot share a batch.
    const std::string third(Outbox::kBatchBytes / 3, 'x');
    // One byte over what a value may have, so not even a batch of its own could carry it.
    const std::string tooLong(RecordLimits::kValueBytes + 1, 'x');
    // Held, as a claim holds it, so that the thousand keys are written to the file once and not once each.
    outbox.Hold();
    for (const char* key : {"a", "b", "c"}) outbox.Queue(key, third + third);
    outbox.Queue("d", tooLong);
    for (size_t key = 0; key < RecordLimits::kRecordKeys; ++key) outbox.Queue(fmt::format("k{}", key), 1);
    outbox.Release();
    const std::string base = outbox.KnownVersion("d");
    ASSERT_NE(outbox.MakeBatch(), nullptr);
    // The key is reported once as given up, so that the caller can act on it, and its known
    // version stays as it was, since nothing was sent.
    EXPECT_THAT(outbox.TakeGivenUp(), ElementsAre("d"));
    EXPECT_TRUE(outbox.Writes().queued.empty());
    EXPECT_EQ(outbox.KnownVersion("d"), base);
    size_t keys = 0;
    for (const Outbox::Batch& batch : outbox.Writes().batches) {
        size_t bytes = 0;
        // Counted as key plus written value, the same sum that is held against the limit.
        for (const auto& [key, write] : batch.writes) bytes += key.size() + write.value.Dump().size();
        EXPECT_LE(bytes, Outbox::kBatchBytes);
        EXPECT_LE(batch.writes.size(), RecordLimits::kRecordKeys);
        keys += batch.writes.size();
    }
    EXPECT_EQ(keys, 3 + RecordLimits::kRecordKeys);
    // a, b and c take a batch each. Even if the small keys fill up the one with c, that leaves
    // room for kRecordKeys - 1 of them, and the last needs a fourth batch.
    EXPECT_GE(outbox.Writes().batches.size(), 4u);

    const std::string change = outbox.Add("C2S_update_credit", kCredit).id;
    outbox.Queue("d", tooLong);
    outbox.Queue("e", 5);
    // Mark moves the two queued keys into the change. The one that is too long is left out and
    // reported, while the change keeps its other mark and can still leave.
    outbox.Mark(change, {"d", "e"});
    EXPECT_EQ(Outbox::MarksOf(*outbox.Find(change)).Size(), 1u);
    EXPECT_EQ(Outbox::MarksOf(*outbox.Find(change))["e"]["value"], 5);
    EXPECT_THAT(outbox.TakeGivenUp(), ElementsAre("d"));
    EXPECT_EQ(outbox.KnownVersion("d"), base);
}

// A write given up takes its place in its key's chain with it: what was based on it is based on what it was based on.
TEST(OutboxFile, AGivenUpBatchLeavesEachKeyAtItsBase) {
    TempFolder folder;
    Outbox outbox(folder / "box.json");
    outbox.SetOwner("u1");
    // An empty record with two versions stands in for a login: it gives exp and level known
    // versions for the writes below to rest on.
    outbox.Reconcile(Json::Object{}, {{"exp", "v1"}, {"level", "v2"}});
    outbox.Queue("exp", 1);
    outbox.Queue("level", 2);
    const std::string batch = outbox.MakeBatch()->id;
    const std::string change = outbox.Add("C2S_update_credit", kCredit).id;
    // exp now has the batch's write and this one on top, which Mark ties to the change; level
    // likewise has the batch's write and a queued one.
    outbox.Queue("exp", 3);
    outbox.Mark(change, {"exp"});
    outbox.Queue("level", 4);
    // The change's mark is based on a batch that has no answer yet, so the change may not leave
    // before it.
    ASSERT_TRUE(outbox.IsBlocked(*outbox.Find(change)));
    ASSERT_TRUE(outbox.GiveUpBatch(batch));
    // With the batch gone, the mark and the queued level move down to what the batch was based on,
    // v1 and v2. Had they kept the batch's id as their base, the server would find them stale.
    EXPECT_EQ(Outbox::MarksOf(*outbox.Find(change))["exp"]["base"], "v1");
    EXPECT_FALSE(outbox.IsBlocked(*outbox.Find(change)));
    EXPECT_EQ(outbox.Writes().queued.at("level").base, "v2");
    EXPECT_EQ(outbox.KnownVersion("exp"), change);
    // A write that is only queued has no id yet, so level's known version is still v2; exp's is
    // the change, whose mark will be its next version.
    EXPECT_EQ(outbox.KnownVersion("level"), "v2");
    EXPECT_NE(outbox.MakeBatch(), nullptr) << "the queued write leaves at once";
}

// The file keeps the latest version known of each key; a reopening rests each chain again on its first write's base.
TEST(OutboxFile, EachKeysChainReadsBackAsItWasWritten) {
    TempFolder folder;
    const std::filesystem::path file = folder / "box.json";
    const auto chainOf = [](const Outbox& outbox, const std::string& key) {
        // Flattens a chain to text: first the version that it rests on, then its pending writes in
        // order, with "queued" for the one that has no id, and last the stale ones.
        const Outbox::Chain chain = outbox.ChainOf(key);
        std::vector<std::string> ids{chain.settled};
        for (const Outbox::Link& link : chain.links) ids.push_back(link.id.empty() ? "queued" : link.id);
        for (const Outbox::Link& link : chain.stale) ids.push_back("stale " + link.id);
        return ids;
    };
    std::string batch, change;
    Json versions;
    {
        Outbox outbox(file);
        outbox.SetOwner("u1");
        outbox.Reconcile(Json::Object{}, {{"exp", "v1"}, {"level", "v2"}});
        outbox.Queue("exp", 1);
        outbox.Queue("level", 1);
        batch = outbox.MakeBatch()->id;
        change = outbox.Add("C2S_update_credit", kCredit).id;
        outbox.Queue("exp", 2);
        outbox.Queue("level", 2);
        outbox.Mark(change, {"exp", "level"});
        outbox.Queue("exp", 3);
        // Another device stored "level": the change's mark of it waits for its refusal.
        outbox.TakeKeyState("level", batch, "elsewhere", nullptr);
        outbox.Flush();
        ASSERT_EQ(chainOf(outbox, "exp"), (std::vector<std::string>{"v1", batch, change, "queued"}));
        ASSERT_EQ(chainOf(outbox, "level"), (std::vector<std::string>{"elsewhere", "stale " + change}));
        versions = Json::Parse(ReadFile(file))["versions"];
        // For exp the file names the change and not the queued write on top of it, as that one has
        // no id to be known by.
        EXPECT_EQ(versions, (Json::Object{{"exp", change}, {"level", "elsewhere"}}));
    }
    Outbox reopened(file);
    EXPECT_EQ(chainOf(reopened, "exp"), (std::vector<std::string>{"v1", batch, change, "queued"}));
    EXPECT_EQ(chainOf(reopened, "level"), (std::vector<std::string>{"elsewhere", "stale " + change}));
    // Queues an unrelated key so that the reopened file is saved again; the versions must come
    // through the round unchanged.
    reopened.Queue("other", 1);
    EXPECT_EQ(Json::Parse(ReadFile(file))["versions"], versions) << "written back as read";
    // A batch is removed when its writes are stored, so its id becomes the version that the rest
    // of the chain stands on.
    ASSERT_TRUE(reopened.RemoveBatch(batch));
    EXPECT_EQ(chainOf(reopened, "exp"), (std::vector<std::string>{batch, change, "queued"}))
        << "stored: it rests on it";
}

TEST(OutboxFile, KeepsChangesInOrderAndTheRecordOverAReopening) {
    TempFolder folder;
    const std::filesystem::path file = folder / "box.json";
    std::string first;
    {
        // The inner block closes the first Outbox before the second opens the same file.
        Outbox outbox(file);
        outbox.SetOwner("u1");
        first = outbox.Add("C2S_update_credit", Json::Parse(R"({"change":1})")).id;
        outbox.Add("C2S_update_spec_coin", Json::Parse(R"({"change":0.5})"));
        outbox.Add("C2S_update_credit", Json::Parse(R"({"change":3})"));
        outbox.CountSend(first);
        // The middle one of three is removed, so the reopening must give the first and third in
        // their old order, with the count of sends still on the first.
        EXPECT_TRUE(outbox.Remove(outbox.Changes()[1].id));
        EXPECT_FALSE(outbox.Remove("nothing"));
        outbox.Queue("exp", 40);
    }
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "it names the account";
    Outbox reopened(file);
    EXPECT_EQ(reopened.Owner(), "u1");
    ASSERT_EQ(reopened.Changes().size(), 2u);
    EXPECT_EQ(reopened.Changes()[0].id, first);
    EXPECT_EQ(reopened.Changes()[0].sends, 1);
    EXPECT_EQ(reopened.Changes()[0].data["id"], first);
    EXPECT_EQ(reopened.Changes()[1].data["change"], 3);
    EXPECT_EQ(Queued(reopened), Json::Object({{"exp", 40}}));
    const std::string next = reopened.Add("C2S_update_credit", Json::Object{}).id;
    // The places start again at 1 in a new run. That causes no clash because the stream before
    // them is new as well.
    EXPECT_THAT(next, testing::MatchesRegex("[0-9a-f]{32}-1"));
    EXPECT_NE(Stream(next), Stream(first)) << "each run draws its own stream, whatever the file says";
}

// Whatever becomes of the file, no id that this run makes can have been made before: not by a file that fell behind,
// nor by a copy of it or a restored backup.
TEST(OutboxFile, NoRunMakesAnIdThatAStaleOrCopiedFileCouldHaveMade) {
    TempFolder folder;
    const std::filesystem::path file = folder / "box.json";
    std::set<std::string> ids;
    std::string copy;
    for (int run = 0; run < 3; ++run) {
        Outbox outbox(file);
        outbox.SetOwner("u1");
        for (int change = 0; change < 2; ++change) {
            const std::string id = outbox.Add("C2S_update_credit", kCredit).id;
            EXPECT_TRUE(ids.insert(id).second) << id;
            // The change is removed, so the file holds no id that the next run could read and
            // avoid.
            outbox.Remove(id);
        }
        outbox.Flush();
        if (run == 0) copy = ReadFile(file);
        // Each run after the first starts from the same old bytes. The six ids of the three runs
        // must still all differ, which the set checks at each insert.
        WriteFileAtomic(file, copy);  // as though restored from the first run's backup
    }
}

// A change has the id that it leaves with from the moment it is kept: a copy of the file taken while it was reserved,
// or a write that a full disk lost after its release, brings it back under the id that the server knows.
TEST(OutboxFile, EveryChangeHasItsIdFromTheMomentItIsKept) {
    TempFolder folder;
    const std::filesystem::path file = folder / "box.json";
    Outbox outbox(file);
    outbox.SetOwner("u1");
    const std::string a = outbox.Add("C2S_update_credit", kCredit).id;
    const std::string reserved = outbox.Reserve("C2S_update_credit", Json::Object{{"change", 2}}).id;
    // An id given by the caller uses up no place, so b below comes at a + 2 although three changes
    // were made after a.
    const std::string checkIn = outbox.Reserve("C2S_update_credit", kCredit, "check-in-4", "check-in").id;
    const std::string b = outbox.Add("C2S_update_credit", kCredit).id;
    EXPECT_EQ(checkIn, "check-in-4") << "the caller's id leaves as it stands";
    EXPECT_EQ(Place(reserved), Place(a) + 1) << "its place comes when it is kept";
    EXPECT_EQ(Place(b), Place(a) + 2);
    for (const Outbox::Change& change : outbox.Changes()) EXPECT_EQ(change.data["id"], change.id);
    // Taken while the reservation is still held; it is put back further down to play the part of
    // an old backup.
    const std::string copy = ReadFile(file);

    // The type must match that of the reservation. A mismatch changes nothing, so the right call
    // after it still finds the change reserved.
    EXPECT_FALSE(outbox.Unreserve(reserved, "C2S_update_spec_coin"));
    ASSERT_TRUE(outbox.Unreserve(reserved, "C2S_update_credit", Json::Object{{"change", 5}}));
    const Outbox::Change* released = outbox.Find(reserved);
    ASSERT_NE(released, nullptr);
    EXPECT_FALSE(released->isReserved);
    // Replacing the data must not lose the id: the caller's object has none, and the Outbox puts
    // it in again.
    EXPECT_EQ(released->data, Json::Parse(R"({"change":5,"id":")" + reserved + R"("})")) << "new data, the same id";

    WriteFileAtomic(file, copy);  // restored from a backup taken during the fly-in
    const Outbox restored(file);
    const Outbox::Change* before = restored.Find(reserved);
    ASSERT_NE(before, nullptr);
    EXPECT_TRUE(before->isReserved);
    EXPECT_EQ(before->data["id"], reserved) << "the id that the release sent";
}

TEST(OutboxFile, EachAccountKeepsItsChangesAndRecordKeys) {
    TempFolder folder;
    const std::filesystem::path file = folder / "box.json";
    {
        Outbox outbox(file);
        // No owner is known yet; the change gets one at the first SetOwner and must not be left
        // without an account.
        const std::string early = outbox.Add("C2S_update_credit", kCredit).id;
        outbox.SetOwner("u1");
        EXPECT_EQ(outbox.Changes().at(0).owner, "u1") << early << " was made before any login";
        outbox.Queue("exp", 40);
        outbox.SetOwner("u2");
        // The queue belongs to the owner of the moment. u1's 40 is put away by the switch and not
        // mixed with u2's 7.
        EXPECT_TRUE(Queued(outbox).empty());
        outbox.Add("C2S_update_credit", kCredit);
        outbox.Queue("exp", 7);
    }
    Outbox reopened(file);
    ASSERT_EQ(reopened.Changes().size(), 2u);
    EXPECT_EQ(reopened.Changes()[0].owner, "u1");
    EXPECT_EQ(reopened.Changes()[1].owner, "u2");
    // After the reopening u2 is the owner, as it was last set. u1's change is in the list but is
    // not one that may leave now.
    EXPECT_FALSE(reopened.IsOwners(reopened.Changes()[0]));
    reopened.SetOwner("u1");
    EXPECT_EQ(Queued(reopened), Json::Object({{"exp", 40}}));
    reopened.SetOwner("u2");
    EXPECT_EQ(Queued(reopened), Json::Object({{"exp", 7}}));
    // A check-in's id is its place in its account's series, so two accounts may both have one.
    reopened.SetOwner("u1");
    reopened.Reserve("C2S_update_credit", kCredit, "check-in-3", "check-in");
    reopened.SetOwner("u2");
    const Outbox::Change& own = reopened.Reserve("C2S_update_credit", Json::Object{{"change", 2}}, "check-in-3");
    EXPECT_EQ(own.owner, "u2");
    // The id exists twice at this point; the lookup takes the current owner's first, so u1's
    // reservation remains untouched.
    ASSERT_TRUE(reopened.Unreserve("check-in-3", "C2S_update_credit"));
    EXPECT_EQ(reopened.Changes().back().owner, "u2");
    EXPECT_FALSE(reopened.Find("check-in-3")->isReserved);
    EXPECT_TRUE(reopened.Remove("check-in-3"));
    EXPECT_EQ(reopened.Find("check-in-3")->owner, "u1") << "still waits for its own account";

    // Bounded: past the limit the oldest of other accounts go, never the owner's.
    reopened.Hold();
    for (size_t i = 0; i < Outbox::kOtherAccountsChangesKept; ++i) reopened.Add("C2S_update_credit", kCredit);
    reopened.Release();
    reopened.SetOwner("u3");
    // Before the switch there are u1's first change, u2's first change, u1's check-in-3 and the
    // ones just added, three over the limit. The two with a place stay as closings and the
    // check-in goes, which leaves the limit plus two.
    ASSERT_EQ(reopened.Changes().size(), Outbox::kOtherAccountsChangesKept + 2);
    EXPECT_EQ(reopened.Find("check-in-3"), nullptr) << "the oldest went first, and an id of no place is gone";
    for (const auto& [at, owner] : {std::pair(0, "u1"), std::pair(1, "u2")}) {
        EXPECT_TRUE(Outbox::IsClosing(reopened.Changes()[at])) << "its place closes at its account's next login";
        EXPECT_EQ(reopened.Changes()[at].owner, owner);
    }
    // The oldest change within the limit keeps its data.
    EXPECT_FALSE(Outbox::IsClosing(reopened.Changes()[2]));
}

TEST(OutboxFile, ReadsTheFormerFormats) {
    TempFolder folder;
    const std::filesystem::path file = folder / "box.json";
    constexpr const char* kOldStream = "0123456789abcdef0123456789abcdef";
    // Covers what earlier files may hold: changes without an owner of their own, a reservation
    // without an id in its data, a change whose data has another id than the entry, and the record
    // keys of other accounts in the same file.
    std::string text = R"({"owner":"u1","device":"0123456789abcdef","next":3,"changes":[
        {"id":"0123456789abcdef-2","type":"C2S_update_credit","data":{"change":5,"id":"0123456789abcdef-2"},"sends":1},
        {"id":"check-in-3","type":"C2S_update_credit","data":{"change":9,"id":"check-in-3"},"reserved":true,
         "awaits":"check-in"},
        {"id":"OLD-r1","type":"C2S_update_credit","data":{"change":11},"reserved":true,"owner":"u1"},
        {"id":"OLD-4","type":"C2S_update_credit","data":{"change":2,"id":"OLD-7"},"owner":"u1"},
        {"id":"OLD-5","type":"C2S_update_credit","data":{"change":3,"id":"OLD-5"},"owner":"u2"}],
        "record":{"exp":40},"others":{"u2":{"exp":8}}})";
    // Puts the stream in place of each OLD. The loop ends because the stream has no such letters.
    for (size_t at = text.find("OLD"); at != std::string::npos; at = text.find("OLD")) text.replace(at, 3, kOldStream);
    WriteFileAtomic(file, text);
    std::string given;
    {
        Outbox outbox(file);
        EXPECT_EQ(outbox.Owner(), "u1");
        ASSERT_EQ(outbox.Changes().size(), 5u);
        EXPECT_EQ(outbox.Changes()[0].id, "0123456789abcdef-2") << "a change of an earlier run keeps its id";
        EXPECT_EQ(outbox.Changes()[0].owner, "u1");
        EXPECT_EQ(outbox.Changes()[1].awaits, "check-in");
        given = outbox.Changes()[2].id;
        const std::string next = outbox.Add("C2S_update_credit", kCredit).id;
        EXPECT_EQ(Stream(given), Stream(next)) << "a reservation of the previous version gets an id of this run";
        EXPECT_NE(Stream(given), kOldStream);
        // The entry says 4 and its data 7. The data is what the server saw, so 7 is the id that an
        // answer will name.
        EXPECT_EQ(outbox.Changes()[3].id, std::string(kOldStream) + "-7") << "renumbered: known by what it leaves with";
        EXPECT_EQ(outbox.Changes()[4].owner, "u2");
        EXPECT_EQ(Queued(outbox), Json::Object({{"exp", 40}}));
    }
    const Outbox reopened(file);
    ASSERT_NE(reopened.Find(given), nullptr) << "written with its id, before anything was sent";
    EXPECT_EQ(reopened.Find(given)->data["id"], given);
    // The five that were read and the one added; the reservation's new id was saved too, or the
    // second opening would draw yet another for it.
    EXPECT_EQ(reopened.Changes().size(), 6u);
    EXPECT_EQ(Json::Parse(ReadFile(file))["changes"].Size(), 5u) << "the other account's change is in the other file";
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        files.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(files, testing::UnorderedElementsAre("box.json", "box.others.json")) << "nothing set aside";
}

// At a login, of each key's pending writes (batches, marks and the queued one, each based on the one before) those that
// continue the server's version stay; the rest were stored or are stale. The value shown is the latest that stays, or
// else the server's.
TEST(OutboxFile, ALoginKeepsTheWritesThatContinueTheServersVersion) {
    TempFolder folder;
    const std::filesystem::path file = folder / "box.json";
    std::string batch, change;
    {
        Outbox outbox(file);
        outbox.SetOwner("u1");
        outbox.Queue("exp", 1);
        batch = outbox.MakeBatch()->id;
        change = outbox.Add("C2S_update_credit", kCredit).id;
        outbox.Queue("exp", 2);
        outbox.Mark(change, {"exp"});
        outbox.Queue("exp", 3);
        // The queued 3 is the only thing left to send, and it may not pass the batch and the mark
        // before it.
        EXPECT_EQ(outbox.MakeBatch(), nullptr) << "held back by the unanswered writes";
        EXPECT_EQ(Outbox::MarksOf(*outbox.Find(change))["exp"]["base"], batch);
        EXPECT_EQ(outbox.Writes().queued.at("exp").base, change);
        EXPECT_TRUE(outbox.IsBlocked(*outbox.Find(change)));
    }
    // The starting point of all cases, a chain of three writes: the batch's 1, the change's 2 and
    // the queued 3.
    const std::string sound = ReadFile(file);
    const struct {
        const char* server;
        std::string version;
        // What exp shows after the login. The server's own value is 9, so any 3 here comes from
        // the queued write that stayed.
        Json shown;
        bool keepsBatch;
        bool keepsQueued;
    } cases[] = {
        {"has none of them", "", 3, true, true},
        {"stored the batch", batch, 3, false, true},
        {"stored the change's mark", change, 3, false, true},
        {"holds a newer write of another", "elsewhere", 9, false, false},
    };
    // Where the version is found in the chain, the writes up to it are done and the later ones
    // stay. The empty version is where the chain began, so all stay; "elsewhere" is nowhere in it,
    // so none does.
    for (const auto& [server, version, shown, keepsBatch, keepsQueued] : cases) {
        SCOPED_TRACE(server);
        WriteFileAtomic(file, sound);
        Outbox outbox(file);
        const std::map<std::string, std::string> versions{{"exp", version}};
        const Json::Object values = outbox.Reconcile(Json::Object{{"exp", 9}}, versions);
        // A missing key becomes null, so that it fails the comparison and does not end the test
        // with a bad access.
        EXPECT_EQ(values.Find("exp") ? *values.Find("exp") : Json(), shown);
        EXPECT_EQ(outbox.FindBatch(batch) != nullptr, keepsBatch);
        EXPECT_EQ(outbox.Writes().queued.contains("exp"), keepsQueued);
        EXPECT_NE(outbox.Find(change), nullptr) << "a change leaves only by its answer";
        // While the queued write stays, it is based on the change's mark. Once it is stale, the
        // next write has to start from the server's version.
        EXPECT_EQ(outbox.KnownVersion("exp"), keepsQueued ? change : "elsewhere") << "what the next write is based on";
    }
}

TEST(OutboxFile, ADamagedFileIsSetAsideAndWhatCanBeReadIsKept) {
    std::string sound;
    {
        TempFolder folder;
        Outbox outbox(folder / "box.json");
        outbox.SetOwner("u1");
        for (int i = 0; i < 3; ++i) outbox.Add("C2S_update_credit", Json::Object{{"change", i + 1}});
        sound = ReadFile(folder / "box.json");
    }
    // The sound file with one entry more before its own.
    const auto withEntry = [&](const std::string& entry) {
        // Cuts the sound file behind the bracket of its list, so that the new entry stands first
        // and the three sound ones follow it.
        return R"({"owner":"u1","changes":[)" + entry + "," + sound.substr(sound.find("[{") + 1);
    };
    const auto withRequest = [&](const std::string& type, const std::string& data) {
        // "x-1" has no place, so a bad entry under it leaves nothing behind; with a place it would
        // come back as a closing and raise the count.
        return withEntry(R"({"id":"x-1","type":")" + type + R"(","data":)" + data + "}");
    };
    // The cut falls inside the word "change" of the second entry, which leaves one whole change.
    // The entries of a wrong shape each cost only themselves, so the three others stay.
    const struct {
        const char* damage;
        std::string bytes;
        size_t kept;
    } damages[] = {
        {"empty", "", 0},
        {"garbled", "\x01\xffnot json", 0},
        {"cut short in the second change", sound.substr(0, sound.find("\"change\":2") + 5), 1},
        {"one entry of another shape", withEntry(R"({"id":7})"), 3},
        {"a change as text", withRequest("C2S_update_credit", R"({"change":"120","from":"a"})"), 3},
        {"a change of diamonds as a fraction", withRequest("C2S_update_credit", R"({"change":1.5})"), 3},
        {"a source as a number", withRequest("C2S_update_credit", R"({"change":1,"from":5})"), 3},
        {"a change of coin as text", withRequest("C2S_update_spec_coin", R"({"type":"PP","change":"0.5"})"), 3},
        {"no change request", withRequest("C2S_update_usd", R"({"change":1})"), 3},
        {"no object", "[1,2]", 0},
    };
    for (const auto& [damage, bytes, kept] : damages) {
        SCOPED_TRACE(damage);
        TempFolder folder;
        const std::filesystem::path file = folder / "box.json";
        WriteFileAtomic(file, bytes);
        Outbox outbox(file);
        // A bad entry comes first in the list, so finding all the others also shows that reading
        // goes on past it.
        ASSERT_EQ(outbox.Changes().size(), kept);
        if (kept > 0) {
            EXPECT_EQ(outbox.Owner(), "u1");
            EXPECT_EQ(outbox.Changes()[0].data["change"], 1);
        }
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            if (entry.path() != file) aside.push_back(entry.path());
        }
        // Exactly one other file: the damaged one under its new name, with its bytes unchanged and
        // readable by the owner alone.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_THAT(aside[0].filename().string(), testing::StartsWith("box.json.damaged-"));
        EXPECT_EQ(ReadFile(aside[0]), bytes) << "kept as it was";
        EXPECT_EQ(std::filesystem::status(aside[0]).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        // Opening it once more reads the file written in place of the damaged one, so the rescue
        // does not depend on the old bytes.
        EXPECT_EQ(Outbox(file).Changes().size(), kept) << "the new file is sound";
    }
}

// Beside its changes, a damaged file keeps each batch and each queued key that reads.
TEST(OutboxFile, ADamagedFileKeepsWhatReadsOfItsRecord) {
    std::string sound;
    {
        TempFolder folder;
        Outbox outbox(folder / "box.json");
        outbox.SetOwner("u1");
        outbox.Add("C2S_update_credit", kCredit);
        // exp gets its own batch because it is the only key queued when MakeBatch runs; level gets
        // the second. coin and the second exp then stay in the queue.
        outbox.Queue("exp", 1);
        outbox.MakeBatch();
        outbox.Queue("level", 2);
        outbox.MakeBatch();
        outbox.Queue("coin", 4);
        outbox.Queue("exp", 3);
        sound = ReadFile(folder / "box.json");
    }
    const auto garbled = [&](const std::string& at) {
        std::string bytes = sound;
        // Overwrites the last character of the text searched for, so a search for "value":1 spoils
        // the digit and leaves the length as it was.
        bytes[bytes.find(at) + at.size() - 1] = '\x01';
        return bytes;
    };
    // The batches stand before the queue in the file. A cut in the second batch therefore loses
    // the whole queue, while a spoilt byte in the first costs only that batch.
    const struct {
        const char* damage;
        std::string bytes;
        std::vector<std::string> batches;  // their keys
        std::vector<std::string> queued;
    } damages[] = {
        {"cut short in the second queued key",
         sound.substr(0, sound.find(R"("key":"exp")", sound.find("queued"))),
         {"exp", "level"},
         {"coin"}},
        {"a garbled byte in the first batch", garbled(R"("value":1)"), {"level"}, {"coin", "exp"}},
        {"cut short in the second batch", sound.substr(0, sound.find(R"("value":2)")), {"exp"}, {}},
    };
    for (const auto& [damage, bytes, batches, queued] : damages) {
        SCOPED_TRACE(damage);
        TempFolder folder;
        WriteFileAtomic(folder / "box.json", bytes);
        const Outbox outbox(folder / "box.json");
        EXPECT_EQ(outbox.Changes().size(), 1u);
        std::vector<std::string> keptBatches, keptQueued;
        for (const Outbox::Batch& batch : outbox.Writes().batches) {
            for (const auto& [key, write] : batch.writes) keptBatches.push_back(key);
        }
        // Queued keys are collected apart from the batches, since exp may be in both and each can
        // be lost without the other.
        for (const auto& [key, write] : outbox.Writes().queued) keptQueued.push_back(key);
        EXPECT_EQ(keptBatches, batches);
        EXPECT_EQ(keptQueued, queued);
    }
}

// The other accounts' changes and record keys wait in a file of their own, which the owner's writes leave alone. A
// switch of owner writes both files, the other first: a kill between its writes leaves each change in one at least,
// and the load takes it once.
TEST(OutboxFile, OtherAccountsWaitInAFileOfTheirOwnWhichASwitchKilledHalfWayKeepsWhole) {
    TempFolder folder;
    const std::filesystem::path file = folder / "box.json";
    const std::filesystem::path others = folder / "box.others.json";
    std::string a, b, ownersBefore, othersBefore, othersBetween, ownersAfter, othersAfter;
    {
        Outbox outbox(file);
        outbox.SetOwner("u2");
        b = outbox.Add("C2S_update_credit", kCredit).id;
        outbox.Queue("exp", 7);
        outbox.SetOwner("u1");
        a = outbox.Add("C2S_update_credit", kCredit).id;
        outbox.Queue("exp", 40);
        ownersBefore = ReadFile(file);
        othersBefore = ReadFile(others);
        // An add, a remove and a queued key all change the owner's file, which gives the other
        // file every chance to be rewritten by mistake.
        outbox.Remove(outbox.Add("C2S_update_credit", kCredit).id);
        outbox.Queue("exp", 41);
        outbox.Flush();
        EXPECT_EQ(ReadFile(others), othersBefore) << "the owner's writes leave it alone";
        ownersBefore = ReadFile(file);
        // The owner's file cannot be written: the switch stops where a kill would stop it.
        std::filesystem::create_directory(folder / "box.json.part");
        outbox.SetOwner("u2");
        EXPECT_EQ(ReadFile(file), ownersBefore);
        // The state between the two writes: the other file already has u1's part, while the
        // owner's file still has it too.
        othersBetween = ReadFile(others);
        std::filesystem::remove(folder / "box.json.part");
        // With the draft possible again the switch is completed, and both files are read in their
        // final state.
        outbox.Flush();
        ownersAfter = ReadFile(file);
        othersAfter = ReadFile(others);
    }
    const Json::Object kU1({{"exp", 41}});
    const Json::Object kU2({{"exp", 7}});

    // Four pairs of files, one for each point at which the game could have been ended. The owner
    // is the one that the owner's file names, and the record must be that account's latest.
    const struct {
        const char* moment;
        std::string owners;
        std::string others;
        const char* owner;
        Json::Object record;
    } moments[] = {
        {"before the switch", ownersBefore, othersBefore, "u1", kU1},
        {"the other file written", ownersBefore, othersBetween, "u1", kU1},
        {"the owner's file written", ownersAfter, othersBetween, "u2", kU2},
        {"after the switch", ownersAfter, othersAfter, "u2", kU2},
    };
    for (const auto& [moment, ownersFile, othersFile, owner, record] : moments) {
        SCOPED_TRACE(moment);
        WriteFileAtomic(file, ownersFile);
        WriteFileAtomic(others, othersFile);
        {
            Outbox outbox(file);
            EXPECT_EQ(outbox.Owner(), owner);
            EXPECT_EQ(Queued(outbox), record);
            std::vector<std::pair<std::string, std::string>> kept;
            for (const Outbox::Change& change : outbox.Changes()) kept.emplace_back(change.owner, change.id);
            // In the two middle moments a change may be in both files; the account and id together
            // must still appear only once.
            EXPECT_THAT(kept, testing::UnorderedElementsAre(std::pair("u1", a), std::pair("u2", b)));
            const bool isU1 = std::string(owner) == "u1";
            // Switching to the other account shows that its keys were kept as well, and makes both
            // files be written once more.
            outbox.SetOwner(isU1 ? "u2" : "u1");
            EXPECT_EQ(Queued(outbox), isU1 ? kU2 : kU1);
        }
        // Counted over both files: a total of three would mean that the switch had saved a copy
        // twice.
        EXPECT_EQ(Json::Parse(ReadFile(file))["changes"].Size() + Json::Parse(ReadFile(others))["changes"].Size(), 2u)
            << "each once again";
    }
}

// A place that will never be sent is closed by a credit change of nothing under its id, on the account that it was made
// for: a reservation given up, a change set aside as damaged, one past the other accounts' bound. Ids of other forms
// have no place, and go.
TEST(OutboxFile, APlaceThatWillNeverBeSentIsClosedOnItsOwnAccount) {
    // A closing must be free to leave, belong to the account expected and have exactly this data:
    // a change of 0 under the old id, with nothing of the original left.
    const auto isClosing = [](const Outbox::Change* change, const std::string& owner) {
        return change && Outbox::IsClosing(*change) && change->owner == owner && !change->isReserved &&
               change->data ==
                   Json::Parse(R"({"change":0,"from":"closed place","conf_pos":null,"id":")" + change->id + R"("})");
    };
    TempFolder folder;
    const std::filesystem::path file = folder / "box.json";
    std::string given, kept, damaged, copied;
    {
        Outbox outbox(file);
        outbox.SetOwner("u1");
        // Reserved as another type of change on purpose; Close must turn it into a credit change
        // like any other closing.
        given = outbox.Reserve("C2S_update_spec_coin", Json::Object{{"type", "PP"}, {"change", 2}}, {}, "x").id;
        outbox.Reserve("C2S_update_credit", kCredit, "check-in-2", "check-in");
        damaged = outbox.Add("C2S_update_credit", kCredit).id;
        copied = outbox.Add("C2S_update_credit", kCredit).id;
        kept = outbox.Add("C2S_update_credit", kCredit).id;
        EXPECT_TRUE(outbox.Close(given));
        EXPECT_TRUE(isClosing(outbox.Find(given), "u1"));
        EXPECT_FALSE(outbox.Close("check-in-2")) << "no place";
        EXPECT_EQ(outbox.Find("check-in-2"), nullptr);
        // A second Outbox on the same file sees only what has been written, so this shows that the
        // closing was saved without a Flush.
        EXPECT_TRUE(isClosing(Outbox(file).Find(given), "u1")) << "on the disk already";
    }
    // Two entries damaged in the owner's file; one of them reads whole in the other file, as a killed switch leaves it.
    Json owners = Json::Parse(ReadFile(file));
    // The copy is taken before the entries are spoilt below, so it stays whole. The list is now
    // given, damaged, copied and kept, as the check-in left it, which makes index 2 the copied
    // one.
    Json others = Json::Object{{"changes", Json::Array{owners["changes"][2]}}, {"records", Json::Object{}}};
    others["changes"][0]["owner"] = "u1";
    // Text in place of a number makes an entry unreadable, although its id can still be read and
    // its place closed.
    owners["changes"][1]["data"]["change"] = "1";
    owners["changes"][2]["data"]["change"] = "1";
    WriteFileAtomic(file, owners.Dump());
    WriteFileAtomic(folder / "box.others.json", others.Dump());
    {
        Outbox outbox(file);
        EXPECT_TRUE(isClosing(outbox.Find(damaged), "u1"));
        ASSERT_NE(outbox.Find(copied), nullptr);
        // The same id is bad in one file and whole in the other. The whole one wins, because a
        // closing would cost the player the change.
        EXPECT_EQ(outbox.Find(copied)->data["change"], 1) << "the copy that reads";
        EXPECT_EQ(outbox.Find(kept)->data["change"], 1);
        // Given and damaged as closings, copied and kept as they were; nothing is doubled by the
        // second file.
        EXPECT_EQ(outbox.Changes().size(), 4u);

        // Past the bound, u1's oldest give way to closings, which wait for u1's own login.
        outbox.Remove(damaged);
        outbox.Remove(given);
        // Hold puts off the writes until Release, so the many changes of the loop are written
        // together.
        outbox.Hold();
        for (size_t i = 0; i < Outbox::kOtherAccountsChangesKept; ++i) outbox.Add("C2S_update_credit", kCredit);
        outbox.Release();
        // Makes u1 another account, with two changes over the limit after the two closings were
        // removed. The two oldest, copied and kept, become closings.
        outbox.SetOwner("u2");
        EXPECT_TRUE(isClosing(outbox.Find(copied), "u1"));
        EXPECT_TRUE(isClosing(outbox.Find(kept), "u1"));
        // The closings do not count towards the limit, so they come on top of it.
        EXPECT_EQ(outbox.Changes().size(), Outbox::kOtherAccountsChangesKept + 2);
        EXPECT_EQ(outbox.PendingCreditSpends(), 0);
    }
    Outbox reopened(file);
    EXPECT_TRUE(isClosing(reopened.Find(kept), "u1"));
}

// A full disk: the write fails as it would when the draft cannot be made.
TEST(OutboxFile, AWriteThatFailsIsSaidAndTriedAgainUntilItHolds) {
    TempFolder folder;
    const std::filesystem::path file = folder / "box.json";
    Outbox outbox(file);
    outbox.SetOwner("u1");
    // A directory where the draft goes fails the write as reliably as a full disk, and can be
    // taken away again.
    std::filesystem::create_directory(folder / "box.json.part");
    const std::string id = outbox.Add("C2S_update_credit", kCredit).id;
    EXPECT_TRUE(outbox.WriteFailed());
    // A failed write must not cost the change: it stays in memory and can be sent in this run,
    // while WriteFailed tells the caller that it is not on the disk yet.
    EXPECT_EQ(outbox.Changes().size(), 1u) << "still leaves from memory";
    outbox.Flush();
    EXPECT_TRUE(outbox.WriteFailed());
    std::filesystem::remove(folder / "box.json.part");
    outbox.Flush();
    EXPECT_FALSE(outbox.WriteFailed());
    // Read through a fresh Outbox, which knows nothing of the first one's memory, so the change
    // must really be in the file.
    ASSERT_EQ(Outbox(file).Changes().size(), 1u);
    EXPECT_EQ(Outbox(file).Changes()[0].id, id);
}

}  // namespace
}  // namespace tarvexo
