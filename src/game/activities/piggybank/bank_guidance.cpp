/*
 * Shows the piggy bank's help page and walks the player through its tutorial. The steps share
 * BattleDataMgr: other screens leave the positions of their buttons there, the steps place their
 * hand and frame by them, and flags record which steps have been shown. A position therefore has
 * to be stored before the step that uses it opens. Step two has two halves, and its second half
 * ends when the bank's upgrade button is tapped. Step three then clears the bank's screens away
 * and opens step four.
 */
#include "game/activities/piggybank/bank_guidance.h"

#include "framework/ui/screen/screen_view.h"
#include "framework/ui/ui_mgr.h"
#include "game/activities/piggybank/piggy_bank.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/reward/core/modal_dialog.h"
#include "ui/G107_help.h"
#include "ui/G110_gameguidance.h"

namespace tarvexo {
namespace {

// From the top left corner of the button that is being shown.
constexpr Vec2 kHandOnWithdraw{200, 30};
// Added to the button's position: a button at (300, 500) puts the hand at (330, 530).
constexpr Vec2 kHandOnUpgrade{30, 30};
// Subtracted, so that the frame starts outside the button: for one at (300, 500) it starts at
// (290, 490).
constexpr Vec2 kFrameMargin{10, 10};

// A step draws its own shade, so that what it points at can stay bright.
UIInfo TutorialStep() {
    return {.layerType = UILayerType::Top, .isClosetWorldRaycast = true};
}

// Moves the hand to the Animation layer, apart from the step's own view. Closing the view
// therefore has to be paired with PutBackHand.
void LiftHand(const Handle<Widget>& hand) {
    UIMgr::Instance().SetGObjectLayer(UILayerType::Animation, {hand});
}

// Does nothing when there is no UIMgr any more, so that a view can still close then.
void PutBackHand(const Handle<Widget>& hand) {
    if (UIMgr* screens = UIMgr::TryInstance()) screens->ResetGObjectLayer({hand});
}

}  // namespace

class BankHelpUI final : public ScreenView<G107_help::com_help_pigbank> {
public:
    BankHelpUI() : ScreenView(ModalDialog()) {}

private:
    void OnBind() override { ui->btn_closehelp->OnClick({this, &BankHelpUI::CtrlCloseUI}); }
};

class BankGuidanceOneUI final : public ScreenView<G110_gameguidance::com_gameguidance01> {
public:
    BankGuidanceOneUI() : ScreenView(TutorialStep()) {}

private:
    void OnOpenBefore(const Payload&) override {
        const Vec2 counter(BattleDataMgr::Instance().bankDiamondPos);
        ui->img_mask->SetPosition(counter);
        ui->img_point->SetPosition(counter);
        ui->btn_bg->OnClick({this, &BankGuidanceOneUI::CtrlCloseUI});
    }
    void OnOpen(const Payload&) override {
        // Set as soon as the step is on screen, so it counts as shown even if the player never
        // dismisses it.
        BattleDataMgr::Instance().isBankGuideFirst = true;
        LiftHand(ui->img_point);
    }
    void OnClose() override { PutBackHand(ui->img_point); }
};

// Points at the withdraw button first. A tap on the background then moves on to the upgrade
// button, or closes the step at the top level.
class BankGuidanceTwoUI final : public ScreenView<G110_gameguidance::com_gameguidance02> {
public:
    BankGuidanceTwoUI() : ScreenView(TutorialStep()) {}

private:
    void OnOpenBefore(const Payload&) override {
        // PiggyBankUI stores both button positions when it opens, so this step has to come after
        // it.
        ui->img_point->SetPosition(BattleDataMgr::Instance().getBankDiamondBtnPos + kHandOnWithdraw);
        ui->btn_mask->SetVisible(false);
        ui->text_updateDesc->SetVisible(false);
        ui->btn_bg->OnClick({this, &BankGuidanceTwoUI::PointAtUpgrade});
    }
    void OnClose() override { PutBackHand(ui->img_point); }

    // The frame takes over from the background: it keeps every touch but those on the upgrade button.
    void PointAtUpgrade() {
        // At the top level that button is disabled, and the frame would leave no way out.
        if (PiggyBankModel::IsTopLevel()) return CtrlCloseUI();
        BattleDataMgr& battle = BattleDataMgr::Instance();
        ui->btn_bg->SetVisible(false);
        ui->btn_mask->SetVisible(true);
        ui->btn_mask->SetPosition(battle.bankUpBtnPos - kFrameMargin);
        ui->com_desc->SetVisible(false);
        ui->text_updateDesc->SetVisible(true);
        ui->img_point->SetPosition(battle.bankUpBtnPos + kHandOnUpgrade);
        LiftHand(ui->img_point);
        // PiggyBankUI checks this flag when its upgrade button is tapped, and goes on to step
        // three only if it is set. Leaving at the top level does not set it.
        battle.isBankGuideSecond = true;
    }
};

class BankGuidanceThreeUI final : public ScreenView<G110_gameguidance::com_gameguidance03> {
public:
    BankGuidanceThreeUI() : ScreenView(TutorialStep()) {}

private:
    void OnBind() override { ui->btn_bg->OnClick({this, &BankGuidanceThreeUI::LeaveBank}); }

    // Closes this step, then the bank and the level-up screen beneath it, and opens step four
    // last, when they have been told to go.
    void LeaveBank() {
        CtrlCloseUI();
        uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::PiggyBankUI_Close);
        uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::BankLevelUpUI_Close);
        uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::BankGuidanceFourUI_Open);
    }
};

class BankGuidanceFourUI final : public ScreenView<G110_gameguidance::com_gameguidance04> {
public:
    BankGuidanceFourUI() : ScreenView(TutorialStep()) {}

private:
    void OnBind() override { ui->btn_bg->OnClick({this, &BankGuidanceFourUI::CtrlCloseUI}); }
};

BankHelpUICtrl::BankHelpUICtrl() : ScreenCtrl(UICtrlMsg_Logic::BankHelpUI_Open) {}

BankGuidanceOneUICtrl::BankGuidanceOneUICtrl()
    : ScreenCtrl(UICtrlMsg_Logic::BankGuidanceOneUI_Open, UICtrlMsg_Logic::BankGuidanceOneUI_Close) {}

// The close message comes from PiggyBankUI after the tap on the upgrade button, since the second
// half has hidden the background that took the taps.
BankGuidanceTwoUICtrl::BankGuidanceTwoUICtrl()
    : ScreenCtrl(UICtrlMsg_Logic::BankGuidanceTwoUI_Open, UICtrlMsg_Logic::BankGuidanceTwoUI_Close) {}

BankGuidanceThreeUICtrl::BankGuidanceThreeUICtrl()
    : ScreenCtrl(UICtrlMsg_Logic::BankGuidanceThreeUI_Open, UICtrlMsg_Logic::BankGuidanceThreeUI_Close) {}

BankGuidanceFourUICtrl::BankGuidanceFourUICtrl() : ScreenCtrl(UICtrlMsg_Logic::BankGuidanceFourUI_Open) {}

}  // namespace tarvexo
