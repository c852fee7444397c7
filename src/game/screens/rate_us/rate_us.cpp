/*
 * Runs three popups: a row of stars, and the two that a rating can lead to. A tap on a star goes
 * to RateUsUICtrl::SetRateUs, which dispatches the open message of the next popup and closes its
 * own. The popups know each other just through these messages. Flags in CommonUIConfig decide at
 * Init whether each controller is set up.
 */
#include "game/screens/rate_us/rate_us.h"

#include "framework/core/app/deployment.h"
#include "framework/core/debug/log_util.h"
#include "framework/platform/channel/channel.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "runtime/io/text_format.h"
#include "ui/CS602_rateUs.h"

namespace tarvexo {
namespace {

using CS602_rateUs::btn_star;
// A star is drawn straight from the binder's component; its index comes with the render.
using StarGCtrl = btn_star;

constexpr int kStars = 5;
// Star indexes count from 0, so the stars at 0 to 3 start on the down page and the one at 4 on the
// up page. This is a fixed picture, not a stored rating.
constexpr int kLastLitStar = 3;
// Any negative number would do: SetRateUs stops after logging it.
constexpr int kNoRating = -1;

}  // namespace

class RateUsUI final : public ScreenView<CS602_rateUs::com_rateUs, RateUsUICtrl> {
public:
    RateUsUI() : ScreenView({.layerType = UILayerType::Top, .isNeedUIMask = true}) {}

private:
    void OnOpenBefore(const Payload&) override {
        ui->btn_close->OnClick({this, &RateUsUI::CtrlCloseUI});
        // The renderer is set before the item count, so that it is in place when the count asks
        // for the stars.
        ui->list_star->SetItemRenderer<StarGCtrl>({this, &RateUsUI::RenderStar});
        ui->list_star->SetItemCount(kStars);
    }

    void RenderStar(int index, StarGCtrl& star) {
        star.cont_starStatus->SetSelectedIndex(index > kLastLitStar ? btn_star::Starstatus_up
                                                                    : btn_star::Starstatus_down);
        // The index is captured by value, so each star reports its own place: 0 for the first, 4
        // for the last.
        star.SetOnClick({this, [this, index] { Ctrl().SetRateUs(index); }});
    }
};

class FullRateUI final : public ScreenView<CS602_rateUs::com_fullRate> {
public:
    FullRateUI() : ScreenView({.layerType = UILayerType::Top, .isNeedUIMask = true}) {}

private:
    void OnBind() override {
        ui->btn_close->OnClick({this, &FullRateUI::CtrlCloseUI});
        ui->btn_rateUs->OnClick([] { Channel::Current().openAppInGooglePlay(); });
    }
};

class FeedBackUI final : public ScreenView<CS602_rateUs::com_feedBack> {
public:
    FeedBackUI() : ScreenView({.layerType = UILayerType::Top, .isNeedUIMask = true}) {}

private:
    void OnBind() override {
        ui->btn_close->OnClick({this, &FeedBackUI::CtrlCloseUI});
        ui->btn_feedback->OnClick([] { Channel::Current().feedback(); });
        // An empty page address changes just the text; the button calls the same channel function
        // either way.
        const std::string page = Deployment::Current().PageUrl("feedback");
        ui->text_address->SetText(page.empty() ? "This edition collects no feedback."
                                               : Format("Your message goes to this game's server:\n{0}", page));
    }
};

RateUsUICtrl::RateUsUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenRateUsUI, UICtrlMsg::C_CloseRateUsUI) {}

void RateUsUICtrl::Init() {
    // With the flag off the base Init is skipped, and with it the setup that the base does there.
    // FullRateUICtrl tests the same flag, so these two are switched together, while the feedback
    // popup has its own flag.
    if (CommonUIConfig::RateUsUI_) ScreenCtrl::Init();
}

void RateUsUICtrl::OpenUI(const Payload& args) {
    ScreenCtrl::OpenUI(args);
    SetRateUs(kNoRating);
}

void RateUsUICtrl::SetRateUs(int star) {
    LogUtil::LogFormat("您评价了  {0}  星", star);
    // This return must stay ahead of the dispatch: OpenUI passes kNoRating through here, and
    // without it the popup would lead on and close as soon as it opened.
    if (star < 0) return;
    // Index 4, the fifth star, opens the full-rate popup; 0 to 3 open the feedback popup.
    uiCtrlDispatcher->Dispatch(star == kStars - 1 ? UICtrlMsg::C_OpenFullRateUI : UICtrlMsg::C_OpenFeedBackUI);
    CloseUI();
}

FullRateUICtrl::FullRateUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenFullRateUI, UICtrlMsg::C_CloseFullRateUI) {}

void FullRateUICtrl::Init() {
    if (CommonUIConfig::RateUsUI_) ScreenCtrl::Init();
}

FeedBackUICtrl::FeedBackUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenFeedBackUI, UICtrlMsg::C_CloseFeedBackUI) {}

void FeedBackUICtrl::Init() {
    if (CommonUIConfig::FeedBackUI_) ScreenCtrl::Init();
}

}  // namespace tarvexo
