// The rules of the Christmas event: a seven-day sign-in, a spin with a daily cap, and five stage tasks. Whatever has
// been used up or watched is credited, whether or not the screen is still open.
#pragma once

#include <functional>

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class ChristmasActivityUI;

// The stored `taskState` of a task.
struct ChristmasTaskState {
    static constexpr int kLocked = 0;
    static constexpr int kClaimable = 1;
    static constexpr int kClaimed = 2;
};

class ChristmasActivityUICtrl final : public ScreenCtrl<ChristmasActivityUI> {
public:
    ChristmasActivityUICtrl();
    void OpenUI(const Payload& args = {}) override;
    void CloseUI(const Payload& args = {}) override;

    // Today's sign-in has not been done, and the seven days are not over.
    static bool CanSign();
    void ChristamasSign();

    static bool CanSpin();
    static bool IsSpinFree();
    void OnClickSpin();
    // Pays the spin that is under way, if there is one.
    void FinishSpin();

    static int CheckTaskState(int index);
    void CollectReward(int index);
    void UpdateTaskState();

    // Each announces the amount, flies it to the top bar a second later, and then credits it. The fragments are kept
    // from the banner on, with what `markClaimed` writes: the claim that they pay.
    void GetPhoneReward(float reward, bool isSpinReward, const std::function<void()>& markClaimed = {});
    void GetSpinReward(float dayReward);

private:
    void AddListener() override;
    void OnServerNewDays();

    void OnSignVideo(bool watched);
    void OnSpinVideo(bool watched);
    void StartRotate();
    void FinishGetReward(int index);
    void CreditFragments(float reward, bool isSpinReward);

    bool isSpinUnpaid_ = false;
};

}  // namespace tarvexo
