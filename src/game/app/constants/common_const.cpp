/*
 * Stores three shared flags and, when one takes its "free again" value, logs it and dispatches the
 * matching message.
 */
#include "game/app/constants/common_const.h"

#include "framework/core/debug/log_util.h"
#include "framework/core/event/dispatchers.h"
#include "game/app/messages/ctrl_msg.h"

namespace tarvexo {

void CommonConst::SetOpenBroadcastFunc(bool open) {
    openBroadcastFunc = open;
    if (!open) return;
    LogUtil::Log("我冲洗开启了大喇叭");
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::EnableBroadcast);
}

void CommonConst::SetUpdataStatus(bool showing) {
    // Written before the dispatch: the reconnect dialog checks UpdataStatus() when EnableReconect
    // arrives and would stay closed if it still read true.
    updataStatus = showing;
    if (showing) return;
    LogUtil::Log("我关闭了更新界面");
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::EnableReconect);
}

void CommonConst::SetRewardAniStatus(bool running) {
    rewardAniStatus = running;
    if (running) return;
    LogUtil::Log("我停止了动画界面");
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::EnableBasicInfo);
}

}  // namespace tarvexo
