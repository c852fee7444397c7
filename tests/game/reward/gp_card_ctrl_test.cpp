/*
 * Checks how the gift-card controller draws, pays and counts rewards and when it refuses them, and
 * how the global controller mirrors the server's balances. The tests start the app, call the
 * controller singletons directly and then look at the messages sent, the toasts and the stored
 * preferences. A payment raises its counters at the call, but the balance follows only with the
 * server's answer, so a short Wait stands between the two. Table values are overridden before
 * Start.
 */
#include "game/reward/cashcard/gp_card_ctrl.h"

#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/outbox.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/tables/card_tables.h"
#include "game/app/tables/reward_tables.h"
#include "game/reward/cashcard/prop_limit_ctrl.h"
#include "game/reward/core/local_save.h"
#include "game/reward/core/zq_config.h"
#include "game/reward/core/zq_global_ctrl.h"
#include "game/reward/reward_game.h"
#include "runtime/engine/time.h"

namespace tarvexo {
namespace {

class CashEngine : public RewardGame {
protected:
    static GpCardCtrl& Engine() { return GpCardCtrl::Instance(); }
    // Writes the amount straight into the global controller's record, so a test can stand at any
    // balance without a payment or a raised counter.
    static void SetBalance(float dollars) { ZqGlobalCtrl::Instance().specCoin()->PP = dollars; }
};

TEST_F(CashEngine, PaymentsCiteTheirCellAndTheAnswerSetsTheBalance) {
    Start();
    Engine().NextReward();
    EXPECT_TRUE(Engine().FetchReward());
    // The balance is still 0 because no answer has come yet, while the drawn amount is already
    // spent at the call.
    EXPECT_EQ(Engine().CurReward(), 0);
    EXPECT_EQ(Engine().GetNextReward(), 0);
    EXPECT_TRUE(Engine().FetchReward(2.5f, "mainProp"));
    // Two payments leave the next reward free and the third ends that, all before the first answer
    // arrives.
    EXPECT_TRUE(Engine().IsFreeReward());
    EXPECT_TRUE(Engine().FetchReward(-1.0f));
    EXPECT_FALSE(Engine().IsFreeReward());
    Wait(0.2);

    const std::vector<Json> payments = Payments();
    ASSERT_EQ(payments.size(), 3u);
    EXPECT_EQ(payments[0]["from"], "GpCard_0_rewardRange");
    // The source goes out in lower case, and a caller's own amount cites a constant where the
    // drawn one above cites a row's range.
    EXPECT_EQ(payments[1]["from"], "mainprop");
    EXPECT_EQ(payments[1]["conf_pos"], Json::Parse(R"(["ZQGpCardConst", 2, "staticValue"])"));
    // 1.25 + 2.5 - 1 = 2.75, so the negative payment is booked like the others, but it gets no
    // toast.
    EXPECT_EQ(Engine().CurReward(), kDrawnAmount + 2.5f - 1);
    EXPECT_EQ(CountToasts("Get $1.25"), 1);
    EXPECT_EQ(CountToasts("Get $-1.00"), 0);
}

TEST_F(CashEngine, APaymentMadeOfflineIsCountedAndPaidOnceTheLinkIsBack) {
    Start();
    Network(false);
    Wait(0.2);
    Engine().NextReward();
    EXPECT_TRUE(Engine().FetchReward());
    // Both counters and the toast move without the link. Only the message to the server has to
    // wait.
    EXPECT_EQ(Engine().RewardCount(), 1);
    EXPECT_EQ(Engine().TodayRewardCount(), 1);
    EXPECT_EQ(Engine().GetNextReward(), 0);
    EXPECT_EQ(CountToasts("Get $1.25"), 1);
    EXPECT_TRUE(Payments().empty());

    Network(true);
    // An empty set of pending changes means that the server has answered, so one payment here
    // proves that the reconnect did not send it twice.
    WaitUntil([] { return PreferencesMgr::Instance().PendingChanges().Changes().empty(); }, "the answer", 60);
    ASSERT_EQ(Payments().size(), 1u);
    EXPECT_EQ(ServerBalance(), kDrawnAmount);
}

TEST_F(CashEngine, OnlyTheServersGoodAnswersAboutThisCardSetTheBalance) {
    Start();
    MessageLog news(UICtrlDispatcher::Instance(), {UICtrlMsg::UpdateUI_GiftCardUpdateCredit});
    // An answer that carries an error must change nothing, one about CASH_P must leave the card's
    // balance alone, and an info without SPEC_COIN must not be read as a balance of 0.
    Receive("S2C_update_spec_coin", R"({"type": "PP", "spec_coin": 9})", "Invalid amount");
    Receive("S2C_update_spec_coin", R"({"type": "CASH_P", "spec_coin": 8})");
    Receive("S2C_info", R"({"basic": {"IDP": 1}})");
    EXPECT_EQ(Engine().CurReward(), 0);
    EXPECT_EQ(ZqGlobalCtrl::Instance().specCoin()->CASH_P, 8);
    EXPECT_TRUE(news.ids.empty());

    // The login info sets the balance too, and the screens hear of it once, with the new amount as
    // a float.
    Receive("S2C_info", R"({"basic": {"SPEC_COIN": {"PP": 7}}})");
    ASSERT_EQ(news.payloads.size(), 1u);
    EXPECT_EQ(news.payloads[0].Get<float>(), 7);
}

TEST_F(CashEngine, TheGlobalControllerFollowsTheDiamondsAndTheLink) {
    Start();
    const ZqGlobalCtrl& global = ZqGlobalCtrl::Instance();
    Receive("S2C_update_credit", R"({"credit": 40})");
    Receive("S2C_update_credit", R"({"credit": 50})", "Invalid amount");
    // Neither the answer with an error nor the one without data may replace the 40.
    Receive("S2C_update_credit", "null");
    EXPECT_EQ(global.credit(), 40);

    EXPECT_TRUE(global.isLoginSuccess() && ZqLoginInfoCtrl::isConnected);
    Network(false);
    Wait(1);
    // Both flags must have dropped, since either one left true would fail the line.
    EXPECT_FALSE(global.isLoginSuccess() || ZqLoginInfoCtrl::isConnected);
    Network(true);
    WaitUntil([&] { return global.isLoginSuccess() && ZqLoginInfoCtrl::isConnected; }, "the relogin");
}

TEST_F(CashEngine, ThePaymentCarriesItsRaisedCountersAsItsMarks) {
    Start();
    // Lets the start-up messages go out first, so that the list below holds nothing but what the
    // payment causes.
    Wait(6);
    ForgetTraffic();
    Engine().NextReward();
    ASSERT_TRUE(Engine().FetchReward());
    Wait(0.2);
    std::vector<std::string> sent;
    Json marks;
    const Json wire = Do("wire");
    for (const Json& message : wire["messages"].AsArray()) {
        if (!message["type"].AsString().starts_with("C2S_")) continue;
        sent.push_back(message["type"].AsString());
        if (message["type"] == "C2S_update_spec_coin") marks = message["data"]["marks"];
    }
    // Exactly one message: the raised counters ride along in its marks, and none is left queued to
    // be sent by itself afterwards.
    EXPECT_THAT(sent, testing::ElementsAre("C2S_update_spec_coin"));
    EXPECT_TRUE(marks.Contains("gpCardTodayRewardCount")) << marks;
    EXPECT_TRUE(Prefs().PendingChanges().Writes().queued.empty());
}

TEST_F(CashEngine, EachLimitShutsTheGate) {
    // A certain draw takes chance out of the gate, so each refusal below comes from a limit.
    tables.SetColumn("GpCard", "probability", 100);
    tables.SetConstant("ZQGpCardConst", "rewardCD", 2);
    tables.SetConstant("ZQGpCardConst", "maxReward", 40);
    tables.SetConstant("ZQGpCardConst", "dayLimitRewardCount", 4);
    Start();
    LocalSave::SetToNow(ZqPlayerPrefsKey::zqOutputTime);
    Wait(1.9);
    EXPECT_FALSE(Engine().IsCanRewardCard());
    Wait(0.2);
    EXPECT_TRUE(Engine().IsCanRewardCard());
    // The saved time lies ahead of the current run's clock, and the gate stays shut instead of
    // taking the negative age for an expired cool-down.
    LocalSave::SetFloat(ZqPlayerPrefsKey::zqOutputTime, 5000);
    EXPECT_FALSE(Engine().IsCanRewardCard()) << "a time from an earlier, longer run is no exception";
    LocalSave::SetFloat(ZqPlayerPrefsKey::zqOutputTime, Time::Now() - 2.1f);
    EXPECT_TRUE(Engine().IsCanRewardCard());

    SetBalance(40);
    EXPECT_FALSE(Engine().IsCanRewardCard());
    SetBalance(39);
    // The maximum itself is out of reach: 39 + 0.5 stays below 40 and passes, 39 + 1 equals it and
    // is refused.
    EXPECT_TRUE(Engine().IsCanRewardCardOfCustomReward(0.5f));
    EXPECT_FALSE(Engine().IsCanRewardCardOfCustomReward(1));
    Prefs().SetGpCardTodayRewardCount(5);
    EXPECT_FALSE(Engine().IsCanRewardCard());
    // Five rewards against a limit of four leave 0 for today, not -1.
    EXPECT_EQ(Engine().TodayCanRewardCount(), 0);

    const std::vector<GpCardVO>& rows = GpCardVOModel::Instance().GetList();
    // A balance equal to a row's level still belongs to that row. Twice the last row's level finds
    // nothing to draw, and a payment of nothing is refused.
    SetBalance(rows[0].level);
    EXPECT_EQ(Engine().CurLevelConfData(), &rows[0]);
    SetBalance(rows.back().level * 2);
    EXPECT_EQ(Engine().NextReward(), 0);
    EXPECT_FALSE(Engine().FetchReward());
}

TEST_F(CashEngine, TheTenthVideoOfEachDayMakesItActiveAndOrdersCountThemAll) {
    Start();
    EXPECT_EQ(Prefs().LastLoginDays(), 1);
    EXPECT_TRUE(Prefs().TodayAddActiveDays()) << "the first day was announced";
    RedeemMainItemData pending;
    pending.status = 2;
    Prefs().SetAwsOrder({RedeemMainItemData(), pending});
    // The eleven videos of the first day pass the mark of ten, yet the count of active days stays
    // at 1.
    for (int i = 0; i < 11; ++i) Engine().VideoTime();
    EXPECT_EQ(Prefs().AllActiveDays(), 1);

    Engine().CountReward();
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::ServerNewDays);
    // A new day clears today's counter and keeps the total.
    EXPECT_EQ(Engine().TodayRewardCount(), 0);
    EXPECT_EQ(Engine().RewardCount(), 1);
    for (int i = 0; i < 10; ++i) Engine().VideoTime();
    EXPECT_EQ(Prefs().AllActiveDays(), 2);
    // The orders see every video of both days, 11 + 10 = 21, while only the one with status 2 also
    // counts them as Pending.
    EXPECT_EQ(Prefs().AwsOrder()[0].videoTime, 21);
    EXPECT_EQ(Prefs().AwsOrder()[0].Pending, 0);
    EXPECT_EQ(Prefs().AwsOrder()[1].Pending, 21);

    PropLimitCtrl::Instance().addPropUseCount();
    EXPECT_EQ(Prefs().PropUseCount(), 1);
}

TEST_F(CashEngine, TaskLinesCompareTheRecordWithTheCard) {
    Start();
    PpCardVO card;
    card.activeDays = 2;
    card.score = 900;
    card.propUseCount = 3;
    Prefs().SetMax_score(900);
    Prefs().SetAllVideo(2);
    const std::vector<PpCardTaskItemData> lines = ZqConfig::customConfig->CustomTaskListData(card);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Title, "Active <color=#FF7D00>1/2</color> Days");
    EXPECT_EQ(lines[1].Title, "Best Score Reach <color=#FF7D00>900/900</color>");
    // The third line sets the card's propUseCount against the number of all videos, here 2 of 3.
    // Reaching a goal exactly, as the score does with 900, completes its line.
    EXPECT_EQ(lines[2].Title, "<color=#FF7D00>2/3</color> Times Reward Bonus");
    EXPECT_TRUE(!lines[0].IsComplete && lines[1].IsComplete && !lines[2].IsComplete);
}

}  // namespace
}  // namespace tarvexo
