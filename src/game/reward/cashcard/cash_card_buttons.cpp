/*
 * Runs the cash card's buttons on a canvas page, which show the balance, lead to the redeem page
 * or offer a reward for a limited time. The base start subscribes to the gift switch and then
 * applies its present state through a virtual call, so a subclass's own switch handling already
 * runs during start. Balance buttons reread the engine on a credit message and whenever the switch
 * leaves them active. The timed button instead cycles through wait, fade in, run down and fade
 * out.
 */
#include "game/reward/cashcard/cash_card_buttons.h"

#include "framework/core/timer/timer.h"
#include "framework/core/timer/timer_util.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/statistic_ctrl.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/core/zq_global_ctrl.h"
#include "game/reward/pages/zq_ui_tool_ctrl.h"
#include "runtime/engine/canvas/canvas_group.h"
#include "runtime/engine/canvas/canvas_slider.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/engine/tween/tween.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

void OpenRedeemPage() {
    ZqUIToolCtrl::Instance().OpenRedeemPage();
}

}  // namespace

void GiftsSwitchComponent::OnStart() {
    ListenToScreens(UICtrlMsg::UpdateUI_GiftSwitch, {this, &GiftsSwitchComponent::UpdateUI_GiftSwitch});
    if (const ZqGlobalCtrl* global = ZqGlobalCtrl::TryInstance()) UpdateUI_GiftSwitch(global->giftSwitch());
}

void GiftsSwitchComponent::UpdateUI_GiftSwitch(const Payload& msgData) {
    Object().SetActive(msgData.GetOr(false));
}

void GiftCardButton::Describe(FieldList& fields) {
    fields.Add("giftCardBtn", &GiftCardButton::giftCardBtn)
        .Add("ppGlyphex", &GiftCardButton::ppGlyphex)
        .Add("ppText", &GiftCardButton::ppText);
}

void GiftCardButton::OnStart() {
    ListenToScreens(UICtrlMsg::UpdateUI_GiftCardUpdateCredit, {this, &GiftCardButton::Refresh});
    OnClick(giftCardBtn, &OpenRedeemPage);
    // Also brings the first balance: the base start applies the switch, and the override below
    // refreshes the texts if the button ends up active.
    GiftsSwitchComponent::OnStart();
}

void GiftCardButton::UpdateUI_GiftSwitch(const Payload& msgData) {
    GiftsSwitchComponent::UpdateUI_GiftSwitch(msgData);
    if (Object().IsActive()) Refresh();
}

// Asks the engine instead of using the message's payload, so the credit message and the switch can
// share this one path. Without an engine the texts stay as they are.
void GiftCardButton::Refresh() {
    if (const GpCardCtrl* engine = GpCardCtrl::TryInstance()) SetPpCardValues(engine->CurReward());
}

void GiftCardButton::SetPpCardValues(float values) {
    const std::string text = Format("${0:0.00}", values);
    ShowText(ppGlyphex, text);
    ShowText(ppText, text);
}

TARVEXO_COMPONENT(GiftsSwitchComponent);
TARVEXO_COMPONENT(GiftCardButton);

namespace {

class MainPpCardSlotButton final : public GiftCardButton {
    void UpdateUI_GiftSwitch(const Payload& msgData) override {
        GiftCardButton::UpdateUI_GiftSwitch(msgData);
        // Reported each time the switch is applied and leaves the button active, the call at start
        // included, and not only when the button turns visible.
        if (Object().IsActive()) StatisticCtrl::Instance().Paypal_homepage();
    }
};
TARVEXO_COMPONENT(MainPpCardSlotButton);

class GamePpCardButton final : public GiftCardButton {
public:
    static void Describe(FieldList& fields) {
        GiftCardButton::Describe(fields);
        // A second template name for the inherited text field, so a template may call it
        // ppCardText and still get the balance.
        fields.Add("ppCardText", &GamePpCardButton::ppGlyphex);
    }
};
TARVEXO_COMPONENT(GamePpCardButton);

class MainPpRedeemEntryButton final : public GiftsSwitchComponent {
public:
    static void Describe(FieldList& fields) { fields.Add("entryButton", &MainPpRedeemEntryButton::entryButton); }

    void OnStart() override {
        GiftsSwitchComponent::OnStart();
        OnClick(entryButton, &OpenRedeemPage);
    }

private:
    Handle<CanvasButton> entryButton;
};
TARVEXO_COMPONENT(MainPpRedeemEntryButton);

// Appears now and then for a while, as long as a cash-card reward may be offered, with a bar that runs down.
class MainPpPropButton final : public GiftsSwitchComponent {
public:
    static void Describe(FieldList& fields) {
        fields.Add("slider", &MainPpPropButton::slider)
            .Add("sliderImg", &MainPpPropButton::sliderImg)
            .Add("proRefreshTime", &MainPpPropButton::proRefreshTime)
            .Add("propLifeTime", &MainPpPropButton::propLifeTime);
    }

    void OnStart() override {
        thisCanvasGroup = Object().GetOrAddComponent<CanvasGroup>();
        ListenToScreens(UICtrlMsg::UpdateUI_GiftCardFetchSuccessSource,
                        {this, &MainPpPropButton::On_UpdateUI_GiftCardFetchSuccessSource});
        GiftsSwitchComponent::OnStart();
        init();
    }

private:
    static constexpr int kFullProgress = 100;
    static constexpr float kFadeInSeconds = 1.5f;
    static constexpr float kFadeOutSeconds = 0.8f;

    // Two calls in a row may disagree, since the engine draws the row's chance each time.
    static bool MayOffer() {
        GpCardCtrl* engine = GpCardCtrl::TryInstance();
        return engine && engine->IsCanRewardCard();
    }

    // Replaces the base behaviour: switching on only starts the cycle and leaves showing the
    // button to Appear, which comes after the wait.
    void UpdateUI_GiftSwitch(const Payload& msgData) override {
        if (msgData.GetOr(false)) {
            init();
        } else {
            Object().SetActive(false);
        }
    }

    void On_UpdateUI_GiftCardFetchSuccessSource(const Payload& source) {
        if (source.GetOr(std::string()) == PpCardOutputPlacement::mainProp) ReStart();
    }

    void init() {
        const ZqGlobalCtrl* global = ZqGlobalCtrl::TryInstance();
        if (!global || !global->isGameStart() || !MayOffer() || isInit) return;
        isInit = true;
        startTimer();
    }

    void ReStart() {
        StopCycle();
        Object().SetActive(false);
        SetProgress(kFullProgress);
        if (MayOffer()) startTimer();
    }

    // Leaves a fade-out alone, since Tick starts one and then calls startTimer, which comes
    // through here.
    void StopCycle() {
        TimerUtil::GamePlayTimer().RemoveTimer(proRefreshTimeTimerInfo);
        TimerUtil::GamePlayTimer().RemoveTimer(propLifeTimeTimerInfo);
        fadeIn_.Kill();
    }

    void startTimer() {
        StopCycle();
        if (!MayOffer()) return;
        proRefreshTimeTimerInfo =
            TimerUtil::GamePlayTimer().AddTimer(proRefreshTime, {this, &MainPpPropButton::Appear});
    }

    void Appear() {
        Object().SetActive(true);
        fadeIn_ = FadeTo(1, kFadeInSeconds).OnComplete({this, &MainPpPropButton::StartRunningDown});
    }

    void StartRunningDown() {
        SetProgress(kFullProgress);
        // With the defaults this is 100 ticks of 30 / 100 = 0.3 seconds. A full round then takes
        // 300 + 1.5 + 30 = 331.5 seconds, because the fade-out falls within the next wait.
        propLifeTimeTimerInfo = TimerUtil::GamePlayTimer().AddRepeatTimer(kFullProgress, propLifeTime / kFullProgress,
                                                                          {this, &MainPpPropButton::Tick});
    }

    void Tick(const TimerInfo& timer) {
        SetProgress(timer.repeatCount);
        // The repeat count runs down to 0, which marks the end; SetProgress ignores 0, so the bar
        // keeps its last sliver while it fades.
        if (timer.repeatCount > 0) return;
        FadeTo(0, kFadeOutSeconds).OnComplete({this, [this] { Object().SetActive(false); }});
        startTimer();
    }

    Tween FadeTo(float alpha, float seconds) {
        return Tween::Value(*this, thisCanvasGroup->alpha, alpha, seconds,
                            [this](float value) { thisCanvasGroup->alpha = value; });
    }

    // The slider takes the raw value out of 100 and the image takes a share, so 40 gives 40 or
    // 0.4; with both present only the slider moves.
    void SetProgress(int progress) {
        if (progress <= 0 || progress > kFullProgress) return;
        if (slider) {
            slider->SetValue(static_cast<float>(progress));
        } else if (sliderImg) {
            sliderImg->fillAmount = static_cast<float>(progress) / kFullProgress;
        }
    }

    Handle<CanvasSlider> slider;
    Handle<CanvasImage> sliderImg;
    Handle<CanvasGroup> thisCanvasGroup;
    float proRefreshTime = 300;
    float propLifeTime = 30;
    TimerHandle proRefreshTimeTimerInfo;
    TimerHandle propLifeTimeTimerInfo;
    Tween fadeIn_;
    // Set once and not cleared, so later switch messages do not restart a running cycle; Tick and
    // ReStart renew it.
    bool isInit = false;
};
TARVEXO_COMPONENT(MainPpPropButton);

}  // namespace
}  // namespace tarvexo
