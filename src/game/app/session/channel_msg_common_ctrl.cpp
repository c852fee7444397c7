/*
 * Listens to the channel's dispatcher and passes its results on to the player's data and the task
 * counters. The two account handlers work alike: they edit the personal block in InfoModel, send
 * that block, then announce the result through ctrlDispatcher.
 */
#include "game/app/session/channel_msg_common_ctrl.h"

#include "framework/core/event/main_thread_dispatcher.h"
#include "framework/platform/channel/channel_msg.h"
#include "framework/platform/channel/firebase_user_info.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/protocol/info_messages.h"
#include "game/app/session/info_model.h"
#include "game/app/session/task_achievement_global.h"

namespace tarvexo {

void ChannelMsg_CommonCtrl::AddListener() {
    ChannelDispatcher& host = ChannelDispatcher::Instance();
    Listen(host, ChannelMsg::OnLoginBindToken, {this, &ChannelMsg_CommonCtrl::LoginBindToken});
    Listen(host, ChannelRawMsg::OnAccountKitMobile, {this, &ChannelMsg_CommonCtrl::BindMobile});
    Listen(host, ChannelRawMsg::OnVideoAdRewarded, {this, &ChannelMsg_CommonCtrl::PlayVedio});
    Listen(host, ChannelRawMsg::ShareSuccess, {this, &ChannelMsg_CommonCtrl::OnShareSuccess});
}

void ChannelMsg_CommonCtrl::LoginBindToken(const Payload& result) {
    const auto& user = result.Get<FirebaseUserInfo>();
    if (!user.isSuccess) return;
    // A provider that gives no address leaves the stored one, as a null member does on the server.
    if (user.email) InfoModel::Instance().EditPersonal().email = *user.email;
    // Runs after the edit because the request is filled from InfoModel. A sign-in without an
    // address still sends the block and still announces BindLoginTokenFinish.
    RequsetC2S_set_personal();
    ctrlDispatcher->Dispatch(CtrlMsg::BindLoginTokenFinish);
}

void ChannelMsg_CommonCtrl::BindMobile(const Payload& number) {
    const auto mobile = number.GetOr<std::string>({});
    // A payload that holds no string reads as empty too, and then the stored number stays and
    // nothing is sent.
    if (mobile.empty()) return;
    InfoModel::Instance().EditPersonal().mobile = mobile;
    RequsetC2S_set_personal();
    // Goes out straight after the request, without waiting for the server's answer.
    ctrlDispatcher->Dispatch(CtrlMsg::BindMobileFinish);
}

void ChannelMsg_CommonCtrl::PlayVedio() {
    TaskAchievementGlobal::Instance().SaveTaskOffset(TaskKey::Watch_N_videos, 1);
}

void ChannelMsg_CommonCtrl::OnShareSuccess() {
    TaskAchievementGlobal::Instance().SaveTaskOffset(TaskKey::Have_N_share, 1);
}

void ChannelMsg_CommonCtrl::RequsetC2S_set_personal() {
    C2S_set_personal request;
    // Takes the whole personal block, not just the member that changed.
    request.SetData(InfoModel::Instance().EditPersonal());
    request.Send();
}

}  // namespace tarvexo
