// The view of the home screen: the best score, the skin's picture, and the feature buttons with their red dots.
#pragma once

#include "framework/ui/screen/screen_view.h"
#include "game/screens/main/home.h"
#include "ui/G001_main.h"

namespace tarvexo {

struct SkinItemData;

class MainUI final : public ScreenView<G001_main::com_main, MainUICtrl> {
public:
    void RefreshMaxScore();
    // An unknown skin changes nothing.
    void OnChangeSkin(const SkinItemData& skin);
    void UpdateSpinRed(bool isRed);
    void OnClearBtnState();
    void RemoveBG(int position);

    // The two arrangements of the gift switch. Both place from the layout, so they may follow each other at will.
    void changePig();
    void ArrangeWithoutGifts();

private:
    void OnOpenBefore(const Payload& args) override;
    void OnOpen(const Payload& args) override;
    void OnHide() override;

    void RouteButtons();
    void FollowRedDot(MsgId id, const Handle<PageController>& dot);
    void ShowSkin(int skinId);

    float raffleLayoutX_ = 0;
    float skinLayoutX_ = 0;
};

}  // namespace tarvexo
