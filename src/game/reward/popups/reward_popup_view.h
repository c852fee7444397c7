// What the views of the reward popups share: the sound, the close button that counts towards an interstitial, a board
// that takes no touches meanwhile, and the parts that several of their layouts have.
#pragma once

#include <string>
#include <utility>

#include "framework/platform/audio/audio_mgr.h"
#include "framework/ui/camera/camera_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "game/reward/overlay/pp_tips.h"
#include "game/reward/popups/reward_popup.h"
#include "ui/G018_PPCard.h"

namespace tarvexo {

// A view binds its collect button and shows the offer in OnBind.
template <class Root, class Controller>
class RewardPopupView : public ScreenView<Root, Controller> {
protected:
    static constexpr const char* kSound = "add";
    static constexpr const char* kBigSound = "big";

    // Every reward popup lies on the Top layer over a mask, whatever `info` says.
    explicit RewardPopupView(UIInfo info, std::string sound = {})
        : ScreenView<Root, Controller>(std::move(info)), sound_(std::move(sound)) {
        this->uiInfo.layerType = UILayerType::Top;
        this->uiInfo.isNeedUIMask = true;
    }

private:
    void OnOpen(const Payload&) final {
        this->ui->btn_close->OnClick({this, &RewardPopupView::OnCloseClick});
        if (!sound_.empty()) AudioMgr::Instance().PlayDynamicEffect(sound_);
        CameraMgr::Instance().SwitchRaycaster(false);
    }
    void OnClose() final { CameraMgr::Instance().SwitchRaycaster(true); }

    void OnCloseClick() {
        if (!this->IsOpen()) return;
        this->Ctrl().CloseUI(RewardPopup::kClosedByPlayer);
        PPTips::Instance().Interstital();
    }

    std::string sound_;
};

// How far a card balance is from the next amount that can be redeemed. A target of 0 means that there is none, and
// leaves the widgets as the layout has them.
struct RedeemProgress {
    void Show(float balance, float target) const;
    // After a payment: the bar runs up to the balance and keeps its maximum.
    void Advance(float balance, float target) const;

    Handle<ProgressBar> bar;
    Handle<Widget> icon;
    Handle<Label> targetText;
    Handle<Label> tipText;

private:
    void ShowTip(float balance, float target) const;
};

// Turns "Collect" with its video icon into "FREE".
void ShowFreeLook(G018_PPCard::btn_collect1& button);
// Lets the template at `path` rain from the top edge of a big popup, whose holder lies at the screen's corner.
void ShowRain(Graph& holder, const std::string& path);

}  // namespace tarvexo
