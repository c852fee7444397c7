// Offers one move hint for a rewarded video, when the free hints are used up.
#pragma once

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class InputTipsUI;

class InputTipsModel final : public BaseModel {};

class InputTipsUICtrl final : public ScreenCtrl<InputTipsUI> {
public:
    InputTipsUICtrl();

    // After a video that fails the popup stays.
    void OnFreeTips();

private:
    void OnVideoWatched();
};

}  // namespace tarvexo
