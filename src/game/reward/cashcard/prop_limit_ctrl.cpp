/*
 * Adds to two stored counters on request and sets the day values when ServerNewDays arrives; the
 * values live in PreferencesMgr, and the controller keeps no counts of its own.
 */
#include "game/reward/cashcard/prop_limit_ctrl.h"

#include "game/app/messages/ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/reward/core/zq_global_ctrl.h"

namespace tarvexo {

void PropLimitCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::ServerNewDays, {this, &PropLimitCtrl::OnServerNewDays});
}

void PropLimitCtrl::addPropUseCount() {
    if (!ZqGlobalCtrl::Instance().isGameStart()) return;
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // The total and the daily count rise together: 9 and 2 become 10 and 3.
    prefs.SetPropUseCount(prefs.PropUseCount() + 1);
    prefs.SetPropUseCountInDaily(prefs.PropUseCountInDaily() + 1);
}

void PropLimitCtrl::OnServerNewDays() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    prefs.SetTodayIsSignIn(true);
    prefs.SetInterstitialLimit(0);
    prefs.SetTodayAddActiveDays(true);
}

}  // namespace tarvexo
