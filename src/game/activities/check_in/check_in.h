// The daily check-in, which the server books and CheckInGlobal interprets. It is the first of the start-up popups;
// both its close button and its payment move them on.
#pragma once

#include <array>

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class CheckInUI;
struct S2C_daily_check_in;

class CheckInModel final : public BaseModel {
public:
    // The days that the map shows: those of the first week, and after it the milestones.
    using DayList = std::array<int, 7>;
    static constexpr DayList oneWeekList{1, 2, 3, 4, 5, 6, 7};
    static constexpr DayList specialList{7, 8, 14, 21, 28, 29, 30};
};

class CheckInUICtrl final : public ScreenCtrl<CheckInUI> {
public:
    CheckInUICtrl();

    void Init() override;
    void OpenUI(const Payload& args = {}) override;
    // The claim button.
    void CheckInEvent();
    // The close button.
    void Dismiss();

private:
    void OnInit() override;
    void AddListener() override;
    void AddServerListener() override;

    void RequestDailyCheckInInfo();
    void RequsetCheckIn();
    void OnVideoFailed();
    void OnS2C_CheckIn(const S2C_daily_check_in& message);
    void SendCheckInBroadcast();
    // Releases or drops the credits reserved for check-ins whose answers were lost, by the server's state.
    void SettleLostCheckIns();
    void OnRelogin();

    // A check-in has been sent on this link and not yet answered.
    bool isAwaitingAnswer = false;
};

}  // namespace tarvexo
