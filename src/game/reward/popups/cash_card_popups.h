// The two popups that offer cash-card value. The ordinary one opens on UICtrlMsg::PPcardUI_Open with a PaypalNumber or
// nothing, and only with a table row for its amount; now and then the big one takes its place. Past the table the big
// one offers the amount it offered last, and its videos are only counted.
#pragma once

#include "game/reward/popups/reward_popup.h"

namespace tarvexo {

class BigPPUI;
class PPCardUI;

class PPCardUICtrl final : public RewardPopupCtrl<PPCardUI> {
public:
    PPCardUICtrl();

    void OpenUI(const Payload& args = {}) override;
    void NoTimeOpenUI(const Payload& args) { OpenUI(args); }
    // With a payload it closes the slot machine too.
    void CloseUI(const Payload& args = {}) override;
    void FetchReward() override;

private:
    void AddListener() override;
    void ShowVideo(Delegate<void(bool)> onEnded) override;
    void OnVideoEnded(bool isWatched) override;
    bool Pay(const OfferPtr& offer) override;

    // True when it has opened the big popup instead.
    bool isBigPP(const Payload& args);
    void OpenRedeem();
};

class BigPPUICtrl final : public RewardPopupCtrl<BigPPUI> {
public:
    BigPPUICtrl();

    void OpenUI(const Payload& args = {}) override;
    // With a payload it closes the slot machine too.
    void CloseUI(const Payload& args = {}) override;

    // The amount offered. A balance past the table has no row to take one from, and keeps the last; a popup whose
    // money has arrived leaves 0.
    static inline float nextReward = 0;

private:
    void ShowVideo(Delegate<void(bool)> onEnded) override;
    void OnVideoEnded(bool isWatched) override;
    bool Pay(const OfferPtr& offer) override;
};

}  // namespace tarvexo
