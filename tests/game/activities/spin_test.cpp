/*
 * Plays the spin screen through the running game, with taps on named widgets, waits for the popups
 * that follow, and a log of the red dot message. Both tests switch giftSwitch off before Start.
 */
#include "game/activities/spin/spin.h"

#include "framework/core/app/module_mgr.h"
#include "game/app/app_fixture.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "runtime/toolkit/stage.h"
#include "runtime/toolkit/widgets/panel.h"

namespace tarvexo {
namespace {

// Depth first, the starting widget included; a widget that is no Panel ends its branch, and no
// match gives an empty handle.
Handle<Widget> FindWidget(const Handle<Widget>& from, const std::string& name) {
    if (from->Name() == name) return from;
    const Handle<Panel> panel = from.As<Panel>();
    for (int i = 0; panel && i < panel->ChildCount(); ++i) {
        if (const Handle<Widget> found = FindWidget(panel->GetChildAt(i), name)) return found;
    }
    return {};
}

using SpinWheel = AppFixture;

TEST_F(SpinWheel, StopsWithThePrizeUnderThePointerAndTheThirdOpeningEndsTheRedDot) {
    giftSwitch = false;
    Start();
    MessageLog redDot(CtrlDispatcher::Instance(), {UICtrlMsg_Logic::UIEvent_RefreshSpinRedPoint});
    const std::vector<std::vector<int>> openings{{2, 7}, {0}, {5}};
    for (const std::vector<int>& cells : openings) {
        // Checked before each opening, so the single message counted at the end can only come
        // during the third; openings count, not spins, as the first one spins twice.
        EXPECT_TRUE(redDot.ids.empty());
        Open("SpinUI");
        for (const int cell : cells) {
            // One entry leaves the draw one outcome: 3 must bring item_2 under the pointer.
            ModuleMgr::Model<SpinModel>().rates = {cell + 1};
            Tap("SpinUI/btn_free");
            WaitFor("CommonCongratulationUI");
            const Handle<Widget> screen = FindWidget(Stage::Instance().Root(), "SpinUI");
            const Vec2 prize = FindWidget(screen, "item_" + std::to_string(cell))->RootCenter();
            const Vec2 pointer = FindWidget(screen, "img_pointer")->RootCenter();
            EXPECT_NEAR(prize.x, pointer.x, 1) << cell;
            EXPECT_LT(prize.y, FindWidget(screen, "com_hub")->RootCenter().y) << cell;
            Tap("CommonCongratulationUI/btn_get");
            WaitForClosed("CommonCongratulationUI");
        }
        Tap("SpinUI/btn_close");
        WaitForClosed("SpinUI");
    }
    EXPECT_EQ(redDot.ids.size(), 1u);
}

TEST_F(SpinWheel, AVideoThatOutlivesTheScreenStillPays) {
    giftSwitch = false;
    tables.SetColumn("ZQSpin", "rewardDiamond", 33);
    Start();
    Open("SpinUI");
    Tap("SpinUI/btn_free");
    // Closed straight after the tap, so the reward has to arrive without its screen.
    ModuleMgr::UICtrl<SpinUICtrl>().CloseUI();
    WaitForText("You've got 33 Diamonds");
}

}  // namespace
}  // namespace tarvexo
