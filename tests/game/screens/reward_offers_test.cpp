// The diamond popups, the level-up popups, the prop offer and the treasure gift.
#include <gmock/gmock.h>

#include "framework/core/app/module_mgr.h"
#include "game/app/app_fixture.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/reward_sources.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/reward_range_row.h"
#include "game/puzzle/board/board_diamonds.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/screens/receive/prop_offer.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fixture for the offers that pay in diamonds or props. A test edits the tables first, then calls
// Start(), sets a balance, opens an offer by message and taps it. What was paid is read from the
// C2S_update_credit requests, what was gained from Prefs().
class RewardOffers : public AppFixture {
protected:
    // Set in the constructor so that it holds before the Start() of each test.
    RewardOffers() { giftSwitch = false; }

    void SetBalance(int diamonds) {
        // SaveCredit takes a difference, not a total, so going from 100 to 50 passes -50. A
        // balance that already fits sends nothing.
        if (diamonds != Prefs().credit) Prefs().SaveCredit(diamonds - Prefs().credit, RewardRangeRow(), "staticValue");
        Wait(0.2);
        // The correction above is itself a credit request. Forgetting it lets Changes() report
        // just what the test causes afterwards.
        ForgetTraffic();
    }

    // The changes of the diamond balance that were asked for.
    std::vector<int> Changes() {
        std::vector<int> changes;
        for (const Json& request : Sent("C2S_update_credit")) changes.push_back(request["change"].AsInt());
        return changes;
    }
};

TEST_F(RewardOffers, TheBalanceChoosesTheRowAndTheLastOneServesBeyondTheTable) {
    tables.Edit("DiamondOutput", [](Json& rows) {
        for (Json& row : rows.AsArray()) {
            // Row 1 ends at 100, row 2 at 200 and row 3 at 300. Equal ends in comboReward leave
            // one possible amount, so the label tells which row was chosen.
            row["diamondInterval"] = row["id"].AsInt() * 100;
            row["comboReward"] = Json::Array{row["id"], row["id"]};
        }
    });
    Start();
    // An interval includes its end: 100 still belongs to row 1, while 101 falls to row 2. 900 lies
    // beyond every interval and gets the last row.
    for (const auto& [balance, offer] : {std::pair{100, "+1"}, {101, "+2"}, {900, "+3"}}) {
        SetBalance(balance);
        SendToScreens(UICtrlMsg::DiamonsUI_Open, DiamonsNumber::Combo);
        EXPECT_EQ(Text("DiamonsUI/text_diamon"), offer);
        SendToScreens(UICtrlMsg::DiamonsUI_Close);
        EXPECT_FALSE(TarvexGlobal::Instance().OpenRewardUI);
    }
}

TEST_F(RewardOffers, TheBigPopupComesWhenEarnedWithinItsDailyLimitAndNeverAtTheCostOfAReward) {
    // Two collected rewards are needed and one big popup is allowed. Equal ends in spreeDiamond
    // fix its payment at 150.
    tables.SetCommon("diamondSpreedNeedRewardTimes", 2);
    tables.SetCommon("diamondSpreedRate", 1);
    tables.SetCommon("diamondSpreedLimit", 1);
    tables.SetColumn("DiamondOutput", "spreeDiamond", Json::Parse("[150, 150]"));
    Start();
    // Opens a reward with the given count of collected ones and tells whether the big popup came.
    // Exactly one of the two popups must open, and the count goes back to 0 only for the big one.
    // The closing message leaves the big popup up, which is why btn_collect can still be tapped
    // below.
    const auto comesBig = [this](int collected) {
        Prefs().SetReceiveCoinTime(collected);
        SendToScreens(UICtrlMsg::DiamonsUI_Open, DiamonsNumber::slotType1);
        const bool isBig = IsOpen("BigDiamonsUI");
        EXPECT_NE(isBig, IsOpen("DiamonsUI"));
        EXPECT_EQ(Prefs().ReceiveCoinTime(), isBig ? 0 : collected);
        SendToScreens(UICtrlMsg::DiamonsUI_Close);
        return isBig;
    };
    EXPECT_FALSE(comesBig(1));
    // The count of 2 would suffice, but the raised flag forces the ordinary popup. Closing that
    // popup lowers the flag again, so the next call can succeed.
    TarvexGlobal::Instance().OpenRewardUI = true;  // as the slot machine holds it
    EXPECT_FALSE(comesBig(2));
    // An assertion that ends the test, since the tap on btn_collect has no button without the big
    // popup.
    ASSERT_TRUE(comesBig(2));

    MessageLog slot(UICtrlDispatcher::Instance(), {UICtrlMsg_Logic::SlotUI_Close});
    Tap("BigDiamonsUI/btn_collect");
    WaitForClosed("BigDiamonsUI");
    EXPECT_THAT(Changes(), ElementsAre(150));
    // The count suffices again, but the limit of 1 is used up.
    EXPECT_FALSE(comesBig(2));
    EXPECT_EQ(slot.ids.size(), 1u);
}

TEST_F(RewardOffers, ALevelUpPaysWholeStepsAndGoesOnToItsSkinAndProp) {
    tables.SetColumn("Grade", "rewardValue", 40);
    Start();
    Prefs().SetLevel(2);
    TarvexGlobal& global = TarvexGlobal::Instance();
    // 95 diamonds in steps of 40 make two payments, 80 in all; the remaining 15 are not paid.
    global.diamond = 95;
    global.getSkins = {3};
    global.OpenReward();
    Tap("ReceiveUI/btn_receive");
    // A second tap straight after the first must not pay again, or Changes() would hold more than
    // two entries.
    Try("tap ReceiveUI/btn_receive");
    WaitForText("your new skin");
    EXPECT_THAT(Changes(), ElementsAre(40, 40));
    // Skin and prop appear one after the other in the same screen with the same button, so the
    // text is awaited before each tap to be sure which of them is collected.
    Tap("ReceiveSkinUI/btn_receive2");
    WaitForText("your new prop");
    Tap("ReceiveSkinUI/btn_receive2");
    WaitForClosed("ReceiveSkinUI");
    EXPECT_THAT(Prefs().Skins(), ElementsAre(1, 3));
}

TEST_F(RewardOffers, APropCostsLessThanTheBalanceOrAVideo) {
    tables.SetColumn("Prop", "expend", -50);
    Start();
    const int owned = Prefs().SameColorAbsorbPropCount();
    Prefs().SetCurSkinID(3);
    // Exactly the price is not enough: the balance has to exceed it. 50 is refused and 51 goes
    // through, leaving 1.
    SetBalance(50);
    SendToScreens(UICtrlMsg_Logic::ReceivePropUI_Open, 20002);
    EXPECT_EQ(Text("ReceivePropUI/text_title"), "Bag");
    Tap("ReceivePropUI/btn_diamonds");
    WaitForText("No Enough Diamonds!");
    EXPECT_EQ(Prefs().SameColorAbsorbPropCount(), owned);

    SetBalance(51);
    // The refusal left the offer open, so it is tapped again without a new message.
    Tap("ReceivePropUI/btn_diamonds");
    Wait(0.2);
    EXPECT_EQ(Prefs().credit, 1);
    EXPECT_EQ(Prefs().SameColorAbsorbPropCount(), owned + 1);

    SendToScreens(UICtrlMsg_Logic::ReceivePropUI_Open, 20002);
    // The 1 diamond left cannot pay the price of 50, so this prop comes from the video alone.
    Tap("ReceivePropUI/btn_free");
    WaitForClosed("ReceivePropUI");
    EXPECT_EQ(Prefs().SameColorAbsorbPropCount(), owned + 2);
    EXPECT_EQ(Prefs().TodayVideo(), 1);
}

// Bought twice before the first answer: the second purchase counts on what the first left.
TEST_F(RewardOffers, TwoQuickPurchasesAreMadeOnlyWhenTheBalanceCoversBoth) {
    tables.SetColumn("Prop", "expend", -30);
    Start();
    // From 100 the purchases leave 70 and then 40. From 50 the first leaves 20, which does not
    // cover another 30, so one is made.
    for (const auto& [balance, bought] : {std::pair{100, 2}, {50, 1}}) {
        SCOPED_TRACE(balance);
        const int owned = Prefs().SameColorAbsorbPropCount();
        SetBalance(balance);
        for (int purchase = 0; purchase < 2; ++purchase) {
            SendToScreens(UICtrlMsg_Logic::ReceivePropUI_Open, 20002);
            // Called directly and with no wait between the rounds, so that the second purchase
            // starts before the first is answered.
            ModuleMgr::UICtrl<ReceivePropUICtrl>().BuyForDiamonds();
        }
        Wait(0.5);
        EXPECT_EQ(Prefs().SameColorAbsorbPropCount(), owned + bought);
        EXPECT_EQ(Prefs().credit, balance - 30 * bought);
        // The parentheses matter: they build as many entries of -30 as were bought, whereas braces
        // would build a list of the two numbers.
        EXPECT_EQ(Changes(), std::vector<int>(bought, -30));
        // A refused purchase can leave the offer open, and the next round has to start with it
        // closed.
        if (IsOpen("ReceivePropUI")) Tap("ReceivePropUI/btn_close");
        WaitForClosed("ReceivePropUI");
    }
}

TEST_F(RewardOffers, APropOfferWithoutItsRowStillOpensAndSellsNothing) {
    Start();
    // Enough diamonds to rule out a refusal for lack of balance; the missing row of 20009 alone
    // must prevent the sale.
    SetBalance(100);
    SendToScreens(UICtrlMsg_Logic::ReceivePropUI_Open, 20009);
    WaitFor("ReceivePropUI");
    EXPECT_EQ(Text("ReceivePropUI/text_title"), "");
    EXPECT_EQ(Text("ReceivePropUI/text_number"), "x0");
    Tap("ReceivePropUI/btn_diamonds");
    Wait(0.5);
    EXPECT_THAT(Changes(), IsEmpty());
    EXPECT_TRUE(IsOpen("ReceivePropUI"));
    Tap("ReceivePropUI/btn_close");
    WaitForClosed("ReceivePropUI");
}

TEST_F(RewardOffers, ATreasurePaysDiamondsInStepsOfItsRowAndLeavesAPropToTheBattleScreen) {
    // The label shows the full 25, but payment goes in whole steps of 10: two requests, with 5
    // left over.
    tables.SetCommon("comboDiamond", 25);
    tables.SetColumn("TreasureBlockNew", "diamindNum", 10);
    Start();
    Tap("MainUI/btn_play");
    WaitFor("BattleUI");
    const auto offer = [](const Payload& gift) {
        CtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::TreasureGiftUI_Open, gift);
    };
    // An empty payload stands for diamonds; a prop is offered by passing a RewardData.
    offer({});
    EXPECT_EQ(Text("TreasureGiftUI/text_number"), "25");
    Tap("TreasureGiftUI/btn_free");
    WaitUntil([&] { return !Changes().empty(); }, "the payment");
    EXPECT_THAT(Changes(), ElementsAre(10, 10));

    const int hammers = Prefs().DecomposePropCount();
    // The count of props comes from giftCount and not from the payload, hence two more hammers.
    BattleDataMgr::Instance().giftCount = 2;
    offer(RewardData{.name = "icon_hammer", .giftType = GiftType::ThreeProp});
    Tap("TreasureGiftUI/btn_free");
    WaitUntil([&] { return Prefs().DecomposePropCount() == hammers + 2; }, "the props");

    MessageLog declined(UICtrlDispatcher::Instance(), {UICtrlMsg_Logic::BattleUI_BlockRewardAni});
    // The two payments from above would otherwise still be in Changes(), which has to be empty
    // after declining.
    ForgetTraffic();
    offer({});
    Tap("TreasureGiftUI/btn_close");
    Wait(1);
    EXPECT_EQ(declined.ids.size(), 1u);
    EXPECT_THAT(Changes(), IsEmpty());
}

// The battle screen's counter may be ahead of the balance while the board's diamonds fly in.
TEST_F(RewardOffers, ATreasureCountsOnFromTheCounterAndItsGiftBoxPaysInItsRowEvenAtAnotherLevel) {
    tables.SetCommon("comboDiamond", 25);
    tables.Edit("TreasureBlockNew", [](Json& rows) {
        // Row 1 pays in tens and the others in fives, so the size of the requests betrays the row
        // used.
        for (Json& row : rows.AsArray()) row["diamindNum"] = row["id"].AsInt() == 1 ? 10 : 5;
    });
    Start();
    Tap("MainUI/btn_play");
    WaitFor("BattleUI");
    const auto offer = [] { CtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::TreasureGiftUI_Open, Payload()); };
    // Puts the counter 7 ahead of the balance. The 25 must be added to the counter as shown;
    // counting from the balance would lose the 7.
    BoardDiamonds::UIDiamonds = Prefs().credit + 7;
    const int shown = BoardDiamonds::UIDiamonds;
    offer();
    Tap("TreasureGiftUI/btn_free");
    WaitUntil([&] { return !Changes().empty(); }, "the payment");
    EXPECT_EQ(BoardDiamonds::UIDiamonds, shown + 25);

    ForgetTraffic();
    offer();
    Tap("TreasureGiftUI/btn_close");
    // The level changes between declining the treasure and opening the gift box. The box must
    // still pay 10 and 10, not the fives of another row.
    BattleDataMgr::Instance().battleData.SetCurLevel(2);
    WaitUntil([&] { return CanTap("BattleUI/com_giftreward"); }, "the gift box");
    Tap("BattleUI/com_giftreward");
    WaitUntil([&] { return !Changes().empty(); }, "the payment", 20);
    EXPECT_THAT(Changes(), ElementsAre(10, 10));
}

TEST_F(RewardOffers, TheOpeningBonusPaysNothingOnAnotherDate) {
    Start();
    SendToScreens(UICtrlMsg_Logic::OpenSeverRewadsUI_Open);
    Tap("OpenSeverRewadsUI/btn_get");
    WaitForClosed("OpenSeverRewadsUI");
    EXPECT_FALSE(IsOpen("CommonCongratulationUI"));
    // Nothing may be recorded as received either, not just nothing shown.
    EXPECT_THAT(Prefs().OpenSeverRewards(), IsEmpty());
}

}  // namespace
}  // namespace tarvexo
