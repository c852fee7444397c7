/*
 * Both popups run on one view template, with a controller for each that turns away a payload of
 * the wrong type before anything opens. The view keeps the request's callback, fills the shared
 * widgets and leaves the rest to ShowDetails. Pressing the button runs the callback; the popup
 * itself goes when a close message reaches the controller. In the first controller a level-up is
 * kept if it finds the popup open, and a timer started by the next close brings it back through
 * OpenUI.
 */
#include "game/screens/reward/congratulation.h"

#include <algorithm>
#include <array>

#include "framework/core/timer/timer_util.h"
#include "framework/ui/screen/screen_view.h"
#include "framework/ui/util/common_load_mgr.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/reward_records.h"
#include "runtime/io/text_format.h"
#include "ui/CS605_congratulation.h"

namespace tarvexo {
namespace {

constexpr std::string_view kLevelUpPicture = "com_levelstar";
constexpr std::string_view kPiggyBankPicture = "congreatulation_piggybank";
constexpr std::string_view kCashCardPicture = "congreatulation_pp";
constexpr std::array<std::string_view, 4> kClaimedPictures{"congreatulation_jellyfish", "congreatulation_magnet",
                                                           "congreatulation_hammer", kPiggyBankPicture};
constexpr float kLevelFillSeconds = 2;
// A flow that closes one popup and opens its next goes first; behind the level-up, that next one would be dropped.
constexpr float kLevelUpRetrySeconds = 0.1f;

// The level picture is a component with parts of its own. Both parts are looked up by name and
// skipped if absent, so a different component passes through here unchanged.
void ShowPlayerLevel(Panel& picture) {
    if (const auto text = picture.GetChild<Label>("text_level")) {
        text->SetText(ToText(PreferencesMgr::Instance().Level()));
    }
    if (const auto image = picture.GetChild<Image>("img_level")) {
        // Emptied at once, so that the image is not seen full before the tween takes its first
        // step.
        image->SetFillAmount(0);
        Tween::Value(*image, 0.0f, 1.0f, kLevelFillSeconds, [image](float amount) { image->SetFillAmount(amount); });
    }
}

}  // namespace

template <class Root>
class CongratulationView : public ScreenView<Root> {
public:
    CongratulationView() : ScreenView<Root>({.layerType = UILayerType::Top, .isNeedUIMask = true}) {}

    // The callback doubles as the mark of an unpressed button: GetEvent empties it, and from then
    // on this is false. A level-up that came without a callback counts as pressed from the start.
    bool IsUnpressedLevelUp() const { return isLevelUp_ && callback_; }

private:
    // Fills what only this popup has.
    virtual void ShowDetails(const CommonCongratulateData& request) = 0;

    // The button waits for the opening, so that a tap meant for the screen below does not press it.
    void OnOpenBefore(const Payload&) override {
        const Handle<Button> button = this->ui->btn_get;
        button->OnClick({this, &CongratulationView::GetEvent});
        button->SetTouchable(false);
        this->ui->tra_open->SetHook("end", {button, [button] { button->SetTouchable(true); }});
    }

    void OnOpen(const Payload& args) override {
        const auto& request = args.Get<CommonCongratulateData>();
        Root& root = *this->ui;
        callback_ = request.callback;
        // The picture's name alone tells a level-up from other rewards, so a level-up sent with
        // another picture would neither wait nor resist a close message.
        isLevelUp_ = request.rewardUrl == kLevelUpPicture;
        root.gld_reward->SetUrl(CommonLoadMgr::Instance().LoadGamePlixUrl(request.rewardUrl));
        // The number goes into the text's placeholder: "Level {0}" with 5 reads "Level 5".
        root.text_content->SetText(Format(request.rewardContent, request.rewardNumber));
        ShowDetails(request);
        root.tra_open->Play();
        // Other pictures leave the button with the title it already has.
        if (std::ranges::count(kClaimedPictures, request.rewardUrl) > 0) root.btn_get->SetTitle("Claim");
        // A plain image has no component and therefore no level to show. The picture has to be set
        // first, because the component belongs to it.
        if (const Handle<Panel> picture = root.gld_reward->Component()) ShowPlayerLevel(*picture);
    }

    // The member is emptied before the call. A callback that sends the close message thus finds
    // IsUnpressedLevelUp false, and CloseUI lets it through; in the other order a level-up would
    // refuse its own close.
    void GetEvent() { std::exchange(callback_, {})(); }

    Action callback_;
    bool isLevelUp_ = false;
};

class CommonCongratulationUI final : public CongratulationView<CS605_congratulation::com_congratulation> {
    void ShowDetails(const CommonCongratulateData& request) override {
        ui->text_tip->SetVisible(false);
        ui->text_lv->SetVisible(false);
        if (request.rewardUrl == kPiggyBankPicture)
            ui->text_lv->SetText(ToText(PreferencesMgr::Instance().BankLevel()));
    }
};

using CommonCongratulationUIRealize = CommonCongratulationUI;  // the view binds its own package

class CommonCongratulationRedeemUI final : public CongratulationView<CS605_congratulation::com_congratulationRedeem> {
    void ShowDetails(const CommonCongratulateData& request) override {
        // Two decimals even for whole amounts: 5 is shown as "+$5.00".
        ui->text_value->SetText("+$" + FormatNumber(static_cast<double>(request.rewardNumber), "f2"));
        // Exactly one of the two icons is visible. Whatever is not the cash-card picture gets the
        // other one.
        ui->icon_pp->SetVisible(request.rewardUrl == kCashCardPicture);
        ui->icon_aws->SetVisible(request.rewardUrl != kCashCardPicture);
    }
};

using CommonCongratulationRedeemUIRealize = CommonCongratulationRedeemUI;  // the view binds its own package

CommonCongratulationUICtrl::CommonCongratulationUICtrl()
    : ScreenCtrl(UICtrlMsg::CongratulationUI_Open, UICtrlMsg::CongratulationUI_Close) {}

void CommonCongratulationUICtrl::Init() {
    if (CommonUIConfig::CongratulationUI) ScreenCtrl::Init();
}

void CommonCongratulationUICtrl::OpenUI(const Payload& args) {
    const auto* request = args.As<CommonCongratulateData>();
    if (!request) return;
    // Kept before the base call, which does not show a request that finds the popup open. Other
    // rewards are not kept.
    if (IsOpen() && request->rewardUrl == kLevelUpPicture) waitingLevelUp_ = args;
    ScreenCtrl::OpenUI(args);
}

void CommonCongratulationUICtrl::CloseUI(const Payload& args) {
    // Refused while the level-up still has its callback. The same message works after the press,
    // and it is also what sets off the timer for a waiting level-up.
    if (IsOpen() && Ui()->IsUnpressedLevelUp()) return;
    ScreenCtrl::CloseUI(args);
    if (!waitingLevelUp_.HasValue()) return;
    TimerUtil::GlobalSimpleTimer().AddTimer(kLevelUpRetrySeconds,
                                            {this, &CommonCongratulationUICtrl::OpenWaitingLevelUp});
}

void CommonCongratulationUICtrl::OpenWaitingLevelUp() {
    // The slot is emptied before OpenUI runs. If another popup has opened within the 0.1 seconds,
    // OpenUI puts the request back and it waits for the next close. If two closes started two
    // timers, the second finds an empty payload, which OpenUI turns away.
    OpenUI(std::exchange(waitingLevelUp_, {}));
}

CommonCongratulationRedeemUICtrl::CommonCongratulationRedeemUICtrl()
    : ScreenCtrl(UICtrlMsg::CongratulationRedeemUI_Open, UICtrlMsg::CongratulationRedeemUI_Close) {}

void CommonCongratulationRedeemUICtrl::Init() {
    if (CommonUIConfig::CongratulationUI) ScreenCtrl::Init();
}

void CommonCongratulationRedeemUICtrl::OpenUI(const Payload& args) {
    if (args.Is<CommonCongratulateData>()) ScreenCtrl::OpenUI(args);
}

}  // namespace tarvexo
