/*
 * Lists the reward popups by name, each with what opens it: a UI message, with a payload where the
 * popup needs one, or a function that calls the popup's class directly.
 */
#include "driver/samples.h"
#include "framework/core/app/module_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/reward_sources.h"
#include "game/reward/overlay/pp_card_physical.h"
#include "game/reward/overlay/pp_card_window_ctrl.h"
#include "game/reward/overlay/pp_tips.h"

namespace tarvexo {
namespace {

// The index is stored before the message goes out, so that whatever handles the message already
// finds 1 in the preferences.
void OpenMilestone() {
    PreferencesMgr::Instance().SetLongTermGpCardCurrentIndex(1);
    Send(UICtrlMsg::PPcardUI_Open, PaypalNumber::longTermReward);
}

// The lambdas put off fetching a controller or singleton until the sample is run; this table is
// built during static initialisation.
const Samples kSamples{
    {"PPCardUI", UICtrlMsg::PPcardUI_Open, PaypalNumber::ppBlock},
    {"PPCardUI:milestone", OpenMilestone},
    {"BigPPUI", UICtrlMsg::PPcardBigUI_Open},
    {"IphoneUI", UICtrlMsg::IphoneUI_Open, 2.5f},
    {"AWSUI", UICtrlMsg::AWSUI_Open, AWSNumber::awsBlock},
    {"SlotUI", UICtrlMsg_Logic::SlotUI_Open, 1},
    {"ppcard_window", [] { ModuleMgr::Ctrl<PPCardWindowCtrl>().NoTimeOpenUI(); }},
    {"ppcard_physical", PPCardPhysical::OpenUI},
    {"PPCardTips1", [] { PPTips::Instance().Open(); }},
    {"DiamonsTip", [] { PPTips::Instance().OpenDiaTip(); }},
    {"Tip_window", [] { PPTips::Instance().OpenTip(); }},
    {"Interstital", [] { PPTips::Instance().OtherInterstital(); }},
};

}  // namespace
}  // namespace tarvexo
