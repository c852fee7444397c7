// The piggy bank's help page, and the four steps of its tutorial: the bank on the battle screen, the withdraw and
// upgrade buttons, the level-up screen, and a parting word. Steps one and two open only on their messages.
#pragma once

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class BankGuidanceFourUI;
class BankGuidanceOneUI;
class BankGuidanceThreeUI;
class BankGuidanceTwoUI;
class BankHelpUI;

class BankHelpModel final : public BaseModel {};

class BankHelpUICtrl final : public ScreenCtrl<BankHelpUI> {
public:
    BankHelpUICtrl();
};

class BankGuidanceOneUICtrl final : public ScreenCtrl<BankGuidanceOneUI> {
public:
    BankGuidanceOneUICtrl();
};

class BankGuidanceTwoUICtrl final : public ScreenCtrl<BankGuidanceTwoUI> {
public:
    BankGuidanceTwoUICtrl();
};

class BankGuidanceThreeUICtrl final : public ScreenCtrl<BankGuidanceThreeUI> {
public:
    BankGuidanceThreeUICtrl();
};

class BankGuidanceFourUICtrl final : public ScreenCtrl<BankGuidanceFourUI> {
public:
    BankGuidanceFourUICtrl();
};

}  // namespace tarvexo
