// The record of every gift-card order in the book, also those whose code has expired.
#pragma once

#include <vector>

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"
#include "game/app/prefs/record_elements.h"

namespace tarvexo {

class AWSWalletUI;

class AWSWalletModel final : public BaseModel {
public:
    std::vector<RedeemMainItemData> AWSWalletItemDatas;
};

class AWSWalletUICtrl final : public ScreenCtrl<AWSWalletUI> {
public:
    AWSWalletUICtrl();
    void OpenUI(const Payload& args = {}) override;
};

}  // namespace tarvexo
