/*
 * Places the reward layer's pages under one static root and takes them away again. The ZqCanvas
 * component makes that root when its canvas starts; until then OpenPrefab logs an error and
 * returns null. Every opener below goes through OpenPrefab, which loads the template, instantiates
 * it under the root and hands the close callback to the page. An urgent toolkit dialog merely
 * hides the pages, while CloseAllPages and OnDispose destroy them and leave the root in place.
 */
#include "game/reward/pages/zq_ui_tool_ctrl.h"

#include <algorithm>
#include <utility>

#include "framework/core/event/app_msg.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/ui/ui_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/reward/cashcard/gift_card_pages.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/cashcard/pp_card_ctrl.h"
#include "game/reward/core/zq_global_ctrl.h"
#include "game/reward/core/zq_log.h"
#include "game/reward/pages/base_page.h"
#include "runtime/engine/canvas/canvas.h"
#include "runtime/engine/resources/resources.h"
#include "runtime/engine/templates/fields.h"

namespace tarvexo {
namespace {

// The object name that HideTestBanner looks for: the template's own name with the suffix that
// marks an instance.
constexpr const char* kTestBannerName = "TestBannerAdPrefab(Clone)";
// The toolkit's dialogs without which the game cannot go on.
constexpr const char* kUrgentScreens[] = {"ReconnectUI", "UpdataUI"};

// Hidden pages keep their state and go on hearing messages.
void SetPagesShown(bool shown) {
    // The root is a child of the screen canvas, so the Canvas component to switch sits on its
    // parent. With no root yet there is nothing to hide.
    const SceneObject* root = ZqUIToolCtrl::GetZqCanvas();
    if (Canvas* canvas = root ? root->Parent()->GetComponent<Canvas>() : nullptr) canvas->SetEnabled(shown);
}

void GiveStageInputBack() {
    if (PPCardCtrl* cards = PPCardCtrl::TryInstance()) cards->SetStageEventSystem(true);
}

// Pages lie above the whole toolkit, so they step aside for as long as an urgent dialog is open.
void YieldToUrgentScreens() {
    // Worked out afresh on each open or close message, without a counter: if both urgent dialogs
    // are open and one closes, the other still keeps the pages hidden.
    const bool isUrgent =
        std::ranges::any_of(kUrgentScreens, [](const char* name) { return UIMgr::Instance().IsExistUI(name); });
    SetPagesShown(!isUrgent);
    if (isUrgent) GiveStageInputBack();
}

// On the screen canvas of the pages; it makes their root. Only the first of a run does anything.
class ZqCanvas final : public Component {
public:
    void OnStart() override {
        if (ZqUIToolCtrl::GetZqCanvas()) return;
        // The root becomes a child of this object, so keeping the object keeps the root and its
        // pages through a scene change.
        Object().KeepAcrossScenes();
        ZqUIToolCtrl::InitZqRootUI(Object());
        // Comes after the root is made, since a page cannot be opened without one.
        if (ZqGlobalCtrl::update) UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_ShowUpdate);
    }
};
TARVEXO_COMPONENT(ZqCanvas);

}  // namespace

void ZqUIToolCtrl::OnInit() {
    instance = this;
}

void ZqUIToolCtrl::OnDispose() {
    // A page must not stay on top of a restarted application.
    if (zqCanvas) zqCanvas->DestroyChildren();
}

void ZqUIToolCtrl::AddListener() {
    for (const MsgId change : {AppMsg::UIEvent_UIOpen, AppMsg::UIEvent_UIClose}) {
        Listen(AppDispatcher::Instance(), change, &YieldToUrgentScreens);
    }
    Listen(UICtrlDispatcher::Instance(), UICtrlMsg::UpdateUI_CloseAllZqPage, {this, &ZqUIToolCtrl::CloseAllPages});
}

// If the template does not load, the root stays null and each later OpenPrefab fails with the "not
// init" error.
void ZqUIToolCtrl::InitZqRootUI(SceneObject& canvas) {
    if (const TemplatePtr root = Resources::Load<Template>(ZqPrefabPathConst::ZqRootUI))
        zqCanvas = root->Instantiate(&canvas);
}

SceneObject* ZqUIToolCtrl::OpenPrefab(std::string_view prefabPath, Action closeCallback) {
    if (prefabPath.empty()) {
        ZqLog::LogError("prefabPath is empty");
        return nullptr;
    }
    if (!zqCanvas) {
        ZqLog::LogError("zq Canvas not init, please init zq Canvas");
        return nullptr;
    }
    const TemplatePtr asset = Resources::Load<Template>(prefabPath);
    if (!asset) {
        ZqLog::LogError("prefab load fail " + std::string(prefabPath));
        return nullptr;
    }
    SceneObject& object = asset->Instantiate(zqCanvas.Get());
    // A template without a BasePage has nowhere to keep the callback, which is then dropped
    // without being run, as it is on the failures above.
    if (BasePage* page = object.GetComponent<BasePage>()) page->pageCloseAction = std::move(closeCallback);
    return &object;
}

void ZqUIToolCtrl::CloseAllPages() {
    if (!zqCanvas) return;
    // Cleared even when no page is open, and ahead of the refresh below, which must not see the
    // entries of destroyed pages.
    BasePage::bottomBannerAdShowStatuses.clear();
    if (zqCanvas->ChildCount() == 0) return;
    zqCanvas->DestroyChildren();
    BasePage::RefreshBannerAdStatus();
    // The back button, which would have done so, has gone with its page.
    GiveStageInputBack();
}

void ZqUIToolCtrl::OpenRedeemPage() {
    // The gate itself counts as enough: a balance of 100 opens the redeem page, 99.99 the
    // gift-card dialog.
    if (GpCardCtrl::Instance().CurReward() >= kRedeemGateBalance) {
        OpenPpCardRedeem();
    } else {
        OpenGpCardRedeem();
    }
}

void ZqUIToolCtrl::OpenGpCardRedeem() {
    OpenPrefab(ZqPrefabPathConst::GiftCardRedeemPrefab);
}

void ZqUIToolCtrl::OpenPpCardRedeem() {
    PPCardCtrl::Instance().FetchRedeemHistory();
    if (!OpenPrefab(ZqPrefabPathConst::PpCardRedeemPrefab)) GiveStageInputBack();
}

void ZqUIToolCtrl::OpenPpCardRewardPage(const std::string& placement, float customReward) {
    auto* page = Open<GiftCardRewardPrefab>(ZqPrefabPathConst::GiftCardRewardPrefab);
    if (!page) return;
    // The fields can be set after the page is made because its start hook runs a frame later. A
    // page that failed to open has already returned, so it sends no statistic.
    page->OutputPlacement = placement;
    page->CustomReward = customReward;
    ChannelMgr::Instance().SendStatisticEventWithParam("pp_card_reward_dialog", placement);
}

void ZqUIToolCtrl::ShowTestBanner() {
    // Removes an earlier banner first, so that repeated calls do not pile banners up.
    HideTestBanner();
    OpenPrefab(ZqPrefabPathConst::TestBannerAdPrefab);
}

void ZqUIToolCtrl::HideTestBanner() {
    if (!zqCanvas) return;
    for (SceneObject* page : zqCanvas->Children()) {
        if (page->Name() == kTestBannerName) page->Destroy();
    }
}

void ZqUIToolCtrl::ShowTestInterstitial(Action closeCallback) {
    OpenPrefab(ZqPrefabPathConst::TestInterstitialAdPrefab, std::move(closeCallback));
}

}  // namespace tarvexo
