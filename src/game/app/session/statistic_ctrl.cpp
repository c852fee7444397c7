/*
 * Reports the gift switch at the game's start and whenever it changes, reports drops in coins, and
 * offers named events for other code to send. Plain events go through ReportEvent to both
 * UserSessionCtrl and ChannelMgr. The switch is read from InfoModel at the moment of the report,
 * so the model has to be up to date before the message arrives.
 */
#include "game/app/session/statistic_ctrl.h"

#include "framework/core/app/module_mgr.h"
#include "framework/core/debug/log_util.h"
#include "framework/platform/analytics/fb_statistic_util.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/prefs/preferences.h"
#include "game/app/session/info_model.h"
#include "game/app/session/user_session_ctrl.h"
#include "runtime/engine/time.h"

namespace tarvexo {
namespace {

void ReportEvent(const std::string& name) {
    UserSessionCtrl::Instance().StatisticEvent(name);
    ChannelMgr::Instance().SendStatisticEvent(name);
}

}  // namespace

StatisticCtrl& StatisticCtrl::Instance() {
    return ModuleMgr::Ctrl<StatisticCtrl>();
}

void StatisticCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &StatisticCtrl::DoStatistic});
    Listen(ctrlDispatcher, CtrlMsg::Module_GiftSwitchChange, {this, &StatisticCtrl::DoStatistic});
    Listen(PreferencesDispatcher<double>::Instance(), PreferencesMsg::coin, {this, &StatisticCtrl::OnCoinChange});
}

void StatisticCtrl::PayPal_impression() {
    ReportEvent("PayPal_impression");
}

void StatisticCtrl::Paypal_homepage() {
    ReportEvent("Paypal_homepage");
}

void StatisticCtrl::PayPal_click() {
    ReportEvent("PayPal_click");
}

void StatisticCtrl::PayPal_reward_success() {
    ReportEvent("PayPal_reward_success");
}

// The same number goes out in two forms, as a state to the session and as text to the channel: 1
// for on, 0 for off.
void StatisticCtrl::PayPal_turn_on() {
    constexpr const char* kName = "PayPal_turn_on";
    const int on = giftsSwitch() ? 1 : 0;
    UserSessionCtrl::Instance().StatisticState(kName, on);
    ChannelMgr::Instance().SendStatisticEventWithParam(kName, std::to_string(on));
}

void StatisticCtrl::Gifts_switch_open_duration() {
    LogUtil::LogWarning("[StatisticCtrl]use Gifts_switch_open_duration");
    // Sends the clock's present reading, cut to a whole number, and only to ChannelMgr.
    ChannelMgr::Instance().SendStatisticEventWithTime("gifts_switch_open_duration", static_cast<int>(Time::RealNow()));
}

bool StatisticCtrl::giftsSwitch() const {
    return InfoModel::Instance().GiftSwitch();
}

void StatisticCtrl::DoStatistic() {
    PayPal_turn_on();
    // With the switch off, PayPal_turn_on with 0 is the whole report; the next two events need it
    // on.
    if (!giftsSwitch()) return;
    ChannelMgr::Instance().SendStatisticEvent("gifts_switch_on");
    Gifts_switch_open_duration();
}

void StatisticCtrl::OnCoinChange(const ChangeValue<double>& change) {
    const double gain = change.newValue - change.oldValue;
    // Only a drop is reported, and it keeps its sign: going from 100 coins to 70 sends -30.
    if (gain < 0) FBStatisticUtil::SpendCreditsEvent(FBMoneyType::Coin, "Coin_Null", gain);
}

}  // namespace tarvexo
