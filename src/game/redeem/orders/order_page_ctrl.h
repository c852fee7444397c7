// The controller of a page about one order. It only opens with the order as its payload.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"
#include "game/app/prefs/record_elements.h"

namespace tarvexo {

template <class View>
class OrderPageCtrl : public ScreenCtrl<View> {
public:
    using ScreenCtrl<View>::ScreenCtrl;

    void OpenUI(const Payload& args = {}) override {
        if (!args.HasValue()) return;
        data = args.Get<RedeemMainItemData>();
        BaseScreenCtrl::OpenUI(args);
    }

    RedeemMainItemData data;
};

}  // namespace tarvexo
