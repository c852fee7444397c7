// The two popups that offer diamonds for a video. Both are asked for with UICtrlMsg::DiamonsUI_Open and the
// DiamonsNumber that earned the reward; now and then a roll opens the big one in place of the ordinary one.
#pragma once

#include "game/reward/popups/reward_popup.h"

namespace tarvexo {

class BigDiamonsUI;
class DiamonsUI;

// Holds TarvexGlobal::OpenRewardUI while its popup shows, and pays when the fly-in has landed.
template <class View>
class DiamondPopupCtrl : public RewardPopupCtrl<View> {
public:
    using RewardPopupCtrl<View>::RewardPopupCtrl;

    // With a payload it closes the slot machine too.
    void CloseUI(const Payload& args = {}) final;

protected:
    void Show(int diamonds, const Payload& source);
    virtual void Credit(int diamonds, const Payload& source) = 0;

private:
    void OnVideoEnded(bool isWatched) final;
    bool Pay(const std::shared_ptr<RewardOffer>& offer) final;
};

class DiamonsUICtrl final : public DiamondPopupCtrl<DiamonsUI> {
public:
    DiamonsUICtrl();

    void OpenUI(const Payload& args = {}) override;

private:
    // True when the roll has opened the big popup.
    bool isBigDiamons();
    void ShowVideo(Delegate<void(bool)> onEnded) override;
    void Credit(int diamonds, const Payload& source) override;

    int DiamonsValue = 0;  // an unknown source repeats the last amount
};

class BigDiamonsUICtrl final : public DiamondPopupCtrl<BigDiamonsUI> {
public:
    BigDiamonsUICtrl();

    // Does nothing while any reward window is open.
    void OpenUI(const Payload& args = {}) override;

private:
    void ShowVideo(Delegate<void(bool)> onEnded) override;
    void Credit(int diamonds, const Payload& source) override;
};

extern template class DiamondPopupCtrl<DiamonsUI>;
extern template class DiamondPopupCtrl<BigDiamonsUI>;

}  // namespace tarvexo
