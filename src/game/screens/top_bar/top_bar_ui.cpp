/*
 * Draws the bar from CommonGlobal and PreferencesMgr, which hold the balances, the level and the
 * gift switch; the view itself remembers just the level it last drew. OnOpenBefore wires the
 * buttons, then OnOpen draws the parts and hands the counters to the battle data and the fly-ins.
 * The setters read the state anew on each call, so one can be called alone after a change.
 */
#include "game/screens/top_bar/top_bar_ui.h"

#include "framework/core/timer/date_time_mgr.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/statistic_ctrl.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/screens/common/redeem_entries.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

using Bar = CS609_basicInfo::com_propertyInfo;

// In seconds, as it is added to a stored timestamp: 43,200.
constexpr int kRedeemTitlePauseSeconds = 12 * 60 * 60;
constexpr float kLevelBarSeconds = 1;
constexpr double kFullLevel = 100;

}  // namespace

void BasicInfoUI::OnOpenBefore(const Payload& /*args*/) {
    Info().btn_diamond->OnClick({&Ctrl(), &BasicInfoUICtrl::OnDiamondClick});
    Info().btn_cash->OnClick(&RedeemEntries::CashEvent);
    Info().btn_redeemTitle->OnClick({&Ctrl(), &BasicInfoUICtrl::OnRedeemTitleClick});
    Info().com_user->btn_lv->OnClick([] { CtrlDispatcher::Instance().Dispatch(CtrlMsg::OpenSetting); });
    Info().btn_close->OnClick([] { UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::Iphone12UI_Close); });
    if (CommonGlobal::Instance().GiftSwitch()) StatisticCtrl::Instance().Paypal_homepage();
}

void BasicInfoUI::OnOpen(const Payload& /*args*/) {
    SetDiamondText();
    SetRedeemTitleStatus();
    SetLevelProgressValue();
    SetCashText();
    SetGiftStatus();
    SetRewardConst();

    // The cash popups aim at these whichever screen shows; the battle screen takes them back when the bar closes.
    BattleDataMgr& battle = BattleDataMgr::Instance();
    // This is the icon's own position, not converted to the root as in SetRewardConst, so
    // paypalObject goes along with it.
    battle.paypalPos = {Info().icon_paypal->Position(), 0};
    battle.paypalText = Info().text_cash;
    battle.paypalObject = ui->com_Info;

    SetPhoneText();
}

void BasicInfoUI::SetPhoneText() {
    Info().text_iphone->SetText(Format("{0:0.00}", PreferencesMgr::Instance().IphoneValue()));
}

void BasicInfoUI::SetDiamondText() {
    const CommonGlobal& global = CommonGlobal::Instance();
    // With the gift switch on, 2.5 shows as $2.50; with it off, the text comes ready-made from
    // DiamondsString.
    Info().text_diamond->SetText(global.GiftSwitch() ? Format("${0:f2}", global.AWS()) : global.DiamondsString());
}

void BasicInfoUI::SetCashText() {
    Info().text_cash->SetText(Format("${0:0.00}", CommonGlobal::Instance().PP()));
    // The dollar sign is already part of the text above.
    Info().text_symol->SetVisible(false);
}

void BasicInfoUI::SetGiftStatus() {
    Info().cont_uiStatus->SetSelectedIndex(CommonGlobal::Instance().GiftSwitchInt());
}

void BasicInfoUI::SetRedeemTitleStatus() {
    const CommonGlobal& global = CommonGlobal::Instance();
    const std::int64_t pauseEnd = PreferencesMgr::Instance().LastRedeemTitleTime() + kRedeemTitlePauseSeconds;
    // With the switch off or the pause still running, the title keeps the page it has. After a
    // last time of 1,000,000 nothing changes until 1,043,200; from then on CanRedeemCash decides
    // between showing and closing.
    if (global.GiftSwitch() && DateTimeMgr::GetCurrTimestamp() >= pauseEnd) ShowRedeemTitle(global.CanRedeemCash());
}

void BasicInfoUI::ShowRedeemTitle(bool shown) {
    Info().cont_RedeemTitle->SetSelectedIndex(shown ? Bar::Redeemtitle_show : Bar::Redeemtitle_close);
}

void BasicInfoUI::SetLevelProgressValue() {
    const PreferencesMgr& prefs = PreferencesMgr::Instance();
    ProgressBar& progress = *Info().com_user->pb_lv;
    // Zero means that no level has been drawn yet, so the first values appear without a run.
    if (lastLevel == 0) {
        Info().com_user->text_level->SetText(std::to_string(prefs.Level()));
        progress.SetValue(prefs.Level_progress());
        lastLevel = prefs.Level();
    } else if (lastLevel < prefs.Level()) {
        // Going from level 3 to level 4 with progress 10, the bar first runs to 100 beside the old
        // number, and ShowNewLevel then writes 4 and runs the bar to 10. lastLevel moves on at
        // once, so a further call during the run does not start it again.
        levelUp_ = progress.TweenValue(kFullLevel, kLevelBarSeconds).OnComplete({this, &BasicInfoUI::ShowNewLevel});
        lastLevel = prefs.Level();
    } else if (!levelUp_.IsAlive()) {
        // A level-up writes the progress right after the level; its own run ends on that progress.
        progress.TweenValue(prefs.Level_progress(), kLevelBarSeconds);
    }
}

// Reads the level and progress when the first run ends, not when it started, so progress written
// in between is what the bar ends on.
void BasicInfoUI::ShowNewLevel() {
    const PreferencesMgr& prefs = PreferencesMgr::Instance();
    Info().com_user->text_level->SetText(std::to_string(prefs.Level()));
    Info().com_user->pb_lv->TweenValue(prefs.Level_progress(), kLevelBarSeconds);
}

void BasicInfoUI::SetEventPage(int page) {
    Info().cont_christmas->SetSelectedIndex(page);
}

void BasicInfoUI::SetRewardConst() {
    // The positions are those at the moment of the call, converted to root coordinates; a later
    // move of the bar needs another dispatch.
    ctrlDispatcher->Dispatch(CtrlMsg::SetRewardConst,
                             RewardDefaultConst{.diamondPos = Info().img_diamonds->LocalToRoot(),
                                                .text_diamond = Info().text_diamond,
                                                .cashPos = Info().icon_paypal->LocalToRoot(),
                                                .text_cash = Info().text_cash,
                                                .iphonePos = Info().img_iphone->LocalToRoot(),
                                                .text_iphone = Info().text_iphone});
}

}  // namespace tarvexo
