// The gift-card engine and the cash-out windows against a server that misbehaves and a link that fails.
#include "framework/core/app/deployment.h"
#include "framework/core/app/module_mgr.h"
#include "framework/net/app_global.h"
#include "game/activities/five_day/five_day_ladder.h"
#include "game/app/app_fixture.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/common_global.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/card_tables.h"
#include "game/puzzle/world/game_play_world.h"
#include "game/redeem/giftcard/aws_card_ctrl.h"
#include "game/redeem/giftcard/order_book.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/cashout/daily_email.h"
#include "game/reward/cashout/offer_email.h"
#include "runtime/io/date_time.h"
#include "runtime/io/text_format.h"
#include "server/local_server.h"
#include "server/store/store.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;

constexpr const char* kEmail = "player@example.com";
constexpr int kShopCard = 2;

class GiftOrders : public AppFixture {
protected:
    // Starts with a known balance and an order that may be processed for one day and asks for five
    // videos. The table columns are edited before Start so that the program comes up with them.
    // The reward travels to the server and back, hence the wait, and ForgetTraffic then leaves
    // Sent to count only what the test itself causes.
    void StartWith(float giftCard) {
        tables.SetColumn("AzCard", "orderProcessingTime", 1);
        tables.SetColumn("AzCard", "processingVideoCount", 5);
        Start();
        Prefs().SetAwsFirstRedeem(true);
        AwsCardCtrl::Instance().AWSFetchReward(giftCard);
        Wait(0.2);
        ForgetTraffic();
    }

    // Read from the table at the moment of the call, so a test that replaces the rows gets the
    // price of the new ones.
    static float Price() { return AzCardVOModel::Instance().RequireVO(kShopCard).reward; }

    // Only the id and the code vary. Pushing the same id again is how a test delivers a code for
    // an order that is already in the book.
    void Push(int id, const std::string& code) {
        Receive("S2C_push_gift_card_info",
                Format(R"({{"id": {0}, "amount": 25, "gift_conf_id": 2, "gift_code": "{1}", "create_time": "{2}"}})",
                       id, code, "2026-03-04T12:00:00Z"));
    }

    void FillOrderForm() {
        Open("RedeemMainUI:own");
        Tap("RedeemMainUI/list_item/0/com_canRedeem/btn_redeem");
        Type("AWSEmailUI/text_input1", kEmail);
        Type("AWSEmailUI/text_input2", kEmail);
    }

    // Requests are refused, as between the loss of the link and the reconnect dialog.
    void WhileUnsendable(const std::function<void()>& act) {
        // The error has to be allowed before act runs, since the refused request reports it. The
        // login flag comes back only after act returns, so everything that is meant to be refused
        // belongs inside act.
        AllowError("Can't Send Request");
        AppGlobal::IsLoginSucceed = false;
        act();
        AppGlobal::IsLoginSucceed = true;
    }

    // A reference to the stored list, not a copy: later calls show what the program has changed
    // since.
    static std::vector<RedeemMainItemData>& Book() { return Prefs().AwsOrder(); }
};

// Each round adds 10 to the balance and the next reward is looked up by the total: 10 meets level
// 10 and gives 1, 20 meets level 20 and gives 2, and 30 is past the last level and gives 0. Ranges
// with equal ends leave nothing to chance.
TEST_F(GiftOrders, RewardsFollowTheBalanceThatTheServerReports) {
    tables.Edit("AzCardCount", [](Json& rows) {
        rows = Json::Parse(
            R"([{"id": 1, "level": 10, "rewardRange": [1, 1]}, {"id": 2, "level": 20, "rewardRange": [2, 2]}])");
    });
    StartWith(0);
    AwsCardCtrl& engine = AwsCardCtrl::Instance();
    for (const float expected : {1.0f, 2.0f, 0.0f}) {
        engine.AWSFetchReward(10);
        Wait(0.2);
        EXPECT_EQ(engine.AWSNextReward(), expected);
    }
    EXPECT_EQ(Sent("C2S_update_spec_coin").at(0)["from"], "ZQGpCardConst_2_staticValue");

    // Answers about another counter or about the other currency must leave the gift-card balance
    // at 30 and its cut at 0.
    Receive("S2C_get_counter", R"({"name": "another", "cnt": 5})");
    Receive("S2C_update_spec_coin", R"({"type": "PP", "spec_coin": 5})");
    EXPECT_EQ(engine.aws_cut, 0);
    EXPECT_EQ(CommonGlobal::Instance().AWS(), 30);
}

// The id decides whether a push makes a new order or updates one. Order 8 is pushed four times and
// stays one entry: the repeat without a code adds nothing, PLAY-B fills the gap, and PLAY-OTHER
// does not replace a code that is already there.
TEST_F(GiftOrders, PushesAreMatchedByOrderId) {
    StartWith(0);
    MessageLog log(UICtrlDispatcher::Instance(), {UICtrlMsg::OrderSuccess});
    Receive("S2C_push_gift_card_info", "null");
    EXPECT_TRUE(Book().empty());

    Push(7, "");
    Push(8, "");
    Push(8, "");
    Push(8, "PLAY-B");
    Push(8, "PLAY-OTHER");
    ASSERT_EQ(Book().size(), 2u);
    EXPECT_EQ(Book()[0].time, kTestStartTime);
    EXPECT_EQ(Book()[0].gift_code, "");
    EXPECT_EQ(Book()[1].gift_code, "PLAY-B");
    // Of all the pushes so far, the null one included, a single one raises OrderSuccess.
    EXPECT_EQ(log.ids.size(), 1u);

    // No order has the id 0, so the code goes to the one still waiting for a code. That is order
    // 7, because 8 already holds PLAY-B.
    Push(0, "PLAY-A");
    ASSERT_EQ(Book().size(), 2u);
    EXPECT_EQ(Book()[0].gift_code, "PLAY-A");
}

// The list starts watching the order while it is open. Once it has closed, a code must still
// complete the order, and nothing left over from the first visit may fail it later.
TEST_F(GiftOrders, ACodeCompletesAShownOrderAfterTheListHasClosedAndNoOldTimerUndoesIt) {
    StartWith(0);
    Push(7, "");
    SendToScreens(UICtrlMsg::AWSRedeemSuccess_Close);
    Open("RedeemMainUI:own");
    SendToScreens(UICtrlMsg::UpdateAwsUI);
    Tap("RedeemMainUI/btn_close");
    WaitForClosed("RedeemMainUI");

    // Logging begins after the list has closed, so that only messages caused by the code and the
    // later visit are counted.
    MessageLog log(UICtrlDispatcher::Instance(), {UICtrlMsg::AWSSuccess_Open, UICtrlMsg::AWSRedeemFaile_Open});
    Push(7, "PLAY-A");
    // Two days are well past the single processing day, so a timer that survived the first visit
    // would have run out by now.
    Skip(2 * kSecondsPerDay);
    Wait(2);
    Open("RedeemMainUI:own");
    Wait(2);
    // Exactly one success and no failure, although the list was opened again after the code had
    // arrived.
    EXPECT_THAT(log.ids, ElementsAre(UICtrlMsg::AWSSuccess_Open));
    ASSERT_EQ(Book().size(), 1u);
    EXPECT_EQ(Book()[0].status, OrderStatus::kSuccess);
}

TEST_F(GiftOrders, OrdersThatTimeOutFailOnceAndTheirCardsComeBack) {
    StartWith(0);
    for (const int card : {3, 2}) {
        RedeemMainItemData order = OrderBook::NewOrder(card, card * 5, false);
        // Order times are in seconds. Moving this one back two days puts it past its one
        // processing day before the list opens, while the order for card 2 is still fresh.
        if (card == 3) order.time -= 2 * kSecondsPerDay;
        OrderBook::Add(order);
    }
    MessageLog log(UICtrlDispatcher::Instance(), {UICtrlMsg::AWSRedeemFaile_Open});
    Open("RedeemMainUI:own");
    Wait(0.5);
    // The old order fails on opening and leaves the book at once; the fresh one stays.
    EXPECT_EQ(Book().size(), 1u);

    // Now the second order passes its day while the list is open, so this failure has to come from
    // the running screen and not from opening it.
    Skip(kSecondsPerDay);
    Wait(3);
    EXPECT_EQ(log.ids.size(), 2u);
    // The window still shows the first failure, 3 * 5 = 15, although the second order has failed
    // meanwhile.
    EXPECT_EQ(Text("AWSFailUI/text_value"), "$15");
    EXPECT_TRUE(Book().empty());
    Tap("AWSFailUI/btn_ok");
    // The row can be redeemed again, and the tap gets as far as the balance check, which fails
    // because the test started with 0.
    Tap("RedeemMainUI/list_item/0/com_canRedeem/btn_redeem");
    WaitForText("No Enough Amazon");
}

TEST_F(GiftOrders, TheRecordsShowEveryOrderLeftInTheBookAsItIsWhenTheyOpen) {
    StartWith(0);
    RedeemMainItemData made = OrderBook::NewOrder(kShopCard, 25, true);
    // Built from local noon, so that the page, which shows a local date, reads 3/5/2026 in
    // whatever time zone the test runs.
    made.time = static_cast<int>(DateTime(2026, 3, 5, 12).LocalToUnix());
    RedeemMainItemData expired = OrderBook::NewOrder(3, 50, true);
    expired.status = OrderStatus::kSuccess;
    expired.gift_code = "PLAY-OLD";
    // OrderPhases sets this mark on an order whose code has become too old. The records must list
    // such an order all the same.
    expired.isShow = true;
    RedeemMainItemData queued = OrderBook::NewOrder(4, 75, false);
    queued.status = OrderStatus::kInQueue;
    for (const RedeemMainItemData& order : {made, expired, queued}) OrderBook::Add(order);

    const auto row = [this](int index, const char* field) {
        return Text(Format("AWSWalletUI/list_item/{0}/{1}", index, field));
    };
    SendToScreens(UICtrlMsg::AWSRedeemExchangeRecord_Open);
    WaitFor("AWSWalletUI");
    EXPECT_EQ(row(0, "text_value"), "$25");
    EXPECT_EQ(row(0, "text_day"), "3/5/2026");
    EXPECT_EQ(row(0, "text_static"), "Processing");
    EXPECT_EQ(row(1, "text_static"), "Success");
    EXPECT_EQ(row(2, "text_static"), "In Queue");

    Tap("AWSWalletUI/btn_close");
    WaitForClosed("AWSWalletUI");
    Wait(1);  // while the closed page shrinks away, its rows still show
    // Removing the first order moves the others up. The second opening must therefore read the
    // book afresh: $50 and $75 take rows 0 and 1, and row 2 has to be blanked, or it would keep
    // its old text.
    OrderBook::Remove(made);
    SendToScreens(UICtrlMsg::AWSRedeemExchangeRecord_Open);
    WaitFor("AWSWalletUI");
    EXPECT_EQ(row(0, "text_value"), "$50");
    EXPECT_EQ(row(1, "text_value"), "$75");
    EXPECT_EQ(row(2, "text_value"), "");
}

TEST_F(GiftOrders, TheOrderFormSurvivesAFailedSendAndALostAnswer) {
    StartWith(500);
    FillOrderForm();
    // The refused send must leave the form open with its button working, since the next step taps
    // it again.
    WhileUnsendable([&] { Tap("AWSEmailUI/btn_cashOut"); });
    EXPECT_TRUE(Sent("C2S_create_order").empty());

    // With the controller deaf to the answer, the form stays in its waiting state, in which both
    // buttons are locked against a second order or an early exit.
    AwsCardCtrl::Instance().StopListening();
    Tap("AWSEmailUI/btn_cashOut");
    Wait(0.5);
    EXPECT_EQ(Sent("C2S_create_order").size(), 1u);
    EXPECT_FALSE(CanTap("AWSEmailUI/btn_cashOut"));
    EXPECT_FALSE(CanTap("AWSEmailUI/btn_close"));

    // The loss of the link is what ends the wait for an answer that will not come; otherwise the
    // player could never leave the form.
    Network(false);
    Wait(1);
    Network(true);
    WaitUntil([&] { return CanTap("AWSEmailUI/btn_close") && CanTap("AWSEmailUI/btn_cashOut"); }, "the form's buttons");
}

TEST_F(GiftOrders, ARefusedOrderSaysSoAndCostsNothing) {
    StartWith(500);
    FillOrderForm();
    // Changes the account behind the program's back: it still believes in 500 and sends the order,
    // while the server finds 1 and refuses.
    Program().Server()->WithStore([](server::Store& store) {
        store.Edit(store.Accounts().at(0).id, [](server::Account& account) { account.giftCard = 1; });
    });
    Tap("AWSEmailUI/btn_cashOut");
    WaitFor("AWSOopsUI");
    WaitForClosed("AWSEmailUI");
    // The countdown begins just under twelve hours. The seconds are not compared because some pass
    // before the text is read.
    EXPECT_TRUE(Text("AWSOopsUI/text_time").starts_with("11:59:")) << Text("AWSOopsUI/text_time");
    EXPECT_TRUE(Book().empty());
    EXPECT_EQ(CommonGlobal::Instance().AWS(), 500);
}

TEST_F(GiftOrders, ACardThatTheServerDoesNotHandleIsOrderedLocally) {
    StartWith(500);
    std::vector<AzCardVO> cards = AzCardVOModel::Instance().GetList();
    for (AzCardVO& card : cards) card.isServer = false;
    // GetList was copied into cards, so the changed rows have to be put back to take effect.
    AzCardVOModel::Instance().SetRows(cards);
    FillOrderForm();
    // Even an order kept locally depends on the link: while requests are refused, nothing may be
    // booked. The second tap then books it and takes the price from the balance.
    WhileUnsendable([&] { Tap("AWSEmailUI/btn_cashOut"); });
    EXPECT_TRUE(Book().empty());

    Tap("AWSEmailUI/btn_cashOut");
    Tap("AWSRedeemSuccessUI/btn_ok");
    EXPECT_TRUE(Sent("C2S_create_order").empty());
    ASSERT_EQ(Book().size(), 1u);
    EXPECT_FALSE(Book()[0].isOrder);
    EXPECT_EQ(CommonGlobal::Instance().AWS(), 500 - Price());
}

TEST_F(GiftOrders, LeavingStartsOneGameAndClosesTheGameOverScreenFirst) {
    StartWith(0);
    MessageLog log(UICtrlDispatcher::Instance(), {UICtrlMsg_Logic::GameOverUI_Close, UICtrlMsg_Logic::MainUI_Close});
    Open("RedeemMainUI:own");
    SendToScreens(UICtrlMsg::AWSRedeemMain_Close);
    EXPECT_THAT(log.ids, ElementsAre(UICtrlMsg_Logic::GameOverUI_Close, UICtrlMsg_Logic::MainUI_Close));
    WaitUntil([] { return TarvexGlobal::Instance().BattleUI; }, "the game");

    // Empties the log, so that the final check sees only what the second departure sends.
    log.TakeIds();
    // A game is running now, so leaving the list again must neither close any screens nor replace
    // this world with a new one.
    const GamePlayWorld* world = GamePlayWorld::Current();
    Open("AwsinputEmailUI:first");
    ModuleMgr::UICtrl<AwsinputEmailUICtrl>().Decline();
    Open("RedeemMainUI:own");
    SendToScreens(UICtrlMsg::AWSRedeemMain_Close);
    Wait(0.5);
    EXPECT_TRUE(log.ids.empty());
    EXPECT_EQ(GamePlayWorld::Current(), world);
}

TEST_F(GiftOrders, TheLinksLeadToTheDeploymentsPages) {
    StartWith(0);
    Deployment::Current().pageUrls = {{"giftCardStore", "https://a.example/"},
                                      {"termsOfService", "https://b.example/"}};
    Open("RedeemMainUI");
    Tap("RedeemMainUI/list_item/0/btn_Success/btn_store");
    Tap("RedeemMainUI/list_item/0/btn_Success/btn_copy");
    Open("AwsinputEmailUI");
    Tap("AwsinputEmailUI/btn_tos");
    const std::vector<Json> pages = HostCalls("openWebPage");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0][0], "https://a.example/");
    EXPECT_EQ(pages[1][0], "https://b.example/");
    EXPECT_EQ(HostCalls("copy").at(0)[0], Book()[0].gift_code);

    // The address is looked up at the tap, not when the screen opens, so this change works on the
    // window that is already showing.
    Deployment::Current().pageUrls["termsOfService"] = "";
    Tap("AwsinputEmailUI/btn_tos");
    WaitForText("No such page: nothing is paid out");
}

TEST_F(GiftOrders, ACashOutThatCannotBeSentChangesNothing) {
    StartWith(40);
    GpCardCtrl::Instance().FetchReward(40.0f);
    // Undoes what StartWith set, so that a flag found set at the end could only come from the
    // failed cash-outs.
    Prefs().SetAwsFirstRedeem(false);
    Wait(0.2);
    WhileUnsendable([&] {
        for (const char* card : {"AWS", "PP"}) {
            AwsCardCtrl::Instance().type = card;
            SendToScreens(UICtrlMsg::EmailDescUI_Open, OfferProgress::TargetMet);
            ModuleMgr::UICtrl<EmailDescUICtrl>().CashOut();
        }
    });
    WaitFor("AWSOopsUI");
    WaitForText("out of stock");
    EXPECT_FALSE(IsOpen("RedeemSuccessUI"));
    EXPECT_FALSE(Prefs().FirstRedeem() || Prefs().AwsFirstRedeem());
    EXPECT_TRUE(Book().empty());
    // Both balances of 40 are untouched.
    EXPECT_EQ(CommonGlobal::Instance().PP() + CommonGlobal::Instance().AWS(), 80);
}

TEST_F(GiftOrders, OneCashOrderIsUnderWayAtATimeAndOtherAnswersAreNotItsOwn) {
    StartWith(0);
    GpCardCtrl::Instance().FetchReward(40.0f);
    Wait(0.2);
    EmailDescUICtrl& orders = ModuleMgr::UICtrl<EmailDescUICtrl>();
    const EmailDescUICtrl::CashOrder order{CashOutResult::WholeBalance, OrderBook::kWholeBalanceCard, 40, 1};
    EXPECT_TRUE(orders.SendCashOrder(order, kEmail));
    // The first order is still waiting for its answer, so the second is turned down at once. The
    // success screen follows the answer, not the send, which is why it is not open yet.
    EXPECT_FALSE(orders.SendCashOrder(order, kEmail));
    EXPECT_FALSE(IsOpen("RedeemSuccessUI"));
    Tap("RedeemSuccessUI/btn_ok");
    WaitForClosed("RedeemSuccessUI");
    EXPECT_EQ(CommonGlobal::Instance().PP(), 0);
    EXPECT_EQ(AwsCardCtrl::Instance().canOpen, CashOutResult::None);

    // No cash order is under way any more, so neither status may be taken for one: true must not
    // open the success screen, and false must not report a failure.
    SendToScreens(UICtrlMsg::UpdateUI_PpCardRedeemStatus, true);
    SendToScreens(UICtrlMsg::UpdateUI_PpCardRedeemStatus, false);
    Wait(0.5);
    EXPECT_FALSE(IsOpen("RedeemSuccessUI"));
    EXPECT_FALSE(Shows("out of stock"));
}

TEST_F(GiftOrders, ARefusedDailyCashOutLeavesTheDayOpen) {
    StartWith(0);
    Reward request = FiveDayLadder::Request(2);
    request.type = "PP";
    // One more than the ladder's own request, which the server refuses. The request goes out once,
    // without a retry, and the day is not marked as redeemed.
    request.reward += 1;
    SendToScreens(UICtrlMsg::AwsinputEmailUI_Open, request);
    ModuleMgr::UICtrl<AwsinputEmailUICtrl>().Submit(kEmail);
    WaitForText("out of stock");
    EXPECT_EQ(Sent("C2S_redeem_spec_coin").size(), 1u);
    EXPECT_FALSE(IsOpen("RedeemSuccessUI"));
    EXPECT_FALSE(Prefs().TodayRedeem());
}

TEST_F(GiftOrders, TheFirstFreeCardIsBookedApartFromTheFirstDaysAndLeadsToTheList) {
    StartWith(0);
    Open("AwsinputEmailUI:first");
    Type("AwsinputEmailUI/intputEmailText", kEmail);
    Type("AwsinputEmailUI/intputEmailTextAgain", kEmail);
    Tap("AwsinputEmailUI/btn_OK");
    Tap("RedeemSuccessUI/btn_ok");
    WaitFor("RedeemMainUI");
    ASSERT_EQ(Book().size(), 1u);
    EXPECT_EQ(Book()[0].id, 12);
    EXPECT_FALSE(Prefs().IsRedeemEmail());
}

}  // namespace
}  // namespace tarvexo
