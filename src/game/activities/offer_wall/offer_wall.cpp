/*
 * Fills a top-layer popup when OfferWallUICtrl opens it: the close button goes back through the
 * controller, and the three numbered buttons each ask the current Channel for a different offer
 * wall. The channel is looked up at the tap, not when the popup opens.
 */
#include "game/activities/offer_wall/offer_wall.h"

#include "framework/platform/channel/channel.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "ui/G112_offerwall.h"

namespace tarvexo {

class OfferWallUI final : public ScreenView<G112_offerwall::com_offerwall> {
public:
    OfferWallUI() : ScreenView({.layerType = UILayerType::Top, .isNeedUIMask = true}) {}

private:
    void OnOpenBefore(const Payload&) override {
        ui->btn_close->OnClick({this, &OfferWallUI::CtrlCloseUI});
        ui->btn_offerwall1->OnClick([] { Channel::Current().openFyber(); });
        ui->btn_offerwall2->OnClick([] { Channel::Current().openTayjor(); });
        ui->btn_offerwall3->OnClick([] { Channel::Current().openIronsource(); });
    }
};

OfferWallUICtrl::OfferWallUICtrl() : ScreenCtrl(UICtrlMsg_Logic::OfferWallUI_Open) {}

}  // namespace tarvexo
