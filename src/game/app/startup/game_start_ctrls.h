// The three controllers that turn the end of loading into the start of play. On both CtrlMsg::Preferences_Inited and
// CtrlMsg::Game_Start they run in the order in which they stand here; a relogin sends neither message.
#pragma once

#include <vector>

#include "framework/core/app/base_ctrl.h"
#include "framework/core/timer/task_sequence.h"

namespace tarvexo {

// Which of the start-up popups may show.
struct GameStartConst {
    static inline bool openCheckIn = true;
    static inline bool openOffine = true;
    static inline bool OpenReferralCode = true;
    static inline bool OpenRaffle = true;
    static inline bool openSignIn = true;

    static void SetAll(bool on) { openCheckIn = openOffine = OpenReferralCode = OpenRaffle = openSignIn = on; }
};

// Starts the session state.
class TarvexGlobalInitCtrl final : public BaseCtrl {
private:
    void AddListener() override;
    void OnPreferencesInited();
    void OnGameStart();
};

// Starts the facades, and shows the start-up popups that are due, one after the other. The chain waits at each popup
// for CtrlMsg::NextGameStartProcess.
class CommonInitCtrl final : public BaseCtrl {
private:
    void AddListener() override;
    void InitCommonTools();
    void SaveInviteTask(const Payload& friends);
    void InitGameStartProcess();
    // A step that sends `open` and waits when `isDue` holds at its turn, and otherwise passes.
    TaskSequence::TaskFunc PopupStep(MsgId open, bool (*isDue)());
    // The start-up popups, in their order.
    TaskSequence::TaskFunc ShowCheckInView();
    TaskSequence::TaskFunc ShowOffineView();
    TaskSequence::TaskFunc ShowInviteReferralCodeView();
    TaskSequence::TaskFunc ShowRaffleView();
    void GameStartProcessEnd();
    void NextGameStartProcess();

    TaskSequence taskSequence;
    TaskProcedure procedure;  // the step whose popup is showing
};

// Notices a new day by the server's date, and announces it when the game starts.
class PreferencesDataReadyCtrl final : public BaseCtrl {
private:
    void AddListener() override;
    void InspectionNewDay();
    void SendCtrlMsg();

    std::vector<MsgId> msgList;
};

}  // namespace tarvexo
