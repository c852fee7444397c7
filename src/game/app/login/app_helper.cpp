/*
 * Gives the server tag on the local debug channel, and turns update requests into UI messages.
 */
#include "game/app/login/app_helper.h"

#include "framework/core/app/app_const.h"
#include "framework/core/app/app_project_info.h"
#include "framework/core/event/dispatchers.h"
#include "game/app/messages/ui_ctrl_msg.h"

namespace tarvexo {

std::string AppHelper::GetServerTag() {
    return AppConst::ChannelType == ChannelType::LocalDebug ? AppProjectInfo::ServerTag : std::string();
}

void AppHelper::ShowNeedUpdateUI(const Update& update, Action cancelFunc) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_ShowNeed, UpdateUIData{update, std::move(cancelFunc)});
}

void AppHelper::ShowMustUpdateUI(const Update& update) {
    // The payload is the bare Update, without a cancel action; its listener reads exactly that
    // type, while the one for UpdateUI_ShowNeed reads UpdateUIData.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_ShowMust, update);
}

}  // namespace tarvexo
