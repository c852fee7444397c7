/*
 * Carries the session from loaded data to play. When the preferences arrive, the session objects
 * are initialised and the server's date is compared with the stored one. When the game starts,
 * CommonInitCtrl runs a chain of popups in which each step parks its TaskProcedure in `procedure`
 * until NextGameStartProcess completes it. A new day found in the first phase waits in `msgList`
 * for the second.
 */
#include "game/app/startup/game_start_ctrls.h"

#include "framework/core/debug/log_util.h"
#include "framework/core/timer/date_time_mgr.h"
#include "framework/net/app_global.h"
#include "game/app/constants/common_const.h"
#include "game/app/login/login_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/check_in_global.h"
#include "game/app/session/common_global.h"
#include "game/app/session/invited_wake_up_global.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/session/task_achievement_global.h"
#include "runtime/engine/random.h"

namespace tarvexo {
namespace {

// A draw above the threshold offers the invitation code: on every second start, as these stand.
constexpr float kReferralThresholdOnEvenStarts = 0;
constexpr float kReferralThresholdOnOddStarts = 1;
// Compared for equality, so a third start on the same day no longer qualifies.
constexpr int kRaffleStartOfTheDay = 2;

bool IsCheckInDue() {
    return !CheckInGlobal::Instance().TodayReceiveReward();
}

bool IsOfflineIncomeDue() {
    return CommonGlobal::Instance().CanShowOffline();
}

bool IsReferralCodeDue() {
    return !InvitedWakeUpGlobal::Instance().Invited();
}

bool IsRaffleDue() {
    return CommonGlobal::Instance().GiftSwitch() &&
           PreferencesMgr::Instance().LoginGameTodayTimes() == kRaffleStartOfTheDay;
}

bool DrawReferralOffer(int startCount) {
    // Start 4 is compared with 0 and start 5 with 1. A draw between 0 and 1 passes the first
    // unless it is exactly 0, and cannot pass the second.
    return Random::Value() > (startCount % 2 == 0 ? kReferralThresholdOnEvenStarts : kReferralThresholdOnOddStarts);
}

}  // namespace

void TarvexGlobalInitCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Preferences_Inited, {this, &TarvexGlobalInitCtrl::OnPreferencesInited});
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &TarvexGlobalInitCtrl::OnGameStart});
}

void TarvexGlobalInitCtrl::OnPreferencesInited() {
    TarvexGlobal::Instance().Init();
    // CommonInitCtrl calls this again on the same message, so CommonGlobal's Init has to bear
    // being repeated.
    CommonGlobal::Instance().Init();
    if (LoginModel::Instance().isNewUser) TarvexGlobal::Instance().OnNewUser();
}

void TarvexGlobalInitCtrl::OnGameStart() {
    // This controller is the first to run on the message, so the flag is up before the popup chain
    // starts.
    AppGlobal::IsGameStart = true;
    LogUtil::Log("IsGameStart");
}

void CommonInitCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Preferences_Inited, {this, &CommonInitCtrl::InitCommonTools});
    Listen(ctrlDispatcher, CtrlMsg::Module_InviteCountChange, {this, &CommonInitCtrl::SaveInviteTask});
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &CommonInitCtrl::InitGameStartProcess});
    Listen(ctrlDispatcher, CtrlMsg::NextGameStartProcess, {this, &CommonInitCtrl::NextGameStartProcess});
}

void CommonInitCtrl::InitCommonTools() {
    CommonGlobal::Instance().Init();
    CheckInGlobal::Instance().Init();
    InvitedWakeUpGlobal::Instance().Init();
    TaskAchievementGlobal::Instance().Init();
}

void CommonInitCtrl::SaveInviteTask(const Payload& friends) {
    // Keeps the highest count: 3 friends followed by a report of 2 stays at 3.
    TaskAchievementGlobal::Instance().RecordMaxValue(TaskKey::Invite_N_Friends, friends.Get<int>());
}

void CommonInitCtrl::InitGameStartProcess() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // Raised before the draw, which depends on it: a stored 3 becomes 4, an even start.
    prefs.SetGameStartCount(prefs.GameStartCount() + 1);
    // Drawn once, while the chain is built, and not at all if the popup is switched off or the
    // player is already invited.
    const bool offerReferral =
        GameStartConst::OpenReferralCode && IsReferralCodeDue() && DrawReferralOffer(prefs.GameStartCount());

    // A new sequence, so that no steps of an earlier game start remain.
    taskSequence = TaskSequence();
    // The switches are read now, but each isDue test waits for its step's turn, so it sees what
    // the popups before it have changed.
    taskSequence.Add(GameStartConst::openCheckIn, ShowCheckInView())
        .Add(GameStartConst::openOffine, ShowOffineView())
        .Add(offerReferral, ShowInviteReferralCodeView())
        .Add(GameStartConst::OpenRaffle, ShowRaffleView())
        .Add({this, &CommonInitCtrl::GameStartProcessEnd})
        .Run();
}

TaskSequence::TaskFunc CommonInitCtrl::PopupStep(MsgId open, bool (*isDue)()) {
    return {this, [this, open, isDue](const TaskProcedure& step) {
                // Completing at once passes the turn on; no popup opens that could do it later.
                if (!isDue()) return step.InvokeComplete();
                // Stored before the dispatch, in case the popup's answer arrives during it.
                procedure = step;
                ctrlDispatcher->Dispatch(open);
            }};
}

TaskSequence::TaskFunc CommonInitCtrl::ShowCheckInView() {
    return PopupStep(CtrlMsg::OpenCheckIn, &IsCheckInDue);
}

TaskSequence::TaskFunc CommonInitCtrl::ShowOffineView() {
    return PopupStep(CtrlMsg::OpenOffline, &IsOfflineIncomeDue);
}

TaskSequence::TaskFunc CommonInitCtrl::ShowInviteReferralCodeView() {
    return PopupStep(CtrlMsg::OpenReferralCode, &IsReferralCodeDue);
}

TaskSequence::TaskFunc CommonInitCtrl::ShowRaffleView() {
    return PopupStep(CtrlMsg::OpenRaffle, &IsRaffleDue);
}

// The last step of the chain, reached also when no popup was due, so GameStartProcessFinish does
// not depend on one having shown.
void CommonInitCtrl::GameStartProcessEnd() {
    LogUtil::Log("游戏启动弹窗流程结束");
    ctrlDispatcher->Dispatch(CtrlMsg::GameStartProcessFinish);
}

void CommonInitCtrl::NextGameStartProcess() {
    // Emptied before completing, because the next step may run inside this call and store its own
    // procedure.
    std::exchange(procedure, {}).InvokeComplete();
}

void PreferencesDataReadyCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Preferences_Inited, {this, &PreferencesDataReadyCtrl::InspectionNewDay});
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &PreferencesDataReadyCtrl::SendCtrlMsg});
}

void PreferencesDataReadyCtrl::InspectionNewDay() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // value() needs the login data, so login must have been answered before the preferences
    // message.
    const int serverTime = LoginModel::Instance().loginData.value().now;
    const std::string today = DateTimeMgr::DateTimeToYYYYMMDD(DateTimeMgr::GetDateTime(serverTime));
    if (prefs.Date() == today) {
        // Another start on the same day. A new day begins at 1 below, so its second start reaches
        // 2 and makes the raffle due.
        prefs.SetLoginGameTodayTimes(prefs.LoginGameTodayTimes() + 1);
        return;
    }
    prefs.SetDate(today);
    msgList.push_back(CtrlMsg::NewDays);
    prefs.SetLoginGameTodayTimes(1);
    CommonConst::RaffleRedPiont = true;
}

void PreferencesDataReadyCtrl::SendCtrlMsg() {
    // The list is emptied before the loop, so a second game start does not announce the day again,
    // and a message added by a receiver cannot disturb the iteration.
    for (const MsgId id : std::exchange(msgList, {})) ctrlDispatcher->Dispatch(id);
}

}  // namespace tarvexo
