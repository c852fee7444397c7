/*
 * Runs a request-and-answer loop that starts at a login. A login or relogin sets the clock from
 * the login reply and restarts the loop timer. The timer sends a beat, and the answer sets the
 * clock again and raises the flag that lets the next beat out.
 */
#include "game/app/session/heart_beat_ctrl.h"

#include "framework/core/timer/date_time_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "framework/net/ws_net_dispatcher.h"
#include "game/app/login/login_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/protocol/session_messages.h"

namespace tarvexo {

void HeartBeatCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Login_Succeed, {this, &HeartBeatCtrl::OnLoginSucceed});
    Listen(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed, {this, &HeartBeatCtrl::OnLoginSucceed});
}

void HeartBeatCtrl::AddServerListener() {
    Listen(wsNetDispatcher, S2C_heartbeat::kName, {this, &HeartBeatCtrl::OnS2C_heartbeat});
}

void HeartBeatCtrl::OnLoginSucceed() {
    hasServerHeartBeat = true;
    DateTimeMgr::Instance().SetServerCurrTimestamp(LoginModel::Instance().loginData.value().now);
    // A relogin can find the earlier timer still running; without this stop two loops would beat
    // side by side.
    StopTimer();
    heartBeatTimer =
        TimerUtil::GlobalTimer().AddLoopTimer(static_cast<float>(heartBeatTime), {this, &HeartBeatCtrl::Beat});
}

void HeartBeatCtrl::Beat() {
    // The flag is cleared as it is read. With a period of 6, a beat at 6 that gets no answer
    // leaves 12 and 18 without a request.
    if (std::exchange(hasServerHeartBeat, false)) C2S_heartbeat().Send();
}

void HeartBeatCtrl::OnS2C_heartbeat(const S2C_heartbeat& message) {
    if (message.HasError()) return;
    hasServerHeartBeat = true;
    DateTimeMgr::Instance().SetServerCurrTimestamp(message.data.time);
    ctrlDispatcher->Dispatch(CtrlMsg::HeartBeat_UpdateServerCurrTime);
}

void HeartBeatCtrl::StopTimer() {
    if (heartBeatTimer) heartBeatTimer->Dispose();
}

}  // namespace tarvexo
