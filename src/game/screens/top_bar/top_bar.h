// The bar with the player's level and balances, above the home screen and the game-over screen. It tells the fly-ins
// where its counters are, and leaves those counters alone while a fly-in counts on them.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class BasicInfoUI;
struct S2C_update_spec_coin;

class BasicInfoUICtrl final : public ScreenCtrl<BasicInfoUI> {
public:
    BasicInfoUICtrl();
    void Init() override;

    // Rewrites the cash-card value, for whoever has just changed the held balance.
    void RefreshPP();
    // For fragments that are written before the fly-in that counts them: from the hold until its end, which comes once
    // the fly-in has started, the counter keeps what it shows.
    void HoldPhoneCount() { ++phoneCountHolds; }
    void EndPhoneCountHold();

    void OnDiamondClick();
    void OnRedeemTitleClick();

private:
    void AddListener() override;
    void AddServerListener() override;

    // Whether the bar shows and no fly-in is counting.
    bool CanRewriteBalances() const;
    void RefreshBasicInfo();
    void RefreshDiamondInfo();
    void RefreshPhoneInfo();
    void RefreshLevelInfo();
    void SetStatus(const Payload& page);
    // The held dollars changed.
    void RefreshCashInfo() { RefreshPP(); }
    void OnGiftSwitchChange();
    void OpenPP();
    void On_S2C_update_spec_coin(const S2C_update_spec_coin& message);

    int phoneCountHolds = 0;
};

}  // namespace tarvexo
