// The home screen's controller. At the start it chooses between the saved game, a new game and the home screen; after
// that it leads from the home screen to every feature. Its view is made once, and hidden while a game is played.
// It also does the housekeeping of a new day and of the application's focus, whether or not the view exists.
#pragma once

#include "framework/core/app/base_model.h"
#include "framework/core/timer/task_sequence.h"
#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class MainUI;

class MainModel final : public BaseModel {};

class MainUICtrl final : public ScreenCtrl<MainUI> {
public:
    MainUICtrl();

    // Coming back from a game forgets its saved board.
    void OpenUI(const Payload& args = {}) override;
    // Only hides the view.
    void CloseUI(const Payload& args = {}) override;

    // Starts an ordinary game.
    void OnGamePlay();

    void OnSkin();
    void OnOpenAchievement();
    void OnOpenSpin();
    void OnOpenIphonw();
    void OnOpenRank();
    void OnOpenActivity();
    void OnOpenChallenge();
    void OnOpenFyber();
    void OnOpenInvite();
    void OnOpenWakeUp();
    void ShowAwsRedeem();

    // No button of the home screen leads to these.
    void OnOpenCareer();
    void OnOpenPig();
    void OnOpenLottery();
    void OnOpenRedeem() { ShowAwsRedeem(); }
    // Hides the halo of the third or the fourth button of the bottom row.
    void RemoveBG(int position);

private:
    void AddListener() override;

    void CheckOpenUI();
    void OpenFirstTime(const Payload& args);
    void OpenOtherUI();
    void IsOpenSeverProcedure(const TaskProcedure& step);
    void OnUIClose();
    // In the mode that the caller has set.
    void StartGame();
    void OpenIfGiftsAreOn(MsgId open);

    void ResetConsumeData();
    void AppFocusEventTrue();
    void AppFocusEventFalse();

    void updataUI();
    void OnRefreshMaxScore();
    void OnChangeSkin(const Payload& skin);
    void OnClearBtnState();
    void RefreshSpinRedPoint(const Payload& isRed);

    TaskSequence task;
    TaskProcedure curProcudure;
};

}  // namespace tarvexo
