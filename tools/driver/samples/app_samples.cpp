// The loading screen and the system's dialogs.
#include "driver/samples.h"
#include "framework/core/app/app.h"
#include "framework/core/event/dispatchers.h"
#include "game/app/login/app_helper.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"

namespace tarvexo {
namespace {

Update SampleUpdate() {
    Update update;
    update.ver = "2.0.0";
    update.log = "New skins, smoother falling blocks and a fresh daily challenge.";
    return update;
}

// The screen is displayed first, then given its progress of 60.
void ShowLoading() {
    App::DisplayLoadingUI();
    App::SetLoadingUIProgress(60);
}

// This constant exists for its constructor, which registers the entries before main runs. The
// functions in it run later, when a sample is opened. "ReconnectUI:wait" dispatches by hand
// because its message goes to CtrlDispatcher, while Send uses UICtrlDispatcher. The plain update
// dialog takes a callback, here an empty one; the forced dialog takes none.
const Samples kSamples{
    {"LoadingUI", &ShowLoading},
    {"GameLoadingUI", UICtrlMsg::GameLoadingUI_Open},
    {"LoginUI", UICtrlMsg::C_OpenLoginUI},
    {"ReconnectUI", UICtrlMsg::C_OpenReconnectUI},
    {"ReconnectUI:wait", [] { CtrlDispatcher::Instance().Dispatch(CtrlMsg::Login_ReloginWaitDelay, 30); }},
    {"UpdataUI", [] { AppHelper::ShowNeedUpdateUI(SampleUpdate(), [] {}); }},
    {"UpdataUI:forced", [] { AppHelper::ShowMustUpdateUI(SampleUpdate()); }},
    {"PrivacyPolicyUI", UICtrlMsg_Logic::PrivacyPolicyUI_Open},
};

}  // namespace
}  // namespace tarvexo
