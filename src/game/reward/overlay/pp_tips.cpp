/*
 * Runs the overlay's countdown before an interstitial and fills its redeem panels. Interstital and
 * OtherInterstital both end in StartCountdown, which puts up a mask panel and lets CountDown tick
 * to zero before the channel is asked for the advertisement. They share one cool-down and one
 * counter, so requests from different popups cannot overlap. The panels read balance, active days
 * and goals when they open, and ShowPanel pairs every change of visibility with a message to the
 * common mask.
 */
#include "game/reward/overlay/pp_tips.h"

#include <algorithm>

#include "framework/core/event/dispatchers.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/tables/card_tables.h"
#include "game/app/tables/common_tables.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "runtime/engine/canvas/canvas_image.h"
#include "runtime/engine/canvas/canvas_text.h"
#include "runtime/engine/log.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/engine/visual/particle_system.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

constexpr int kClosesPerInterstitial = 3;
// Three steps of half a second hold the mask for 1.5 seconds before the interstitial is requested.
constexpr int kCountdownStart = 3;
constexpr float kCountdownStepSeconds = 0.5f;

constexpr const char* kCashPanel = "PPCardTips1";
constexpr const char* kDiamondPanel = "DiamonsTip";
constexpr const char* kTipWindow = "Tip_window";
constexpr const char* kCountdownPanel = "Interstital";
constexpr const char* kCountdownText = "Interstital/Text_tip";

// The balance that unlocks the cash-card redeem page.
int PaypalAccount() {
    return PpCardConditionVOModel::Instance().GetList().at(0).paypalAccount;
}

// A goal of zero or less shows a full bar and avoids the division. Otherwise 30 of 120 fills 0.25,
// and 150 of 120 is capped at 1.
void FillSlider(const SceneObject& panel, float reached, float goal) {
    panel.Require<CanvasImage>("bg1/slider/img").fillAmount = goal > 0 ? std::min(reached / goal, 1.0f) : 1.0f;
}

}  // namespace

void PPTips::Describe(FieldList& fields) {
    fields.Add("swanEffect", &PPTips::swanEffect)
        .Add("swanEffectGo", &PPTips::swanEffectGo)
        .Operation("close", &PPTips::close)
        .Operation("ppOpenTip", &PPTips::ppOpenTip)
        .Operation("closeDiaTip", &PPTips::closeDiaTip)
        .Operation("DiaOpenTip", &PPTips::DiaOpenTip)
        .Operation("CloseTip", &PPTips::CloseTip);
}
TARVEXO_COMPONENT(PPTips);

// The first and second close only raise the stored count. The third resets it before the other
// conditions are tested, so if the cool-down still runs, three more closes are needed.
void PPTips::Interstital() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    prefs.SetInterstitialCloseTime(prefs.InterstitialCloseTime() + 1);
    if (prefs.InterstitialCloseTime() < kClosesPerInterstitial) return;
    prefs.SetInterstitialCloseTime(0);
    ChannelMgr& channel = ChannelMgr::Instance();
    // The cool-down comes first because the channel matters only once a showing is due. If the
    // channel is not ready, the showing stays due for a later call.
    if (IsCoolDownOver() && channel.CanShowInterstitial() && channel.isPreLoadIntersititialAd()) StartCountdown();
}

// Neither touches the count of closes nor asks whether an advertisement is loaded.
void PPTips::OtherInterstital() {
    if (IsCoolDownOver()) StartCountdown();
}

void PPTips::ResetTime() {
    interstitialInterval_.Restart();
}

// This is more than a query: a test that finds a showing due also moves the start of the next
// interval. Whole seconds must exceed the limit, so with 30 the showing is due at 31, not at 30.9.
bool PPTips::IsCoolDownOver() {
    return interstitialInterval_.GetNowTimeSpanSec(static_cast<int>(CommonVOModel::Value("InterstitialCoolTime")));
}

void PPTips::StartCountdown() {
    // A second start during a countdown would reset the number and repeat the opening of the mask.
    if (countdown_ > 0) return;
    countdown_ = kCountdownStart;
    ShowPanel(kCountdownPanel, true);
    SetText(kCountdownText, ToText(countdown_));
    // The delay equals the step, so 3 stands for half a second, then 2 and 1, and zero is reached
    // at 1.5 seconds.
    InvokeRepeating({this, &PPTips::CountDown}, kCountdownStepSeconds, kCountdownStepSeconds);
}

void PPTips::CountDown() {
    SetText(kCountdownText, ToText(--countdown_));
    if (countdown_ > 0) return;
    // Without the cancel the next tick would take the counter to -1 and ask for another
    // interstitial.
    CancelInvoke({this, &PPTips::CountDown});
    // The mask must lift whatever the interstitial does.
    RunGuarded([] { ChannelMgr::Instance().Interstitial(AdsConst::GetReward_InterstitialAdId); });
    ShowPanel(kCountdownPanel, false);
    // Spent whatever the interstitial did, so a failed one waits out the cool-down too.
    interstitialInterval_.Spend();
}

void PPTips::Open() {
    ShowPanel(kCashPanel, true);
    SetTip();
}

void PPTips::close() {
    ShowPanel(kCashPanel, false);
}

void PPTips::ppOpenTip() {
    close();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_OpenTipsUI,
                                          Format("Please Collect ${0} To Redeem.", PaypalAccount()));
}

void PPTips::SetTip() {
    const float balance = GpCardCtrl::Instance().CurReward();
    const int goal = PaypalAccount();
    SetText("PPCardTips1/bg1/text_tips", Format("You have got <color=red>${0}</color>", balance));
    SetText("PPCardTips1/bg1/slider/text", Format("${0} / ${1}", balance, goal));
    SetText("PPCardTips1/bg1/Text", Format("Achieve <color=red>${0}</color> to Redeem FREE paypal Cards", goal));
    FillSlider(Object().Require(kCashPanel), balance, static_cast<float>(goal));
}

void PPTips::OpenDiaTip() {
    ShowPanel(kDiamondPanel, true);
    DiaTip();
}

void PPTips::closeDiaTip() {
    ShowPanel(kDiamondPanel, false);
}

void PPTips::DiaOpenTip() {
    closeDiaTip();
    OpenTip();
}

void PPTips::DiaTip() {
    const int days = PreferencesMgr::Instance().AllActiveDays();
    const float goal = CommonVOModel::Value("diamondRedeemCondition");
    SetText("DiamonsTip/bg1/slider/text", Format("{0} / {1}", days, goal));
    SetText("DiamonsTip/Text_tip", Format("You must be active for {0} days to redeem", goal));
    FillSlider(Object().Require(kDiamondPanel), static_cast<float>(days), goal);
}

void PPTips::OpenTip() {
    ShowPanel(kTipWindow, true);
}

void PPTips::CloseTip() {
    ShowPanel(kTipWindow, false);
}

void PPTips::SetEffects() {
    SceneObject& effects = Object().Require("Effects");
    effects.SetActive(false);
    effects.SetActive(true);
}

// The object is made active before the particles are told to play.
void PPTips::PlaySwanEffect(bool play) {
    swanEffectGo->SetActive(play);
    play ? swanEffect->Play() : swanEffect->Stop();
}

// The mask message goes out even if the panel already had that state, so callers should keep opens
// and closes in pairs.
void PPTips::ShowPanel(std::string_view name, bool isShown) {
    Object().Require(name).SetActive(isShown);
    UICtrlDispatcher::Instance().Dispatch(isShown ? UICtrlMsg::ZQ_CommonMaskUI_Open : UICtrlMsg::ZQ_CommonMaskUI_Close);
}

void PPTips::SetText(std::string_view path, std::string text) {
    Object().Require<CanvasText>(path).SetText(std::move(text));
}

}  // namespace tarvexo
