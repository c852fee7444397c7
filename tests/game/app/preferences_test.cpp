#include "framework/core/event/app_msg.h"
#include "framework/core/event/preferences_dispatcher.h"
#include "game/app/app_fixture.h"
#include "game/app/session/info_model.h"
#include "game/app/tables/common_tables.h"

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
    EXPECT_THAT(Sent("C2S_update_credit"),
                ElementsAre(Json::Parse(
                    R"({"change":25,"from":"AppCommon_2_staticValue","conf_pos":["AppCommon",2,"staticValue"]})")));
    EXPECT_EQ(Prefs().credit, before);
    Wait(0.1);
    EXPECT_EQ(Prefs().credit, before + 25);

    Receive("S2C_update_credit", R"({"credit":0})", "NOT ENOUGH");
    Receive("S2C_info", R"({"basic":{"USD":1.5}})");
    EXPECT_EQ(Prefs().credit, before + 25);
    EXPECT_EQ(Prefs().USD, 1.5);
}

}  // namespace
}  // namespace tarvexo
