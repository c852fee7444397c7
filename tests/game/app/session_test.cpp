/*
 * Drives the session singletons of a started game through server replies, host callbacks and
 * stored preferences, and checks the balance, task counts, messages and requests that follow.
 * Server replies are merged into InfoModel, which announces changes, while diamonds, spin counts
 * and task progress are kept in Prefs. Some effects are applied a moment later, so tests wait
 * before they read a balance or the requests sent. A test first sets the stored values that its
 * expected numbers depend on.
 */
#include "framework/core/event/main_thread_dispatcher.h"
#include "framework/core/event/red_dot.h"
#include "framework/core/timer/date_time_mgr.h"
#include "framework/core/util/prefs_util.h"
#include "framework/platform/channel/channel_msg.h"
#include "framework/platform/channel/firebase_user_info.h"
#include "game/app/app_fixture.h"
#include "game/app/login/login_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/red_dot_msg.h"
#include "game/app/session/check_in_global.h"
#include "game/app/session/common_global.h"
#include "game/app/session/feature_links.h"
#include "game/app/session/info_model.h"
#include "game/app/session/statistic_ctrl.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/session/task_achievement_global.h"
#include "game/app/session/user_session_ctrl.h"
#include "game/app/tables/activity_tables.h"
#include "game/app/tables/board_tables.h"
#include "game/app/tables/common_tables.h"
#include "runtime/engine/settings.h"
#include "runtime/engine/time.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Session : public AppFixture {
protected:
    void SetUp() override { Start(); }
};

TEST_F(Session, InfoOnlyOverwritesWhatTheServerSent) {
    InfoModel& info = InfoModel::Instance();
    MessageLog heard(CtrlDispatcher::Instance(), {CtrlMsg::Module_GiftSwitchChange, CtrlMsg::Info_Inited});
    // The IDP of the first reply survives the second, which lacks it, and the third is ignored
    // because it comes back as BUSY. The gift switch has not moved, so no message is raised.
    Receive("S2C_info", R"({"basic":{"IDP":0.5}})");
    Receive("S2C_info", R"({"basic":{}})");
    Receive("S2C_info", R"({"basic":{"gifts_switch":false}})", "BUSY");
    EXPECT_TRUE(info.GiftSwitch());
    EXPECT_EQ(info.basic()->IDP, 0.5);
    EXPECT_THAT(heard.ids, IsEmpty());

    Receive("S2C_info", R"({"basic":{"gifts_switch":false}})");
    // The switch is already off, so this repeat adds no second change message, while the invite
    // count beside it still becomes the life progress of its task.
    Receive("S2C_info", R"({"basic":{"gifts_switch":false},"invite":{"count":3}})");
    EXPECT_THAT(heard.ids, ElementsAre(CtrlMsg::Module_GiftSwitchChange));
    EXPECT_FALSE(CommonGlobal::Instance().GiftSwitch());
    EXPECT_EQ(Prefs().Life()[TaskKey::Invite_N_Friends], 3);
}

TEST_F(Session, HostCallbacksUpdatePersonalDataAndTasks) {
    ChannelDispatcher& host = ChannelDispatcher::Instance();
    ForgetTraffic();
    FirebaseUserInfo user;
    user.nick = "Ignored";
    user.email = "me@example.org";
    // Neither callback is used: this user lacks isSuccess, and the mobile number after it is
    // empty.
    host.Dispatch(ChannelMsg::OnLoginBindToken, user);
    host.Dispatch(ChannelRawMsg::OnAccountKitMobile, "");
    Wait(0.1);
    EXPECT_THAT(Sent("C2S_set_personal"), IsEmpty());

    user.isSuccess = true;
    host.Dispatch(ChannelMsg::OnLoginBindToken, user);
    host.Dispatch(ChannelRawMsg::OnAccountKitMobile, "555");
    host.Dispatch(ChannelRawMsg::ShareSuccess, true);
    Wait(0.1);
    // Each of the two callbacks sends the personal data, and the second request, at index 1,
    // carries the email from the first along with the mobile number. The nick is not taken from
    // the login.
    const Json sent = Sent("C2S_set_personal").at(1);
    EXPECT_EQ(sent["email"], "me@example.org");
    EXPECT_EQ(sent["mobile"], "555");
    EXPECT_EQ(sent["nick"], "");
    EXPECT_EQ(Prefs().Daily()[TaskKey::Have_N_share], 1);
}

TEST_F(Session, StatisticsGoToTheHostOrWaitForTheServer) {
    ForgetTraffic();
    StatisticCtrl::Instance().PayPal_click();
    EXPECT_THAT(HostCalls("logUserEvent"), ElementsAre(Json::Parse(R"(["PayPal_click",1])")));

    // With the SDK off, events go to the server and are held while it cannot be reached. The wait
    // gives them time to be stored, so they outlive the restart. The three taps are merged into
    // one entry with times 3, and the stored copy is removed once sent.
    UserSessionCtrl::IsUseSdk = false;
    Program().SetNetworkAvailable(false);
    for (int i = 0; i < 3; ++i) UserSessionCtrl::Instance().StatisticEvent("tap");
    Wait(3);
    RestartApplication();
    EXPECT_TRUE(PrefsUtil::HasKey("UserSessionCtrl_events"));
    Program().SetNetworkAvailable(true);
    Start();
    EXPECT_EQ(Sent("C2S_user_event").at(0)["events"].Dump(), R"([{"e":"tap","times":3}])");
    EXPECT_FALSE(PrefsUtil::HasKey("UserSessionCtrl_events"));
}

TEST_F(Session, ASpendNeedsMoreThanItsCostAndAServerToTell) {
    const BaseVO& cell = AppCommonVOModel::Instance().RequireVO(3);
    const auto spend = [&](int cost) {
        return TarvexGlobal::Instance().RaiseDiamondForAlone(-cost, cell, "staticValue");
    };
    EXPECT_FALSE(TarvexGlobal::Instance().RaiseDiamondForAlone(100, cell, "staticValue"));
    Wait(0.1);
    const int balance = Prefs().credit;
    // The cost must be below the balance, not equal to it. Spending balance - 50 goes through and
    // leaves 50, from which even 10 is refused once the network is gone.
    EXPECT_FALSE(spend(balance));
    EXPECT_TRUE(spend(balance - 50));
    Wait(0.1);
    EXPECT_EQ(Prefs().credit, 50);

    Program().SetNetworkAvailable(false);
    EXPECT_FALSE(spend(10));
    EXPECT_FALSE(CommonGlobal::Instance().RaiseDiamondForAlone(-10, cell, "staticValue"));
}

TEST_F(Session, ASpinCostsMoreEachTimeUpToTheLastPrice) {
    const auto& prices = PropConsumeVOModel::Instance();
    const int last = static_cast<int>(prices.GetList().size());
    // The count starts one step before the end, so the purchases cost price last - 1 and then
    // price last twice, since the count stops there. The balance is set to that sum plus 1,
    // because a spend needs more than its cost: the third spin leaves 1, and the fourth is
    // refused.
    const int cost = std::abs(prices.RequireVO(last - 1).spin) + 2 * std::abs(prices.RequireVO(last).spin);
    Prefs().SetSpinConsumeCount(last - 1);
    Prefs().SaveCredit(cost + 1 - Prefs().credit, prices.RequireVO(1), "spin");
    Wait(0.1);
    EXPECT_FALSE(TarvexGlobal::Instance().RaiseDiamond(1)) << "only a spin can be bought";
    for (const bool affordable : {true, true, true, false}) {
        EXPECT_EQ(TarvexGlobal::Instance().RaiseDiamond(2), affordable);
        Wait(0.1);
    }
    EXPECT_EQ(Prefs().credit, 1);
    EXPECT_EQ(Prefs().SpinConsumeCount(), last);
}

TEST_F(Session, ACongratulationEndsInAnInterstitialOnlyWhereTheServerAllowsThem) {
    int countdowns = 0;
    FeatureLinks::startInterstitialCountdown = {this, [&] { ++countdowns; }};
    // The count of countdowns is not reset between rounds, so the order matters: 0 must leave it
    // at 0, and 100 must then raise it to 1.
    for (const double allowed : {0, 100}) {
        InfoModel::Instance().EditBasic().IDP = allowed;
        CommonGlobal::Instance().ShowInterstitialCongratulateView(CommonGlobal::kDiamondPicture, 5, "{0}");
        Tap("CommonCongratulationUI/btn_get");
        WaitForClosed("CommonCongratulationUI");
        EXPECT_EQ(countdowns, allowed == 0 ? 0 : 1);
    }
}

TEST_F(Session, TheRedeemOfferAndTheOfflineIncomeHaveThresholds) {
    CommonGlobal& common = CommonGlobal::Instance();
    LoginModel::Instance().loginData->gifts_credit_exchange_rate = 100;
    // At an exchange rate of 100 the offer moves in steps, not in proportion: 1 below 5000
    // diamonds, 5000 / 100 = 50 up to 9999, then 10000 / 100 = 100.
    for (const auto& [diamonds, offer] : {std::pair{0, 1}, {4999, 1}, {5000, 50}, {9999, 50}, {10000, 100}}) {
        Prefs().credit = diamonds;
        EXPECT_EQ(common.RedeemUSD(), offer) << diamonds;
    }

    const auto now = static_cast<int>(DateTimeMgr::Instance().GetServerCurrTimestamp());
    // A stored time of 0 means that none was recorded, so it is not due in spite of its age.
    // Otherwise more than 300 seconds must have passed.
    for (const auto& [leftAt, due] : {std::pair{0, false}, {now - 300, false}, {now - 301, true}}) {
        Prefs().SetOffline_timestamp(leftAt);
        EXPECT_EQ(common.CanShowOffline(), due) << leftAt;
    }
}

TEST_F(Session, OnlyTheTenthVideoMakesAnActiveDay) {
    const int before = Prefs().AllActiveDays();
    for (int video = 1; video <= 11; ++video) {
        CommonGlobal::Instance().VideoAdd();
        EXPECT_EQ(Prefs().AllActiveDays() - before, video >= 10 ? 1 : 0);
    }
}

TEST_F(Session, TaskProgressIsKeptForTodayAndForLife) {
    TaskAchievementGlobal& tasks = TaskAchievementGlobal::Instance();
    Prefs().SetLife({{"sum", 10}, {"max", 9}});
    Prefs().SetDaily({});
    // Today and life are updated apart from each other: the sum gives 2 today and 10 + 2 = 12 for
    // life, while the maximum is 4 today and stays 9 for life. A maximum of 0 creates no entry,
    // and SaveTaskOffsetBest keeps the latest value, 5, over the earlier 8.
    tasks.SaveTaskOffset("sum", 2);
    tasks.RecordMaxValue("max", 4);
    tasks.RecordMaxValue("none", 0);
    tasks.SaveTaskOffsetBest("last", 8);
    tasks.SaveTaskOffsetBest("last", 5);
    EXPECT_EQ(Prefs().Daily(), (TaskProgress{{"sum", 2}, {"max", 4}, {"last", 5}}));
    EXPECT_EQ(Prefs().Life(), (TaskProgress{{"sum", 12}, {"max", 9}, {"last", 5}}));

    tasks.SaveClaimDailyTask("sum", 2, {1, 30});
    // A target already claimed is not claimed again, so the first amount, 30, stands.
    tasks.SaveClaimDailyTask("sum", 2, {1, 99});
    EXPECT_EQ(Prefs().Record().Field("claim_dailytasks").Dump(), R"({"sum":{"2":{"c":1,"get":30}}})");

    Settings::SetFloat(TaskAchievementGlobal::kTaskTimeKey, Time::Now());
    EXPECT_FALSE(tasks.TaskTime());
    Settings::SetFloat(TaskAchievementGlobal::kTaskTimeKey, Time::Now() + 1);
    EXPECT_TRUE(tasks.TaskTime()) << "stored by an earlier run";
}

TEST_F(Session, TheCheckInCycleEndsWithItsLastDay) {
    const CheckInGlobal& checkIn = CheckInGlobal::Instance();
    const auto& rows = CheckInVOModel::Instance().GetList();
    const int days = checkIn.GetCheckInAllDays();
    struct Case {
        BasicDailyCheckIn record;
        bool isOpen, isTaken;
        int today, tomorrow;
    };
    // The first number is the index of today's row and the second is nonzero once today's reward
    // is taken. A negative index counts as the first day. On the last day tomorrow's reward
    // repeats today's; once that is taken, or the index is past the end, the window stays closed
    // and both rewards are 0.
    for (const Case& c : {Case{{0, 0}, true, false, rows[0].reward, rows[1].reward},
                          Case{{std::numeric_limits<int>::min(), 0}, true, false, rows[0].reward, rows[1].reward},
                          Case{{1, 60}, true, true, rows[1].reward, rows[2].reward},
                          Case{{days - 1, 0}, true, false, rows.back().reward, rows.back().reward},
                          Case{{days - 1, 60}, false, true, 0, 0}, Case{{days, 0}, false, true, 0, 0}}) {
        SCOPED_TRACE(ToJsonText(c.record));
        InfoModel::Instance().EditBasic().daily_check_in = c.record;
        EXPECT_EQ(checkIn.IsNeedOpenUI(), c.isOpen);
        EXPECT_EQ(checkIn.TodayReceiveReward(), c.isTaken);
        EXPECT_EQ(checkIn.GetTodayReward(), c.today);
        EXPECT_EQ(checkIn.GetTomorrowReward(), c.tomorrow);
        // The red dot follows the record with a delay, hence the wait.
        Wait(1.1);
        EXPECT_EQ(RedDotDispatcher::Instance().GetRedDot(RedDotMsg::CheckInRedDot).isRed, !c.isTaken);
    }
}

TEST_F(Session, LeavingAfterNoonSchedulesTheRemindersForTomorrow) {
    // Starts are compared as seconds after midnight UTC: 36 hours and 300 seconds is 12:05 the
    // next day, and 16 hours is 16:00 the same day. Keying by type makes the order of sending
    // irrelevant.
    constexpr int kMidnight = 1772582400, kHour = 3600;
    ForgetTraffic();
    TarvexGlobal::Instance().PushMessage();
    std::map<std::string, int> starts;
    for (const Json& push : Sent("C2S_push")) starts[push["type"].AsString()] = push["start"].AsInt() - kMidnight;
    EXPECT_EQ(starts, (std::map<std::string, int>{{"checkIn_remind", 36 * kHour + 300},
                                                  {"offline_reward", 16 * kHour},
                                                  {"invite_reward", 36 * kHour + 600}}));
}

}  // namespace
}  // namespace tarvexo
