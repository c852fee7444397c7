// The daily challenge: keeps the stored calendar, starts a day's game and watches it for its goal. A win pays diamonds
// and a cup, once; enough cups pay the crown.
#pragma once

#include <memory>
#include <optional>

#include "framework/core/app/base_model.h"
#include "framework/core/timer/task_sequence.h"
#include "framework/ui/screen/screen_ctrl.h"
#include "game/activities/challenge/challenge_rules.h"

namespace tarvexo {

class DailyChallengeUI;
class ReservedChanges;

class DailyChallengeModel final : public BaseModel {
public:
    // The cups that the crown needs.
    static int MaxCup();

    std::optional<DayItemData> curDayItemData;  // selected on the screen; it has a challenge
    std::optional<DayItemData> challegeData;    // last started
    bool isArmed = false;                       // from that start until its first success
};

class DailyChallengeUICtrl final : public ScreenCtrl<DailyChallengeUI> {
public:
    DailyChallengeUICtrl();

    // Both act on the selected day.
    void OnPlayBtnClick();
    void OnChangeBtnClick();
    // Pays the crown if it is due.
    void OnRefreshBigPrize();

private:
    void OnInit() override;
    void AddListener() override;

    void InitDailyChanllegeData();
    void ChangeDailyChallenge();
    void OnUpdateDailyChallengeData();
    void OnDailayChallegeSuccess();
    void OpenOtherUI();
    void IsOpenGetBadge(const TaskProcedure& step);
    void ChallengeRewardAniCallback();
    void IsOpenGetDiamond(const TaskProcedure& step);
    void OnUIClose();
    static int CurCup();
    void SetCurCup(int cups);
    // One cup more, up to the crown's.
    void RefreshCurCup();

    TaskProcedure procedure;                         // the reward step that is waiting for the player
    std::shared_ptr<ReservedChanges> reservedPrize;  // from the win to the prize's fly-in
};

}  // namespace tarvexo
