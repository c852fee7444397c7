/*
 * Runs the slot machine from opening to the end of its show, for each kind of outcome. A test
 * writes the outcome table, starts the game and opens the machine on a row; the reels roll, and a
 * popup may follow that has to be closed before the show is over. Two global flags are up during
 * the show, and every path has to clear them, including those on which no popup appears. Popups
 * are recognised by their amounts, reels by the cells found on the pay line.
 */
#include "game/activities/slot/slot_show.h"

#include <cmath>

#include "framework/core/app/module_mgr.h"
#include "framework/ui/ui_mgr.h"
#include "game/activities/slot/slot_rules.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/reward_sources.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/activity_tables.h"
#include "game/reward/overlay/pp_tips.h"
#include "game/reward/reward_game.h"
#include "runtime/engine/scene/scene_object.h"
#include "ui/ZQ159_Slot.h"

namespace tarvexo {
namespace {

class SlotShow : public RewardGame {
protected:
    SlotShow() {
        // Each column pays its own number, so the amount in a popup tells which column it was read
        // from.
        tables.SetColumn("GpCard", "slotType2", 2);
        tables.SetColumn("GpCard", "slotType3", 3);
        tables.SetColumn("GpCard", "slotType5", 5);
        tables.SetColumn("AzCardCount", "slotType4", 4);
        tables.SetColumn("AzCardCount", "slotType6", 6);
    }

    // Pairs of slot type and reward type.
    void SetOutcomes(const std::vector<std::pair<int, int>>& outcomes) {
        tables.Edit("NewSlot", [&](Json& rows) {
            Json::Array list;
            for (const auto& [type, reward] : outcomes) {
                list.push_back(Json::Object{{"id", static_cast<int>(list.size()) + 1},
                                            {"slotType", Json::Array{type, type, type}},
                                            {"rewardType", reward}});
            }
            rows = list;
        });
    }

    void Spin(int rowId) {
        SendToScreens(UICtrlMsg_Logic::SlotUI_Open, rowId);
        Tap("SlotUI/btn_an");
    }

    // The symbol of the cell that lies exactly on the pay line of each reel; 0 between two cells.
    static std::vector<int> PayLine() {
        const auto ui = UIMgr::Instance().GetDynamicUI("SlotUI")->baseUI.As<ZQ159_Slot::com_slot>();
        std::vector<int> symbols;
        for (const auto& reel : {ui->list1, ui->list2, ui->list3}) {
            symbols.push_back(0);
            for (int i = 0; i < reel->list_rot->ItemCount(); ++i) {
                const auto cell = reel->list_rot->ItemAt<ZQ159_Slot::com_item>(i);
                // The tolerance of one unit separates a reel at rest from one that is passing
                // between cells. Symbols count from 1 and controller pages from 0, which leaves 0
                // free to mean no cell.
                if (std::abs(cell->RootCenter().y - ui->img_line->RootCenter().y) < 1)
                    symbols.back() = cell->cont_index->SelectedIndex() + 1;
            }
        }
        return symbols;
    }

    // Closing the screen is not enough: both flags must be down as well.
    void ExpectShowOver() {
        WaitForClosed("SlotUI");
        EXPECT_FALSE(TarvexGlobal::Instance().OpenRewardUI);
        EXPECT_FALSE(TarvexGlobal::Instance().SlotUI);
    }
};

TEST_F(SlotShow, TheReelsRollToTheRowsSymbolAndItsPopupEndsTheShow) {
    struct Case {
        int rowId;
        int symbol;  // 0 for any lucky sign
        std::string popup;
        const char* amount;
    };
    SetOutcomes({{2, 2}, {3, 2}, {5, 2}, {1, 0}, {4, 4}, {5, 3}});
    Start();
    for (const Case& show :
         {Case{7, 4, "PPCardUI", "+$2.00"}, Case{2, 2, "PPCardUI", "+$3.00"}, Case{3, 0, "PPCardUI", "+$5.00"},
          Case{4, 8, "AWSUI", "+ $6.00"}, Case{5, 3, "AWSUI", "+ $4.00"}, Case{6, 0, "IphoneUI", "+1.25"}}) {
        SCOPED_TRACE(show.rowId);
        Prefs().SetInterstitialCloseTime(0);
        Spin(show.rowId);
        // At this moment the first reel has stopped and the third has not, and neither button may
        // react.
        Wait(4.2);
        EXPECT_FALSE(CanTap("SlotUI/btn_an") || CanTap("SlotUI/btn_close"));
        EXPECT_NE(PayLine()[0], 0);
        EXPECT_EQ(PayLine()[2], 0) << "the third reel is still rolling";

        WaitFor(show.popup);
        // For a lucky sign any symbol will do, as long as all three reels show the same one.
        EXPECT_EQ(PayLine(), std::vector<int>(3, show.symbol ? show.symbol : PayLine()[0]));
        Wait(0.5);
        EXPECT_EQ(Text(show.popup + "/text_pp"), show.amount);
        Tap(show.popup + "/btn_close");
        ExpectShowOver();
    }
}

// The row is of type 5, which pays 55, but three sevens make it pay the 77 of slotType1.
TEST_F(SlotShow, DiamondRowsPayMoreOnSevensEvenWhenTheBigPopupIsDue) {
    tables.SetColumn("DiamondOutput", "slotType1", Json::Array{77, 77});
    tables.SetColumn("DiamondOutput", "slotType5", Json::Array{55, 55});
    tables.SetCommon("diamondSpreedNeedRewardTimes", 0);
    tables.SetCommon("diamondSpreedRate", 1);
    tables.SetCommon("diamondSpreedLimit", 9);
    SetOutcomes({{5, 1}});
    Start();
    // The show must not depend on its decoration.
    PPTips::Instance().Object().Require("EffectCoinFlyReward").Destroy();

    for (const bool onSevens : {true, false}) {
        const SlotUICtrl& slots = ModuleMgr::UICtrl<SlotUICtrl>();
        // The symbol is settled when the machine opens, so it is closed and opened again until the
        // wanted kind comes up.
        WaitUntil(
            [&] {
                SendToScreens(UICtrlMsg_Logic::SlotUI_Close);
                SendToScreens(UICtrlMsg_Logic::SlotUI_Open, 1);
                return (slots.Symbol() == slot::kSeven) == onSevens;
            },
            "the wanted symbol");
        Wait(1);
        // Drops the requests sent so far, so that exactly one payment can be expected from this
        // spin.
        ForgetTraffic();
        Tap("SlotUI/btn_an");
        Tap("DiamonsUI/btn_coliect");
        EXPECT_EQ(PayLine(), std::vector<int>(3, slots.Symbol()));
        ExpectShowOver();
        ASSERT_EQ(Sent("C2S_update_credit").size(), 1u);
        EXPECT_EQ(Sent("C2S_update_credit")[0]["change"], onSevens ? 77 : 55);
    }
}

TEST_F(SlotShow, ItEndsByItselfWhenNoPopupFollows) {
    AllowError("IphoneValue = 0");
    SetOutcomes({{5, 3}, {2, 4}});
    Start();
    // One short of the cap, a drawn fragment amount no longer fits and 0 is offered instead. The
    // second row asks for no fragment popup at all, which is why only one request is counted.
    Prefs().SetIphoneValue(ChristmasSpinConstVOStatic::christmasPuzzleRange.at(1) - 1);
    MessageLog asked(UICtrlDispatcher::Instance(), {UICtrlMsg::IphoneUI_Open});
    for (const int rowId : {1, 2}) {
        Spin(rowId);
        ExpectShowOver();
    }
    ASSERT_EQ(asked.ids.size(), 1u) << "the fragment popup is asked, and turns 0 down";
    EXPECT_EQ(asked.payloads[0].Get<float>(), 0);
}

// A popup that was already open lies beneath the machine and ignores the machine's own open.
TEST_F(SlotShow, ItEndsByItselfWhenItsPopupWasAlreadyOpenBeneathIt) {
    SetOutcomes({{1, 0}});
    Start();
    // Opens the very popup that row 1 will ask for. The machine cannot wait for it to close, since
    // it lies underneath, and must leave it usable.
    SendToScreens(UICtrlMsg::AWSUI_Open, AWSNumber::combo);
    WaitFor("AWSUI");
    Spin(1);
    WaitForClosed("SlotUI");
    EXPECT_FALSE(TarvexGlobal::Instance().SlotUI);
    Wait(0.5);  // the machine's closing animation
    EXPECT_TRUE(CanTap("AWSUI/btn_close"));
    Tap("AWSUI/btn_close");
    WaitForClosed("AWSUI");
}

// A whole phone is no limit; the event's cap is.
TEST_F(SlotShow, FragmentsAreOfferedPastAWholePhoneUntilTheyWouldReachTheCap) {
    AllowError("IphoneValue = 0");
    SetOutcomes({{5, 3}});
    Start();
    Prefs().SetIphoneValue(99.5f);
    Spin(1);
    Tap("IphoneUI/btn_collect");
    ExpectShowOver();
    EXPECT_EQ(Prefs().IphoneValue(), 99.5f + kDrawnAmount);

    const float cap = ChristmasSpinConstVOStatic::christmasPuzzleRange.at(1);
    MessageLog asked(UICtrlDispatcher::Instance(), {UICtrlMsg::IphoneUI_Open});
    // The last value lands exactly on the cap, and the sum must stay below it, so 0 is offered.
    for (const float held : {100.0f, 108.0f, cap - kDrawnAmount}) {
        SCOPED_TRACE(held);
        Prefs().SetIphoneValue(held);
        Spin(1);
        WaitUntil([&] { return !asked.payloads.empty(); }, "the fragment popup");
        const float offered = asked.payloads.back().Get<float>();
        EXPECT_EQ(offered, held + kDrawnAmount < cap ? kDrawnAmount : 0);
        // An offer of 0 opens no popup, so there is nothing to close.
        if (offered != 0) Tap("IphoneUI/btn_close");
        ExpectShowOver();
        // Without this the next round would take the old request for its own.
        asked.payloads.clear();
    }
}

TEST_F(SlotShow, LeavingBeforeTheSpinWinsNothing) {
    Start();
    const std::vector<std::string> before = Screens();
    SendToScreens(UICtrlMsg_Logic::SlotUI_Open);
    EXPECT_FALSE(IsOpen("SlotUI")) << "no row was named";
    SendToScreens(UICtrlMsg_Logic::SlotUI_Open, 1);
    Tap("SlotUI/btn_close");
    ExpectShowOver();
    // The third reel is still rolling 4.2 seconds into a spin, so six seconds give a popup that
    // should not come time to show itself.
    Wait(6);
    EXPECT_EQ(Screens(), before);
}

}  // namespace
}  // namespace tarvexo
