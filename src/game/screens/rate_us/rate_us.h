// Asks the player for a rating and routes it: five stars lead to the store, fewer to the feedback mail.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class FeedBackUI;
class FullRateUI;
class RateUsUI;

class RateUsUICtrl final : public ScreenCtrl<RateUsUI> {
public:
    RateUsUICtrl();

    void Init() override;
    void OpenUI(const Payload& args = {}) override;
    // `star` counts from 0; a negative one is only logged.
    void SetRateUs(int star);
};

class FullRateUICtrl final : public ScreenCtrl<FullRateUI> {
public:
    FullRateUICtrl();

    void Init() override;
};

class FeedBackUICtrl final : public ScreenCtrl<FeedBackUI> {
public:
    FeedBackUICtrl();

    void Init() override;
};

}  // namespace tarvexo
