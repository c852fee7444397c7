// The popup that explains the daily challenge.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class ChallengeRuleUI;

class ChallengeRuleUICtrl final : public ScreenCtrl<ChallengeRuleUI> {
public:
    ChallengeRuleUICtrl();
};

}  // namespace tarvexo
