// The rules of the overlay's cash-card window. Its reward raises only the held balance, which the server's next word
// replaces; no board event opens it. Its listeners run for the whole session.
#pragma once

#include "framework/core/app/base_ctrl.h"
#include "game/reward/overlay/showing_interval.h"

namespace tarvexo {

struct S2C_update_spec_coin;

class PPCardWindowCtrl final : public BaseCtrl {
public:
    // Only when the interval has passed and today's limits allow it.
    void OpenUI();
    void NoTimeOpenUI();
    void CloseUI();

    bool TodayIsCanFetchReward() const;
    bool IsExceedReward() const;
    bool IsFreeReward() const;
    float CurReward() const;
    // Draws the amount to show; 0 without a table row.
    float NextReward();

    // Collects: for nothing at first, later for a video.
    void Free();
    void FetchReward();
    void closeNetworkTip();

private:
    void AddListener() override;
    void AddServerListener() override;

    void OnVideoEnded(bool isWatched);
    void AnnounceBalance();
    void On_S2C_update_spec_coin(const S2C_update_spec_coin& message);

    ShowingInterval interval_;
    bool Network = true;
    float nextReward = 0;
};

}  // namespace tarvexo
