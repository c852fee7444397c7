// The battle screen's gift box: it holds a gift of the treasure popup for a short time, and a video collects it. When
// the time runs out, diamonds go to the piggy bank and props are lost. It outlives each view, so that a gift on its way
// is paid even if the game ends; without a view it takes no new gift. BattleDataMgr::giftCount is the gift's size.
#pragma once

#include "framework/core/timer/timer.h"
#include "game/app/session/reward_records.h"
#include "runtime/engine/lifetime/payload.h"
#include "runtime/engine/lifetime/tracked.h"

namespace tarvexo {

class BattleUI;

class GiftRewardBox final : public Tracked {
public:
    void Attach(BattleUI& view);
    void Detach();

    bool IsCanClose() const { return isCanClose; }

    // Where the next flight starts: a glm::vec3.
    void InitRewardPos(const Payload& position);
    // A RewardData arrives in the box, replacing the one that is there.
    void RefreshRewardAnima(const Payload& gift);
    // A RewardData of props goes straight to the player.
    void RefreshPropRewardAnima(const Payload& gift);

    // Credits as many whole units of the current level's diamond gift as `diamonds` holds.
    static void PayDiamondGift(int diamonds);

private:
    void GiftCountDown();
    void StopCountDown();
    void UpdateTimer();
    void ShowTimeLeft();
    void Expire();
    void PayIntoBank(int diamonds);
    void Collect();
    void OnVideoEnd(bool watched);
    void PayCollectedGift();
    void FlyIcon(const RewardData& gift, glm::vec2 target, Action onArrival);

    Handle<BattleUI> view_;
    RewardData rewardata;
    TimerHandle timer;
    int tempTime = 0;  // tenths of a second
    glm::vec2 giftPos{0};
    bool isCanClose = true;
};

}  // namespace tarvexo
