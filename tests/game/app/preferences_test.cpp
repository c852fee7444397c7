#include <algorithm>
#include <set>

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
    EXPECT_THAT(sent["id"].AsString(), testing::MatchesRegex("[0-9a-f]{32}-[1-9][0-9]*"));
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

// The server answers a change whose id it applied to another request with a refusal: this one was not applied.
TEST_F(PreferenceStore, AChangeWhoseIdIsTakenLeavesAgainUnderAnotherAndIsPaidOnce) {
    const BaseVO& cell = AppCommonVOModel::Instance().RequireVO(3);
    const int before = Prefs().credit;
    Program().SetNetworkAvailable(false);
    Wait(1);
    ASSERT_TRUE(Prefs().SaveCredit(4, cell, "staticValue"));
    const std::string first = Prefs().PendingChanges().Changes().at(0).SentId();
    AllowError("Another change has this id");
    Receive("S2C_update_credit", R"({"id":")" + first + R"("})", "Another change has this id");
    ASSERT_EQ(Prefs().PendingChanges().Changes().size(), 1u) << "never taken as paid";
    const std::string second = Prefs().PendingChanges().Changes().at(0).SentId();
    EXPECT_NE(second, first);
    EXPECT_EQ(second.substr(0, 32), first.substr(0, 32)) << "a later place of the same run";

    Program().SetNetworkAvailable(true);
    WaitUntil([] { return Prefs().PendingChanges().Changes().empty(); }, "the answer");
    const std::vector<Json> sent = Sent("C2S_update_credit");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["id"], second);
    EXPECT_EQ(Prefs().credit, before + 4);
}

const Json kCredit = Json::Object{{"change", 1}};

std::string Stream(const std::string& id) {
    return id.substr(0, id.rfind('-'));
}

std::int64_t Place(const std::string& id) {
    return std::stoll(id.substr(id.rfind('-') + 1));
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
            outbox.Remove(id);
        }
        outbox.Flush();
        if (run == 0) copy = ReadFile(file);
        WriteFileAtomic(file, copy);  // as though restored from the first run's backup
    }
}

TEST(OutboxFile, PlacesFollowTheOrderInWhichChangesBecomeDue) {
    TempFolder folder;
    Outbox outbox(folder / "box.json");
    outbox.SetOwner("u1");
    const std::string a = outbox.Add("C2S_update_credit", kCredit).id;
    const std::string reserved = outbox.Reserve("C2S_update_credit", Json::Object{{"change", 2}}).id;
    const std::string checkIn = outbox.Reserve("C2S_update_credit", kCredit, "check-in-4", "check-in").id;
    const std::string b = outbox.Add("C2S_update_credit", kCredit).id;
    EXPECT_EQ(checkIn, "check-in-4");
    EXPECT_EQ(outbox.Changes()[2].SentId(), "check-in-4") << "the caller's id leaves as it stands";
    EXPECT_EQ(outbox.Changes()[1].SentId(), "") << "no place until it is due";
    EXPECT_EQ(Place(b), Place(a) + 1);

    EXPECT_FALSE(outbox.Unreserve(reserved, "C2S_update_spec_coin"));
    ASSERT_TRUE(outbox.Unreserve(reserved, "C2S_update_credit", Json::Object{{"change", 5}}));
    const Outbox::Change& released = outbox.Changes().back();
    EXPECT_EQ(released.id, reserved) << "still found by the key that its caller holds";
    EXPECT_EQ(Place(released.SentId()), Place(b) + 1);
    EXPECT_EQ(released.data["change"], 5);

    const Outbox::Change* again = outbox.Renumber(a);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, &outbox.Changes().back());
    EXPECT_EQ(Place(again->SentId()), Place(b) + 2);
    EXPECT_EQ(outbox.Renumber(a), nullptr) << "it left again under its new id";
    std::vector<std::int64_t> places;
    for (const Outbox::Change& change : outbox.Changes()) {
        if (!change.isReserved) places.push_back(Place(change.SentId()));
    }
    EXPECT_TRUE(std::ranges::is_sorted(places)) << "the order of sending";
    EXPECT_TRUE(outbox.Remove(again->SentId()));
    EXPECT_TRUE(outbox.Remove(reserved));
}

TEST(OutboxFile, EachAccountKeepsItsChangesAndRecordKeys) {
    TempFolder folder;
    const std::filesystem::path file = folder / "box.json";
    {
        Outbox outbox(file);
        const std::string early = outbox.Add("C2S_update_credit", kCredit).id;
        outbox.SetOwner("u1");
        EXPECT_EQ(outbox.Changes().at(0).owner, "u1") << early << " was made before any login";
        outbox.SetRecord({{"exp", 40}});
        outbox.SetOwner("u2");
        EXPECT_TRUE(outbox.Record().empty());
        outbox.Add("C2S_update_credit", kCredit);
        outbox.SetRecord({{"exp", 7}});
    }
    Outbox reopened(file);
    ASSERT_EQ(reopened.Changes().size(), 2u);
    EXPECT_EQ(reopened.Changes()[0].owner, "u1");
    EXPECT_EQ(reopened.Changes()[1].owner, "u2");
    EXPECT_FALSE(reopened.IsOwners(reopened.Changes()[0]));
    reopened.SetOwner("u1");
    EXPECT_EQ(reopened.Record(), Json::Object({{"exp", 40}}));
    reopened.SetOwner("u2");
    EXPECT_EQ(reopened.Record(), Json::Object({{"exp", 7}}));
    // A check-in's id is its place in its account's series, so two accounts may both have one.
    reopened.SetOwner("u1");
    reopened.Reserve("C2S_update_credit", kCredit, "check-in-3", "check-in");
    reopened.SetOwner("u2");
    const Outbox::Change& own = reopened.Reserve("C2S_update_credit", Json::Object{{"change", 2}}, "check-in-3");
    EXPECT_EQ(own.owner, "u2");
    ASSERT_TRUE(reopened.Unreserve("check-in-3", "C2S_update_credit"));
    EXPECT_EQ(reopened.Changes().back().owner, "u2");
    EXPECT_FALSE(reopened.FindChange("check-in-3")->isReserved);
    EXPECT_TRUE(reopened.Remove("check-in-3"));
    EXPECT_EQ(reopened.FindChange("check-in-3")->owner, "u1") << "still waits for its own account";

    // Bounded: past the limit the oldest of other accounts go, never the owner's.
    reopened.Hold();
    for (size_t i = 0; i < Outbox::kOtherAccountsChangesKept; ++i) reopened.Add("C2S_update_credit", kCredit);
    reopened.Release();
    reopened.SetOwner("u3");
    ASSERT_EQ(reopened.Changes().size(), Outbox::kOtherAccountsChangesKept);
    EXPECT_EQ(reopened.Changes().front().owner, "u2") << "the oldest went first";
}

TEST(OutboxFile, ReadsTheFormerFormat) {
    TempFolder folder;
    const std::filesystem::path file = folder / "box.json";
    WriteFileAtomic(file, R"({"owner":"u1","device":"0123456789abcdef","next":3,"changes":[
        {"id":"0123456789abcdef-2","type":"C2S_update_credit","data":{"change":5,"id":"0123456789abcdef-2"},"sends":1},
        {"id":"check-in-3","type":"C2S_update_credit","data":{"change":9,"id":"check-in-3"},"reserved":true,
         "awaits":"check-in"}],"record":{"exp":40}})");
    Outbox outbox(file);
    EXPECT_EQ(outbox.Owner(), "u1");
    ASSERT_EQ(outbox.Changes().size(), 2u);
    EXPECT_EQ(outbox.Changes()[0].SentId(), "0123456789abcdef-2") << "a change of an earlier run keeps its id";
    EXPECT_EQ(outbox.Changes()[0].owner, "u1");
    EXPECT_EQ(outbox.Changes()[1].awaits, "check-in");
    EXPECT_EQ(outbox.Record(), Json::Object({{"exp", 40}}));
    EXPECT_NE(Stream(outbox.Add("C2S_update_credit", kCredit).id), "0123456789abcdef");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "nothing set aside";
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
    const std::string badEntry = R"({"owner":"u1","changes":[{"id":7},)" + sound.substr(sound.find("[{") + 1);
    const struct {
        const char* damage;
        std::string bytes;
        size_t kept;
    } damages[] = {
        {"empty", "", 0},
        {"garbled", "\x01\xffnot json", 0},
        {"cut short in the second change", sound.substr(0, sound.find("\"change\":2") + 5), 1},
        {"one entry of another shape", badEntry, 3},
        {"no object", "[1,2]", 0},
    };
    for (const auto& [damage, bytes, kept] : damages) {
        SCOPED_TRACE(damage);
        TempFolder folder;
        const std::filesystem::path file = folder / "box.json";
        WriteFileAtomic(file, bytes);
        Outbox outbox(file);
        ASSERT_EQ(outbox.Changes().size(), kept);
        if (kept > 0) {
            EXPECT_EQ(outbox.Owner(), "u1");
            EXPECT_EQ(outbox.Changes()[0].data["change"], 1);
        }
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            if (entry.path() != file) aside.push_back(entry.path());
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_THAT(aside[0].filename().string(), testing::StartsWith("box.json.damaged-"));
        EXPECT_EQ(ReadFile(aside[0]), bytes) << "kept as it was";
        EXPECT_EQ(std::filesystem::status(aside[0]).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(Outbox(file).Changes().size(), kept) << "the new file is sound";
    }
}

// A full disk: the write fails as it would when the draft cannot be made.
TEST(OutboxFile, AWriteThatFailsIsSaidAndTriedAgainUntilItHolds) {
    TempFolder folder;
    const std::filesystem::path file = folder / "box.json";
    Outbox outbox(file);
    outbox.SetOwner("u1");
    std::filesystem::create_directory(folder / "box.json.part");
    const std::string id = outbox.Add("C2S_update_credit", kCredit).id;
    EXPECT_TRUE(outbox.WriteFailed());
    EXPECT_EQ(outbox.Changes().size(), 1u) << "still leaves from memory";
    outbox.Flush();
    EXPECT_TRUE(outbox.WriteFailed());
    std::filesystem::remove(folder / "box.json.part");
    outbox.Flush();
    EXPECT_FALSE(outbox.WriteFailed());
    ASSERT_EQ(Outbox(file).Changes().size(), 1u);
    EXPECT_EQ(Outbox(file).Changes()[0].id, id);
}

}  // namespace
}  // namespace tarvexo
