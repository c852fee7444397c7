/*
 * Shows the cash-card window and plays its card animation, leaving the decisions to
 * PPCardWindowCtrl. A press on the button goes to the controller, which calls back into PPCMove or
 * ShowNetworkTip. Each run of the animation moves the cards, so their starting places are recorded
 * once at creation and restored before the next showing.
 */
#include "game/reward/overlay/pp_card_window_ui.h"

#include "framework/core/app/module_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/statistic_ctrl.h"
#include "game/reward/overlay/pp_card_window_ctrl.h"
#include "game/reward/popups/reward_popup.h"
#include "runtime/engine/canvas/canvas_button.h"
#include "runtime/engine/canvas/canvas_text.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/engine/tween/animator.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

constexpr const char* kCollectButton = "Canvas/Panel/btn_collect";
constexpr const char* kNetworkTip = "Canvas/Image";
constexpr float kNetworkTipSeconds = 1;

PPCardWindowCtrl& Ctrl() {
    return ModuleMgr::Ctrl<PPCardWindowCtrl>();
}

}  // namespace

void PPCardWindowUI::Describe(FieldList& fields) {
    fields.Add("ppcard", &PPCardWindowUI::ppcard)
        .Operation("Free", &PPCardWindowUI::Free)
        .Operation("CloseUI", &PPCardWindowUI::CloseUI)
        .Operation("SetActiveGameObjectFalse", &PPCardWindowUI::SetActiveGameObjectFalse);
}
TARVEXO_COMPONENT(PPCardWindowUI);

void PPCardWindowUI::OnCreated() {
    // Kept in the order of `ppcard`, since ResetCards pairs the two lists by index.
    for (const Handle<SceneObject>& card : ppcard) pdcardPos.push_back(card->LocalPosition());
}

void PPCardWindowUI::OpenUI() {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::WaterMaskUI_Open);
    // Done while preparing the window, so cards left over from an earlier flight are not seen.
    ResetCards();
    // Undoes the lock that PPCMove puts on the button.
    Object().Require<CanvasButton>(kCollectButton).interactable = true;
    Object().SetActive(true);
}

void PPCardWindowUI::CloseUI() {
    Object().SetActive(false);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::WaterMaskUI_Close);
}

void PPCardWindowUI::SetPPValue(float amount) {
    // 0.3 reads "+$0.30".
    Object().Require<CanvasText>("Canvas/Panel/text_pp_value").SetText(Format("+${0:0.00}", amount));
}

// A free reward shows the collect label alone; otherwise the image and the other text take its
// place.
void PPCardWindowUI::SetBtnText(bool isFree) {
    const SceneObject& button = Object().Require(kCollectButton);
    button.Require("text_collect").SetActive(isFree);
    button.Require("Image").SetActive(!isFree);
    button.Require("Text").SetActive(!isFree);
}

void PPCardWindowUI::Free() {
    Ctrl().Free();
    StatisticCtrl::Instance().PayPal_click();
}

void PPCardWindowUI::PPCMove() {
    // Blocks a second press while the cards are flying; the next OpenUI releases the button.
    Object().Require<CanvasButton>(kCollectButton).interactable = false;
    // Start and end are the same, so this call by itself shows no gain.
    RewardPopup::FlyCash(Ctrl().CurReward(), Ctrl().CurReward());
    for (const Handle<SceneObject>& card : ppcard) card->SetActive(true);
    Object().Require<Animator>(".").Play("fly");
}

void PPCardWindowUI::SetActiveGameObjectFalse() {
    ResetCards();
    Object().SetActive(false);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ZQ_CommonMaskUI_Close);
}

void PPCardWindowUI::ResetCards() {
    // Stopped first, as a running animation could move the cards again after the reset.
    Object().Require<Animator>(".").Stop();
    for (size_t i = 0; i < ppcard.size(); ++i) {
        ppcard[i]->SetLocalPosition(pdcardPos[i]);
        ppcard[i]->SetActive(false);
    }
}

void PPCardWindowUI::ShowNetworkTip(std::string text) {
    SceneObject& tip = Object().Require(kNetworkTip);
    tip.SetActive(true);
    tip.Require<CanvasText>("text_network").SetText(std::move(text));
    // Schedules the hiding of the tip one second from now.
    PpCtrl();
}

void PPCardWindowUI::HideNetworkTip() {
    Object().Require(kNetworkTip).SetActive(false);
}

void PPCardWindowUI::PpCtrl() {
    // Goes through the controller, whose closeNetworkTip looks the window up again and calls
    // HideNetworkTip.
    Invoke({&Ctrl(), &PPCardWindowCtrl::closeNetworkTip}, kNetworkTipSeconds);
}

}  // namespace tarvexo
