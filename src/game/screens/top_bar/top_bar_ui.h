// The view of the top bar. Each setter draws one of its parts from the current state.
#pragma once

#include "framework/ui/screen/screen_view.h"
#include "game/screens/top_bar/top_bar.h"
#include "ui/CS609_basicInfo.h"

namespace tarvexo {

class BasicInfoUI final : public ScreenView<CS609_basicInfo::com_basicInfo, BasicInfoUICtrl> {
public:
    BasicInfoUI() : ScreenView({.layerType = UILayerType::Top}) {}

    // Diamonds, or with the gift switch on the gift-card value.
    void SetDiamondText();
    void SetCashText();
    // The phone fragments.
    void SetPhoneText();
    void SetGiftStatus();
    void SetRedeemTitleStatus();
    void ShowRedeemTitle(bool shown);
    void SetLevelProgressValue();
    // Page 1 is the Christmas event's, with its phone counter and its close button.
    void SetEventPage(int page);
    // Tells the fly-ins where the counters are.
    void SetRewardConst();

private:
    void OnOpenBefore(const Payload& args) override;
    void OnOpen(const Payload& args) override;

    CS609_basicInfo::com_propertyInfo& Info() const { return *ui->com_Info; }
    void ShowNewLevel();

    int lastLevel = 0;
    Tween levelUp_;  // the run to the end of the old level
};

using BasicInfoUIRealize = BasicInfoUI;  // the view binds its own package

}  // namespace tarvexo
