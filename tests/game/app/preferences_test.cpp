#include "framework/core/event/app_msg.h"
#include "framework/core/event/preferences_dispatcher.h"
#include "framework/net/ws_net_mgr.h"
#include "game/app/app_fixture.h"
#include "game/app/prefs/outbox.h"
#include "game/app/session/info_model.h"
#include "game/app/tables/common_tables.h"
#include "runtime/io/network.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(PlayerRecord, KeepsDefaultsForWhatIsAbsentOrNull) {
    const Preferences record = Preferences::Read(Json::Parse(
        R"({"exp":7,"level":null,"skins":null,"unknown":1,"spinCooldown":5000000000,"dailyLevelChestDict":{"3":true}})"));
    EXPECT_EQ(record.exp, 7);
    EXPECT_EQ(record.level, 1);
    EXPECT_TRUE(record.isNewPlayer);
    EXPECT_EQ(record._coin, "0");
    EXPECT_EQ(record.Field("spinCooldown").Dump(), "5000000000");
    EXPECT_EQ(record.Field("dailyLevelChestDict").Dump(), R"({"3":true})");

    const Preferences empty = Preferences::Read(Json::Parse("{}"));
    for (const char* key : {"skins", "blockEntities", "openSeverRewards", "christmasSignsList", "christmasTaskList",
                            "redeemHistoryTime", "newRedeemHistoryTime", "email", "awsEmail", "gpCardTableName"}) {
        EXPECT_TRUE(empty.Field(key).IsNull()) << key;
    }
    for (const char* key : {"redeemSuccessDays", "awsOrder", "coinTaskCount", "failOrder"}) {
        EXPECT_EQ(empty.Field(key).Dump(), "[]") << key;
    }
    EXPECT_EQ(empty.Field("date").Dump(), R"("")");
    EXPECT_EQ(Preferences::Read(Json::Parse(R"({"email":"","skins":[]})")).Field("email").Dump(), R"("")");
}

TEST(PlayerRecord, IsRefusedWholeForOneBadKey) {
    EXPECT_THAT([] { Preferences::Read(Json::Parse(R"({"level":"3"})")); },
                testing::ThrowsMessage<JsonError>(HasSubstr("level")));
    EXPECT_ANY_THROW(Preferences::Read(Json::Parse(R"({"_coin":"12x"})")));
    EXPECT_ANY_THROW(Preferences::Read(Json::Parse("[]")));
}

class PreferenceStore : public AppFixture {
protected:
    void SetUp() override {
        Start();
        Wait(1);
        Prefs().ImmediatelySendSave();
        ForgetTraffic();
    }
    std::vector<Json> Batches() { return Sent("C2S_preferences"); }
};

TEST_F(PreferenceStore, AnnouncesEachChangeAndSendsOnlyTheLatestValue) {
    std::vector<std::pair<int, int>> changes;
    const auto note = [&](const ChangeValue<int>& change) { changes.emplace_back(change.oldValue, change.newValue); };
    PreferencesDispatcher<int>::Instance().AddListener(PreferencesMsg::level, {this, note});
    for (const int level : {1, 2, 2, 3}) Prefs().SetLevel(level);
    Prefs().SetSignInDays(Prefs().SignInDays());
    Prefs().Set_Coin(BigInteger("123456789012345678901"));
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
    Prefs().RedeemHistoryTime().clear();
    Wait(6);
    EXPECT_THAT(Batches(), IsEmpty());

    Prefs().SetAwsEmail("");
    Prefs().SaveRedeemHistoryTime();
    Wait(6);
    EXPECT_THAT(Batches(), ElementsAre(Json::Parse(R"({"awsEmail":"","redeemHistoryTime":[]})")));
}

TEST_F(PreferenceStore, ABatchThatFailedLeavesWithoutAnotherWrite) {
    Program().SetNetworkAvailable(false);
    Prefs().SetExp(40);
    Wait(6);
    EXPECT_THAT(Batches(), IsEmpty());
    Program().SetNetworkAvailable(true);
    Wait(8);
    ASSERT_EQ(Batches().size(), 1u);
    EXPECT_EQ(Batches()[0]["exp"], 40);
}

TEST_F(PreferenceStore, TheBackKeyFlushes) {
    Prefs().SetExp(40);
    AppDispatcher::Instance().Dispatch(AppMsg::KeyCode_Escape);
    EXPECT_EQ(Batches().size(), 1u);
}

TEST_F(PreferenceStore, OnlyTheServerSetsABalance) {
    const int before = Prefs().credit;
    ASSERT_TRUE(Prefs().SaveCredit(25, AppCommonVOModel::Instance().RequireVO(3), "staticValue"));
    ASSERT_EQ(Sent("C2S_update_credit").size(), 1u);
    Json sent = Sent("C2S_update_credit")[0];
    EXPECT_THAT(sent["id"].AsString(), testing::MatchesRegex("[0-9a-f]{16}-[0-9]+"));
    sent.AsObject().erase("id");
    EXPECT_EQ(sent, Json::Parse(
                        R"({"change":25,"from":"AppCommon_2_staticValue","conf_pos":["AppCommon",2,"staticValue"]})"));
    EXPECT_EQ(Prefs().credit, before);
    Wait(0.1);
    EXPECT_EQ(Prefs().credit, before + 25);

    Receive("S2C_update_credit", R"({"credit":0})", "NOT ENOUGH");
    Receive("S2C_info", R"({"basic":{"USD":1.5}})");
    EXPECT_EQ(Prefs().credit, before + 25);
    EXPECT_EQ(Prefs().USD, 1.5);
}

// The link drops at the worst moments: before a gain is sent, and just after, with its answer still on the way.
TEST_F(PreferenceStore, AGainWaitsForTheLinkAndIsPaidOnceWhateverBecomesOfItsAnswer) {
    const BaseVO& cell = AppCommonVOModel::Instance().RequireVO(3);
    const int before = Prefs().credit;
    const auto outbox = [] { return Prefs().PendingChanges().Changes().size(); };
    Program().SetNetworkAvailable(false);
    Wait(1);
    ASSERT_TRUE(Prefs().SaveCredit(25, cell, "staticValue"));
    EXPECT_FALSE(Prefs().SaveCredit(-5, cell, "staticValue")) << "nothing is bought on credit";
    EXPECT_EQ(outbox(), 1u);
    EXPECT_THAT(Sent("C2S_update_credit"), IsEmpty());

    Program().SetNetworkAvailable(true);
    WaitUntil([&] { return outbox() == 0; }, "the answer");
    EXPECT_EQ(Prefs().credit, before + 25);
    ASSERT_EQ(Sent("C2S_update_credit").size(), 1u);

    ForgetTraffic();
    ASSERT_TRUE(Prefs().SaveCredit(7, cell, "staticValue"));
    Network::Settle();
    WSNetMgr::Instance().Close();  // the server has applied it, and its answer is lost with the link
    EXPECT_EQ(outbox(), 1u);
    WaitUntil([&] { return outbox() == 0; }, "the answer");
    const std::vector<Json> sent = Sent("C2S_update_credit");
    ASSERT_EQ(sent.size(), 2u) << "sent again after the login";
    EXPECT_EQ(sent[0], sent[1]);
    EXPECT_EQ(Prefs().credit, before + 32);
}

TEST_F(PreferenceStore, ARefusedChangeLeavesTheOutboxAndAnAnswerWithoutAnIdTakesNothing) {
    const BaseVO& cell = AppCommonVOModel::Instance().RequireVO(3);
    Program().SetNetworkAvailable(false);
    Wait(1);
    ASSERT_TRUE(Prefs().SaveCredit(3, cell, "staticValue"));
    const std::string id = Prefs().PendingChanges().Changes().at(0).id;
    Receive("S2C_update_credit", R"({"credit":1})");
    Receive("S2C_update_credit", R"({"id":"another"})", "Not enough diamonds");
    EXPECT_EQ(Prefs().PendingChanges().Changes().size(), 1u);
    Receive("S2C_update_credit", R"({"id":")" + id + R"("})", "Not enough diamonds");
    EXPECT_THAT(Prefs().PendingChanges().Changes(), IsEmpty());
}

// A batch has no answer: its keys stay on the device until the answer to a later change shows that the server has it.
TEST_F(PreferenceStore, ASentBatchIsKeptUntilALaterAnswerVouchesForIt) {
    Prefs().SetExp(40);
    Prefs().ImmediatelySendSave();
    ASSERT_EQ(Batches().size(), 1u);
    const auto kept = [] { return Json(Prefs().PendingChanges().Record())["exp"]; };
    EXPECT_EQ(kept(), 40);
    Wait(1);
    EXPECT_EQ(kept(), 40) << "nothing was asked since";

    ASSERT_TRUE(Prefs().SaveCredit(1, AppCommonVOModel::Instance().RequireVO(3), "staticValue"));
    WaitUntil([] { return Prefs().PendingChanges().Changes().empty(); }, "the answer");
    EXPECT_EQ(Prefs().PendingChanges().Record().size(), 0u);
}

class OutboxAtStart : public AppFixture {};

TEST_F(OutboxAtStart, WhatAnEarlierRunLeftLeavesAfterTheLoginUnlessItWasSentTooOften) {
    const auto change = [](const std::string& id, int sends) {
        return Json::Object{{"id", id},
                            {"type", "C2S_update_credit"},
                            {"data", Json::Object{{"change", 5}, {"from", "t"}, {"id", id}}},
                            {"sends", sends}};
    };
    const Json file =
        Json::Object{{"changes", Json::Array{change("old-1", PreferencesMgr::kMaxSends), change("old-2", 3)}},
                     {"record", Json::Object{{"exp", 40}, {"unknown", 1}}}};
    WriteFileAtomic(DataDir() / "Data/Outbox.json", file.Dump());
    Start();
    WaitUntil([] { return Prefs().PendingChanges().Changes().empty(); }, "the answer");
    const std::vector<Json> sent = Sent("C2S_update_credit");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["id"], "old-2");
    EXPECT_EQ(Prefs().credit, 5);
    EXPECT_EQ(Prefs().Exp(), 40);
    EXPECT_EQ(Sent("C2S_preferences").at(0)["exp"], 40);
}

TEST(OutboxFile, KeepsChangesInOrderAndTheRecordOverAReopening) {
    TempFolder folder;
    const std::filesystem::path file = folder / "box.json";
    std::string first;
    {
        Outbox outbox(file);
        outbox.SetOwner("u1");
        first = outbox.Add("C2S_update_credit", Json::Parse(R"({"change":1})")).id;
        outbox.Add("C2S_update_spec_coin", Json::Parse(R"({"change":0.5})"));
        outbox.Add("C2S_update_credit", Json::Parse(R"({"change":3})"));
        outbox.CountSend(first);
        EXPECT_TRUE(outbox.Remove(outbox.Changes()[1].id));
        EXPECT_FALSE(outbox.Remove("nothing"));
        outbox.SetRecord({{"exp", 40}});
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
    EXPECT_EQ(reopened.Record(), Json::Object({{"exp", 40}}));
    const std::string next = reopened.Add("C2S_update_credit", Json::Object{}).id;
    EXPECT_NE(next, first);
    EXPECT_NE(next, reopened.Changes()[1].id) << "ids are never reused";
    EXPECT_NE(Outbox(folder / "other.json").Add("C2S_update_credit", Json::Object{}).id.substr(0, 16),
              first.substr(0, 16))
        << "nor shared between devices";

    reopened.SetOwner("u2");
    EXPECT_THAT(Outbox(file).Changes(), IsEmpty()) << "another account's changes are not sent";
    WriteFileAtomic(file, "{\"changes\":[{\"id\":7}]}");
    EXPECT_THAT(Outbox(file).Changes(), IsEmpty());
}

}  // namespace
}  // namespace tarvexo
