/*
 * Shows the bank and pays out portions of it. The model copies level, balance and portion from the
 * player record, and has to be read again after each change before the view draws it. A withdrawal
 * runs from the button through a video to Withdraw, which records it, starts the fly-in and
 * releases the credit when that ends. The controller also counts withdrawals and runs the
 * cool-down on a global timer, so the clock goes on while the screen is closed. The view stores
 * its button positions for the tutorial and hands over to its third step.
 */
#include "game/activities/piggybank/piggy_bank.h"

#include <memory>

#include "framework/core/app/module_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "framework/platform/audio/audio_mgr.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "game/activities/bonus_video.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/activity_tables.h"
#include "game/app/tables/common_tables.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/reward/core/modal_dialog.h"
#include "runtime/io/text_format.h"
#include "ui/G104_battle.h"

namespace tarvexo {
namespace {

// Compared with the stored count before it goes up: at 220 one more is paid, at 221 none.
constexpr int kWithdrawalsPerDay = 221;
constexpr int kSecondsPerMinute = 60;
// Each tick takes one second off the clock, so another interval would change its speed.
constexpr float kClockTick = 1;

PiggyBankModel& Model() {
    return ModuleMgr::Model<PiggyBankModel>();
}

}  // namespace

// Takes the levels to be numbered from 1 with a row for each: with 5 rows, level 5 is the top and
// has no next row to buy.
bool PiggyBankModel::IsTopLevel() {
    return PreferencesMgr::Instance().BankLevel() >= std::ssize(PiggyBankNewVOModel::Instance().GetList());
}

void PiggyBankModel::InitBankData() {
    level = PreferencesMgr::Instance().BankLevel();
    diamond = PreferencesMgr::Instance().BankDiamond();
    piggyBankVO = &PiggyBankNewVOModel::Instance().RequireVO(level);
    getDiamond = piggyBankVO->receivingValue;
}

class PiggyBankUI final : public ScreenView<G104_battle::com_pigbank, PiggyBankUICtrl> {
public:
    PiggyBankUI() : ScreenView(ModalDialog()) {}

    // Draws the model as it stands; callers run InitBankData first.
    void RefreshDisplay() {
        const PiggyBankModel& bank = Model();
        ui->text_level->SetText(Format("Lv.{0}", bank.level));
        ui->text_diamondnumber->SetText(ToText(bank.diamond));
        ui->btn_piggybank->text_getnumber->SetText(ToText(bank.getDiamond));
        ui->btn_up->SetEnabled(!PiggyBankModel::IsTopLevel());
        ui->btn_upgrade->SetEnabled(!PiggyBankModel::IsTopLevel());
    }

    // Kept apart from RefreshDisplay because each tick of the cool-down calls it, and the bank's
    // figures do not change then.
    void DrawClock() {
        const PiggyBankUICtrl& ctrl = Ctrl();
        ui->btn_piggybank->SetEnabled(!ctrl.isMainUICooling);
        ui->com_clock->SetVisible(ctrl.isMainUICooling);
        ui->text_naozhong->SetText(Format("{0}:{1}", ctrl.mainUIMinuteTime, ctrl.mainUISceondTime));
    }

    void ShakePig() { ui->tra_shake->Play(); }

private:
    void OnBind() override {
        ui->btn_close->OnClick({this, &PiggyBankUI::OnCloseClick});
        ui->btn_up->OnClick({&Ctrl(), &PiggyBankUICtrl::OnUpGrade});
        ui->btn_upgrade->OnClick({this, &PiggyBankUI::OnUpgradeClick});
        ui->btn_help->OnClick({&Ctrl(), &PiggyBankUICtrl::OnHelp});
        ui->btn_piggybank->OnClick({&Ctrl(), &PiggyBankUICtrl::OnReceiveDiamond});
    }

    void OnOpen(const Payload&) override {
        RefreshDisplay();
        // A cool-down may have started before this opening, so the clock and the button are set
        // from the controller's state.
        DrawClock();
        // The component fills the screen, so these are screen positions, and unlike those they ignore its scaling in.
        BattleDataMgr::Instance().getBankDiamondBtnPos = ui->btn_piggybank->Position();
        BattleDataMgr::Instance().bankUpBtnPos = ui->btn_upgrade->Position();
    }

    void OnClose() override { uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::MainUI_ClearBtnState); }

    void OnCloseClick() {
        ChannelMgr::Instance().SendStatisticEvent("piggy_main_close_click");
        CtrlCloseUI();
    }

    // The level-up screen opens first, so that step three can follow it. Step two closes last. The
    // other upgrade button, btn_up, goes straight to the controller and does not move the tutorial
    // on.
    void OnUpgradeClick() {
        Ctrl().OnUpGrade();
        const BattleDataMgr& battle = BattleDataMgr::Instance();
        if (!battle.isBankGuideSecond || battle.isBankGuideThird) return;
        uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::BankGuidanceThreeUI_Open);
        uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::BankGuidanceTwoUI_Close);
    }
};

PiggyBankUICtrl::PiggyBankUICtrl()
    : ScreenCtrl(UICtrlMsg_Logic::PiggyBankUI_Open, UICtrlMsg_Logic::PiggyBankUI_Close) {}

void PiggyBankUICtrl::AddListener() {
    Listen(uiCtrlDispatcher, UICtrlMsg_Logic::BankLevelUp, {this, &PiggyBankUICtrl::OnBankLevelUpDisplay});
}

void PiggyBankUICtrl::OpenUI(const Payload& args) {
    if (IsOpen()) return;
    Model().InitBankData();
    ScreenCtrl::OpenUI(args);
}

// Serves both the level-up message and the end of a fly-in, since either one changes what the
// record holds.
void PiggyBankUICtrl::OnBankLevelUpDisplay() {
    Model().InitBankData();
    if (IsOpen()) Ui()->RefreshDisplay();
}

void PiggyBankUICtrl::OnUpGrade() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::BankLevelUpUI_Open);
    ChannelMgr::Instance().SendStatisticEvent("piggy_up_ui_main_click");
}

void PiggyBankUICtrl::OnHelp() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::BankHelpUI_Open);
}

void PiggyBankUICtrl::OnReceiveDiamond() {
    ChannelMgr::Instance().SendStatisticEvent("piggy_get_ad_main_click");
    // A balance short of a full portion starts no video: with 40 in the bank and a portion of 50,
    // the tap is just counted in the statistics.
    if (Model().diamond >= Model().getDiamond) ShowBonusVideo("PIGGY_BANK", {this, &PiggyBankUICtrl::Withdraw});
}

// The day's withdrawal, the credit and what leaves the bank are kept in one write, the credit reserved, before the
// fly-in shows them; its end lets the credit leave, and a run that ends before it pays it at the next start.
void PiggyBankUICtrl::Withdraw() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    if (prefs.PiggyBankGetDiamondCount() >= kWithdrawalsPerDay) return;
    CommonGlobal& common = CommonGlobal::Instance();
    const PiggyBankNewVO& level = *Model().piggyBankVO;
    // Read before the credit, so that the fly-in can count up from the old balance.
    const double balance = common.Diamonds();
    auto reserved = std::make_shared<ReservedChanges>();
    {
        // The claim spans the count and the credit. The count goes up before the Reserving guard
        // exists, so it lies under the claim alone. The guards end in reverse order, Reserving
        // first.
        const PreferencesMgr::Claim claim;
        prefs.SetPiggyBankGetDiamondCount(prefs.PiggyBankGetDiamondCount() + 1);
        const PreferencesMgr::Reserving reserving(*reserved);
        Credit(level);
    }
    ChannelMgr::Instance().SendStatisticEvent("piggy_get_ad_main_click_suc");

    ++mainUICount;
    if (IsOpen()) {
        Ui()->ShakePig();
        // With a limit of 3, the third withdrawal starts the cool-down. StartCoolDown draws on the
        // view, so it needs the screen open. Withdrawals that land while it is closed still count,
        // and because of the >= the next one with the screen open starts it.
        if (mainUICount >= static_cast<int>(CommonVOModel::Value("piggyBankClick"))) StartCoolDown();
    }
    AudioMgr::Instance().PlayDynamicEffect("GetDiamond");
    // Holds the reserved changes by shared pointer until the fly-in ends. The release comes before
    // the model is read again and the battle screen is told to refresh.
    const auto landed = [this, reserved] {
        PreferencesMgr::Instance().Release(*reserved);
        OnBankLevelUpDisplay();
        uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::BattleUI_RefreshBankDiamond);
    };
    common.ShowRewardAni(RewardType::diamond, balance, balance + level.receivingValue, {this, landed});
}

void PiggyBankUICtrl::Credit(const PiggyBankNewVO& level) {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    const PreferencesMgr::Claim claim;  // the diamonds leave the bank only together with the credit
    TarvexGlobal::Instance().RaiseDiamondForAlone(level.receivingValue, level, "receivingValue");
    prefs.SetBankDiamond(prefs.BankDiamond() - level.receivingValue);
}

void PiggyBankUICtrl::StartCoolDown() {
    mainUICount = 0;
    isMainUICooling = true;
    // One minute is moved into the seconds: 5 minutes become 4 and 60, and 4 * 60 + 60 is 300
    // seconds.
    mainUIMinuteTime = static_cast<int>(CommonVOModel::Value("piggyBankClickTime")) - 1;
    mainUISceondTime = kSecondsPerMinute;
    Ui()->DrawClock();
    timer1 = TimerUtil::GlobalTimer().AddLoopTimer(kClockTick, {this, &PiggyBankUICtrl::UpdateTimerMainUI});
}

void PiggyBankUICtrl::UpdateTimerMainUI() {
    --mainUISceondTime;
    // The test is > 0, so a configured time of 0 minutes, which starts as -1 and 60, ends on the
    // first tick at -1.
    isMainUICooling = mainUIMinuteTime * kSecondsPerMinute + mainUISceondTime > 0;
    if (IsOpen()) Ui()->DrawClock();
    // Leaves before the step below, which would otherwise borrow from a minute that is not there.
    if (!isMainUICooling) return TimerUtil::GlobalTimer().RemoveTimer(timer1);
    // Borrows the next minute without changing the total: 4 and 0 become 3 and 60, both 240
    // seconds.
    if (mainUISceondTime == 0) {
        mainUISceondTime = kSecondsPerMinute;
        --mainUIMinuteTime;
    }
}

}  // namespace tarvexo
