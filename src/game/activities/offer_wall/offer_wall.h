// Lets the player pick one of the host's three offer walls. The game pays nothing here and waits for no result.
#pragma once

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class OfferWallUI;

class OfferWallModel final : public BaseModel {};

class OfferWallUICtrl final : public ScreenCtrl<OfferWallUI> {
public:
    OfferWallUICtrl();
};

}  // namespace tarvexo
