/*
 * Runs the reward popups inside a whole game and checks when each opens, what it shows and what it
 * pays. Messages sent to the screens open and close a popup, and a tap or a direct FetchReward
 * call collects. The outcome is then read from the payment requests, the server's last answer, the
 * balance held in InfoModel and the saved preferences. One parameterised suite puts the popups
 * that pay through the server through the same cases, and the RewardPopups tests cover what is
 * peculiar to one popup or source. Tables and the gift switch are set before Start(), and popups
 * are opened after it.
 */
#include "framework/core/app/module_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/outbox.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/info_model.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/reward_tables.h"
#include "game/redeem/popup/gift_card_popup.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/popups/cash_card_popups.h"
#include "game/reward/popups/phone_popup.h"
#include "game/reward/reward_game.h"

namespace tarvexo {
namespace {

// Gives the game's own record by reference, so a test can set a balance as well as read it.
// Assigning through it changes the client's side alone; the server is not told.
SPEC_COIN_Basic& Held() {
    return InfoModel::Instance().EditSpecCoin();
}

// The popups that pay through the server, each offering 1.25 for a video.
struct CardPopup {
    std::string screen;
    MsgId open;
    MsgId close;
    // A pointer to member lets one test body work on PP for two of the popups and on AWS for the
    // third, as Held().*balance.
    float SPEC_COIN_Basic::*balance;
    // Asks the controller for the reward without the button, so a test can repeat the request at
    // moments when a tap might not get through.
    void (*collect)();
    std::string from;
    bool opensPastTheTable = false;  // with the amount it offered last
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CardPopup. Without it, failures would show the parameter as raw bytes.
void PrintTo(const CardPopup& popup, std::ostream* out) {
    *out << popup.screen;
}

// Each instance is a plain void(), so its address fits CardPopup::collect. The controller is
// looked up at the call, not when the test parameters are built, which is before any game runs.
template <class Ctrl>
void Collect() {
    ModuleMgr::UICtrl<Ctrl>().FetchReward();
}

class EveryCardPopup : public RewardGame, public testing::WithParamInterface<CardPopup> {
protected:
    void SetUp() override {
        // Turns back on what the base constructor turned off, and must come before Start().
        RequireVideos(true);
        // The big popup takes its amount from this column and not from rewardRange, so it is given
        // the same 1.25 and one set of checks fits every case.
        tables.SetColumn("GpCard", "spreeReward", kDrawnAmount);
        Start();
        SendToScreens(popup.open);
        WaitFor(popup.screen);
    }

    // Follows one payment from the request to both balances. Paying twice would fail the request
    // count, and would leave 2.50 where 1.25 is expected. Comparing for equality is sound because
    // 1.25 has an exact binary form. The ASSERT guards the index below it.
    void ExpectPaidOnce() {
        ASSERT_EQ(Payments().size(), 1u);
        EXPECT_EQ(Payments()[0]["from"], popup.from);
        EXPECT_EQ(ServerBalance(), kDrawnAmount);
        EXPECT_EQ(Held().*popup.balance, kDrawnAmount);
    }

    // Must stay declared before collectButton, whose initialiser reads it: members are initialised
    // in order of declaration.
    const CardPopup& popup = GetParam();
    const std::string collectButton = popup.screen + "/btn_collect";
};

TEST_P(EveryCardPopup, PaysNothingWithoutTheVideoAndOnceWithIt) {
    for (const char* outcome : {"skip", "fail", "unloaded"}) {
        Videos(outcome);
        Tap(collectButton);
        // Leaves time for a wrong payment to turn up; a check straight after the tap would pass
        // even if one were on its way.
        Wait(4);
        EXPECT_TRUE(Payments().empty()) << outcome;
        // The next pass taps the same popup, so going on without it would only produce misleading
        // failures.
        ASSERT_TRUE(IsOpen(popup.screen)) << outcome;
    }
    EXPECT_TRUE(TarvexGlobal::Instance().OpenRewardUI);

    Videos("complete");
    Tap(collectButton);
    // Asks again at two awkward moments: here straight after the tap, and below once the payment
    // has left but the popup may still be closing. Neither may add a second payment.
    popup.collect();
    WaitUntil([&] { return !Payments().empty(); }, "the payment");
    popup.collect();
    WaitForClosed(popup.screen);
    Wait(4);
    ExpectPaidOnce();
    EXPECT_FALSE(TarvexGlobal::Instance().OpenRewardUI);
}

// The video belongs to the first popup, but its end comes when a second one of the same kind is
// open. The reward must still be paid, and the closing that follows a payment must not hit the new
// popup.
TEST_P(EveryCardPopup, ClosedDuringItsVideoItStillPaysAndLeavesTheNextOneOpen) {
    Tap(collectButton);
    SendToScreens(popup.close);
    Wait(1);
    SendToScreens(popup.open);
    // Outlasts the video that began before the close.
    Wait(6);
    ExpectPaidOnce();
    EXPECT_TRUE(CanTap(collectButton));
}

// The link drops during the video, so the payment cannot leave when the popup pays.
TEST_P(EveryCardPopup, APaymentMadeWhileTheLinkIsDownIsShownAndReachesTheServerOnce) {
    Tap(collectButton);
    Network(false);
    WaitForClosed(popup.screen);
    // The client's balance grows at once, without waiting for an answer from the server.
    EXPECT_EQ(Held().*popup.balance, kDrawnAmount);
    EXPECT_TRUE(Payments().empty());

    Network(true);
    // The first login answer came with Start(), so a second one proves the relogin. The pending
    // changes empty only later, and ServerBalance() needs the answer to the payment.
    WaitUntil([&] { return Messages("S2C_reg_login").size() > 1 && Prefs().PendingChanges().Changes().empty(); },
              "the relogin and the answer", 60);
    ExpectPaidOnce();
}

TEST_P(EveryCardPopup, OpensForABalancePastTheTableOnlyWithAnAmountOfItsOwn) {
    SendToScreens(popup.close);
    WaitForClosed(popup.screen);
    // Far beyond the last row of the reward table, so no row gives an amount. The big popup can
    // fall back on the 1.25 it offered in SetUp().
    Held().*popup.balance = 1e12f;
    SendToScreens(popup.open);
    EXPECT_EQ(IsOpen(popup.screen), popup.opensPastTheTable);
    // A popup that refuses to open must not leave this flag set.
    EXPECT_EQ(TarvexGlobal::Instance().OpenRewardUI, popup.opensPastTheTable);
}

INSTANTIATE_TEST_SUITE_P(
    RewardPopups, EveryCardPopup,
    testing::Values(CardPopup{"PPCardUI", UICtrlMsg::PPcardUI_Open, UICtrlMsg::PPCardUI_Close, &SPEC_COIN_Basic::PP,
                              Collect<PPCardUICtrl>, "GpCard_0_rewardRange"},
                    CardPopup{"BigPPUI", UICtrlMsg::PPcardBigUI_Open, UICtrlMsg::PPcardBigUI_Close,
                              &SPEC_COIN_Basic::PP, Collect<BigPPUICtrl>, "GpCard_0_spreeReward", true},
                    CardPopup{"AWSUI", UICtrlMsg::AWSUI_Open, UICtrlMsg::AWSUI_Close, &SPEC_COIN_Basic::AWS,
                              Collect<AWSUICtrl>, "ZQGpCardConst_2_staticValue"}),
    [](const auto& popup) { return popup.param.screen; });

using RewardPopups = RewardGame;

// The goal is $2, so the tip goes from 2.00 to 2 - 1.25 = 0.75. With exactly 2 held it still says
// $0.00 is missing, and the redeem text comes only with the next collect.
TEST_F(RewardPopups, AFreeCollectPaysWhatWasShownAndMovesTheTip) {
    tables.SetConstant("NewModel", "isPaypalNewModelOpen", 1);
    tables.SetConstant("NewModel", "newModelNeedAccount", 2);
    Start();
    Prefs().SetDayClosePP(true);
    SendToScreens(UICtrlMsg::PPcardUI_Open, PaypalNumber::ppBlock);
    // Changes the next reward while the popup is open. The popup must pay the 1.25 on show, not
    // 99.
    GpCardCtrl::Instance().SetNextReward(99);
    EXPECT_EQ(Text("PPCardUI/text_pp"), "+$1.25");
    EXPECT_TRUE(Shows("FREE"));
    EXPECT_EQ(Text("PPCardUI/text_tip"), "Collect more $2.00 to redeem gift card.");
    Tap("PPCardUI/btn_collect");
    // A second request right after the tap. If it paid too, the balance would be 2.50 and the tip
    // below could not say $0.75.
    Collect<PPCardUICtrl>();
    EXPECT_EQ(Text("PPCardUI/text_tip"), "Collect more $0.75 to redeem gift card.");
    WaitForClosed("PPCardUI");
    EXPECT_EQ(ServerBalance(), kDrawnAmount);
    // A free collect is not counted as a watched video.
    EXPECT_EQ(Prefs().AllVideo(), 0);

    Held().PP = 2;
    SendToScreens(UICtrlMsg::PPcardUI_Open);
    EXPECT_EQ(Text("PPCardUI/text_tip"), "Collect more $0.00 to redeem gift card.");
    EXPECT_EQ(Text("PPCardUI/text_max"), "$2");
    Tap("PPCardUI/btn_collect");
    EXPECT_EQ(Text("PPCardUI/text_tip"), "Now You Can Go To Redeem $2 Gift Card.");
    EXPECT_EQ(Text("PPCardUI/text_max"), "");
}

TEST_F(RewardPopups, TheBigPopupReplacesOnlyDrawnRewardsWithinItsLimits) {
    tables.SetCommon("paypalSpreedRate", 1);
    // The base class sets this limit to 0, which keeps the big popup away, so it has to be raised
    // here.
    tables.SetCommon("paypalSpreedLimit", 1);
    tables.SetCommon("paypalSpreedNeedRewardTimes", 2);
    Start();
    // Opens a popup after the given number of collected cards and tells whether the big one came.
    // On the way it checks that exactly one of the two opened, and that the big popup resets the
    // count while the ordinary one leaves it alone.
    const auto opensBig = [&](int collected, PaypalNumber source) {
        Prefs().SetReceivePPCardTime(collected);
        SendToScreens(UICtrlMsg::PPcardUI_Open, source);
        const bool isBig = IsOpen("BigPPUI");
        EXPECT_NE(isBig, IsOpen("PPCardUI"));
        EXPECT_EQ(Prefs().ReceivePPCardTime(), isBig ? 0 : collected);
        SendToScreens(UICtrlMsg::PPCardUI_Close);
        SendToScreens(UICtrlMsg::PPcardBigUI_Close);
        Wait(0.1);
        return isBig;
    };
    // One collected card is short of the two needed; two are enough, but not for slotType2. In the
    // last case the day's count of 1 has reached the limit of 1.
    EXPECT_FALSE(opensBig(1, PaypalNumber::ppBlock));
    EXPECT_FALSE(opensBig(2, PaypalNumber::slotType2));
    EXPECT_TRUE(opensBig(2, PaypalNumber::ppBlock));
    Prefs().SetDayReceiveBigPPCardTime(1);
    EXPECT_FALSE(opensBig(2, PaypalNumber::ppBlock));
}

TEST_F(RewardPopups, PastTheTableTheBigPopupOffersItsLastAmountAndItsVideoOnlyCounts) {
    tables.SetColumn("GpCard", "spreeReward", kDrawnAmount);
    Start();
    const auto openPastTheTable = [this] {
        Held().PP = 1e12f;
        SendToScreens(UICtrlMsg::PPcardBigUI_Open);
        WaitFor("BigPPUI");
        return Text("BigPPUI/text_pp");
    };
    // This first opening, at a balance the table covers, makes the offer of 1.25. Closing it
    // unpaid keeps that offer for the opening past the table.
    SendToScreens(UICtrlMsg::PPcardBigUI_Open);
    Tap("BigPPUI/btn_close");
    WaitForClosed("BigPPUI");
    EXPECT_EQ(openPastTheTable(), "+ $1.25");
    // Each video that is watched counts; one that is not counts nothing.
    for (const auto& [outcome, watched] : {std::pair{"complete", 1}, {"skip", 1}, {"complete", 2}}) {
        SCOPED_TRACE(outcome);
        Videos(outcome);
        Tap("BigPPUI/btn_collect");
        // The expected number is a running total. After "skip" it is still 1, so this wait ends at
        // once and the next one has to outlast the video.
        WaitUntil([&] { return Prefs().AllVideo() == watched; }, "the video's end");
        Wait(4);
        EXPECT_TRUE(Payments().empty());
        EXPECT_EQ(Prefs().DayReceiveBigPPCardTime(), watched);
        EXPECT_EQ(Prefs().GpCardRewardCount(), watched);
        EXPECT_EQ(Prefs().GpCardTodayRewardCount(), watched);
        EXPECT_TRUE(CanTap("BigPPUI/btn_collect"));
    }
    Tap("BigPPUI/btn_close");
    WaitForClosed("BigPPUI");

    // Back within the table the same button pays and closes the popup, which also uses up the
    // offer.
    Held().PP = 0;
    SendToScreens(UICtrlMsg::PPcardBigUI_Open);
    Tap("BigPPUI/btn_collect");
    WaitForClosed("BigPPUI");
    EXPECT_EQ(Payments().size(), 1u);
    EXPECT_EQ(openPastTheTable(), "+ $0.00") << "a popup that has paid leaves nothing to offer";
}

TEST_F(RewardPopups, AMilestonePaysItsRowAndOpensNothingWithoutOne) {
    tables.SetColumn("LongTermReward", "paypalReward", 7.5);
    Start();
    Prefs().SetLongTermGpCardCurrentIndex(0);
    SendToScreens(UICtrlMsg::PPcardUI_Open, PaypalNumber::longTermReward);
    EXPECT_FALSE(IsOpen("PPCardUI"));

    Prefs().SetLongTermGpCardCurrentIndex(2);
    SendToScreens(UICtrlMsg::PPcardUI_Open, PaypalNumber::longTermReward);
    // The score in this text shows that row 2 was used; the 7.5 below shows that the milestone's
    // amount replaced the usual 1.25.
    EXPECT_EQ(Text("PPCardUI/text_longTip"),
              "Congratulations! Best Score Reaches " +
                  std::to_string(LongTermRewardVOModel::Instance().RequireVO(2).topScore));
    Tap("PPCardUI/btn_collect");
    WaitForClosed("PPCardUI");
    EXPECT_EQ(Payments().at(0)["from"], "ZQGpCardConst_2_staticValue");
    EXPECT_EQ(ServerBalance(), 7.5);
}

TEST_F(RewardPopups, EachCardOffersItsFirstRedeemOnceADay) {
    tables.SetConstant("NewModel", "isPaypalNewModelOpen", 1);
    tables.SetConstant("NewModel", "isAmazonNewModelOpen", 1);
    Start();
    // Records from its construction on, so it has to exist before the first popup opens.
    MessageLog offers(UICtrlDispatcher::Instance(), {UICtrlMsg::PaypalByTimerUI_Open});
    for (int round = 0; round < 2; ++round) {
        for (const MsgId message :
             {UICtrlMsg::PPcardUI_Open, UICtrlMsg::PPCardUI_Close, UICtrlMsg::AWSUI_Open, UICtrlMsg::AWSUI_Close}) {
            SendToScreens(message);
        }
    }
    // Two rounds on the same day give two offers, not four: one for each card, in the order in
    // which the first round opened them.
    ASSERT_EQ(offers.payloads.size(), 2u);
    EXPECT_EQ(offers.payloads[0].Get<std::string>(), "PP");
    EXPECT_EQ(offers.payloads[1].Get<std::string>(), "AWS");
}

TEST_F(RewardPopups, TheGiftCardSourceDecidesTheAmountAndTheVideo) {
    struct Case {
        AWSNumber source;
        const char* amount;
        bool isFree;
    };
    // Distinct amounts show which column a source reads: card takes bigReward, and combo takes
    // slotType6 but is free, unlike slot6. The fixture has set isVideo to 0, yet some sources
    // still ask for a video.
    tables.SetColumn("AzCardCount", "slotType4", 4);
    tables.SetColumn("AzCardCount", "slotType6", 6);
    tables.SetColumn("AzCardCount", "chestReward", 7);
    tables.SetColumn("AzCardCount", "bigReward", 8);
    Start();
    for (const Case& offer : {Case{AWSNumber::moveGiftBox, "+ $1.25", true}, Case{AWSNumber::slot4, "+ $4.00", false},
                              Case{AWSNumber::slot6, "+ $6.00", false}, Case{AWSNumber::card, "+ $8.00", false},
                              Case{AWSNumber::chest, "+ $7.00", true}, Case{AWSNumber::combo, "+ $6.00", true}}) {
        SendToScreens(UICtrlMsg::AWSUI_Open, offer.source);
        Wait(0.5);
        EXPECT_EQ(Text("AWSUI/text_pp"), offer.amount);
        EXPECT_EQ(Text("AWSUI/btn_collect/text_collect"), offer.isFree ? "FREE" : "Collect") << offer.amount;
        SendToScreens(UICtrlMsg::AWSUI_Close);
        WaitForClosed("AWSUI");
    }
}

TEST_F(RewardPopups, PhoneFragmentsAreKeptAsTheyFlyInAndArriveOnce) {
    // Expected from the opening with 0 below, which is refused.
    AllowError("IphoneValue = 0");
    Start();
    SendToScreens(UICtrlMsg::IphoneUI_Open, 0.0f);
    EXPECT_FALSE(IsOpen("IphoneUI"));

    SendToScreens(UICtrlMsg::IphoneUI_Open, 2.5f);
    Tap("IphoneUI/btn_collect");
    WaitUntil([] { return Prefs().AllVideo() == 1; }, "the video's end");
    // Kept as the fly-in starts, and counted on the top bar by the fly-in, not before.
    EXPECT_EQ(Prefs().IphoneValue(), 2.5f);
    EXPECT_EQ(Text("BasicInfoUI/com_Info/text_iphone"), "0.00");
    // Asks again during the fly-in; a second payment would make it 5.
    Collect<IphoneUICtrl>();
    WaitForClosed("IphoneUI");
    Wait(4);
    EXPECT_EQ(Prefs().IphoneValue(), 2.5f);
    EXPECT_EQ(Prefs().AllVideo(), 1);

    // They are not held to a whole phone.
    Prefs().SetIphoneValue(99);
    SendToScreens(UICtrlMsg::IphoneUI_Open, 2.5f);
    Tap("IphoneUI/btn_collect");
    WaitForClosed("IphoneUI");
    Wait(4);
    EXPECT_EQ(Prefs().IphoneValue(), 101.5f);
}

TEST_F(RewardPopups, NoneOpensWithTheGiftSwitchOff) {
    giftSwitch = false;
    Start();
    // Comparing the whole list also catches a popup that opens under an unexpected name.
    const std::vector<std::string> before = Screens();
    SendToScreens(UICtrlMsg::PPcardUI_Open);
    SendToScreens(UICtrlMsg::AWSUI_Open);
    SendToScreens(UICtrlMsg::IphoneUI_Open, 1.0f);
    SendToScreens(UICtrlMsg_Logic::SlotUI_Open, 1);
    EXPECT_EQ(Screens(), before);
}

}  // namespace
}  // namespace tarvexo
