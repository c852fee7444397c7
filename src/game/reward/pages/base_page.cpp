/*
 * Gives pages their common start and end, and dialogs and full-screen pages their frame. A
 * starting page announces itself and pushes its banner wish on a stack shared by all pages; its
 * destruction announces the end, runs the close action and pops an entry. Dialogs add a backdrop
 * and a pop-up animation on top of that, full-screen pages a toolbar whose back button destroys
 * them. Subclasses that override the start or the end must keep push and pop in balance.
 */
#include "game/reward/pages/base_page.h"

#include <utility>

#include "framework/platform/channel/channel.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/reward/pages/back_toolbar.h"
#include "game/reward/pages/zq_prefab_path_const.h"
#include "runtime/engine/resources/resources.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/engine/tween/tween.h"

namespace tarvexo {
namespace {

// The content grows from 0.1 to 1.2 in 0.3 seconds and settles at 1 in another 0.1.
constexpr float kPopStartScale = 0.1f;
constexpr float kPopPeakScale = 1.2f;
constexpr float kPopGrowSeconds = 0.3f;
constexpr float kPopSettleSeconds = 0.1f;

// The new object becomes the first child, which puts it behind the page's own content. Null when
// the template cannot be loaded.
SceneObject* AddBehindContent(SceneObject& page, const char* path) {
    const TemplatePtr asset = Resources::Load<Template>(path);
    if (!asset) return nullptr;
    SceneObject& object = asset->Instantiate(&page);
    object.MoveToFirst();
    return &object;
}

}  // namespace

void BasePage::Describe(FieldList& fields) {
    fields.Add("isShowBannerAd", &BasePage::isShowBannerAd);
}

void BasePage::OnStart() {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_ShowOneZqPage);
    PushBannerAdStatusPage();
}

void BasePage::OnDestroyed() {
    StopListening();
    // At shutdown only the listeners are dropped; messages, close action and banner need services
    // that are gone.
    if (isQuitting_) return;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_closeOneZqPage);
    RunCloseAction();
    PopBannerAdStatusPage();
}

void BasePage::RunCloseAction() {
    // The field is emptied before the action runs, so a nested call finds nothing to repeat. Pages
    // without an action rely on an empty Action being callable.
    if (!isQuitting_) std::exchange(pageCloseAction, {})();
}

void BasePage::PushBannerAdStatusPage() {
    // Copies the flag, so a page must set isShowBannerAd before its start; later changes do not
    // reach the stack.
    bottomBannerAdShowStatuses.push_back(isShowBannerAd);
    RefreshBannerAdStatus();
}

void BasePage::PopBannerAdStatusPage() {
    if (!bottomBannerAdShowStatuses.empty()) bottomBannerAdShowStatuses.pop_back();
    RefreshBannerAdStatus();
}

void BasePage::RefreshBannerAdStatus() {
    // With the entries true, false the banner is hidden. After a pop the top is true and nothing
    // is done. An empty stack hides it as well.
    if (!bottomBannerAdShowStatuses.empty() && bottomBannerAdShowStatuses.back()) return;
    // There is no channel while the application restarts.
    if (Channel::Shared()) ChannelMgr::Instance().HideZQBanner();
}

void BaseDialog::Describe(FieldList& fields) {
    BasePage::Describe(fields);
    fields.Add("closeBtn", &BaseDialog::closeBtn)
        .Add("aniTransform", &BaseDialog::aniTransform)
        .Operation("Close", &BaseDialog::OnCloseBtnClick);
}

void BaseDialog::OnCreated() {
    CloseOn(closeBtn);
    // Replaces the template's value. A dialog that wants no banner clears it again before
    // StartDialog.
    isShowBannerAd = true;
    // A dialog may be drawn once before it starts, and must not flash up at full size.
    if (Object().ChildCount() == 1) Object().Child(0).SetLocalScale(Vec3(kPopStartScale));
}

void BaseDialog::StartDialog() {
    BasePage::OnStart();
    ShowBg();
}

// The handler is virtual, so a subclass's override runs for each button wired here.
void BaseDialog::CloseOn(const Handle<CanvasButton>& button) {
    OnClick(button, {this, &BaseDialog::OnCloseBtnClick});
}

void BaseDialog::ShowBg() {
    // Counted before the backdrop is added, which would be a second child. With more children, the
    // template's aniTransform is animated, if it has one.
    if (Object().ChildCount() == 1) {
        aniTransform = Object().Child(0);
        aniTransform->SetLocalScale(Vec3(kPopStartScale));
    }
    AddBehindContent(Object(), ZqPrefabPathConst::BaseDialog);
    PlayOpenAni();
}

void BaseDialog::PlayOpenAni() {
    if (!aniTransform) return;
    Tween::Sequence(*aniTransform)
        .SetUnscaled()
        .Append(Tween::Scale(*aniTransform, Vec3(kPopPeakScale), kPopGrowSeconds))
        .Append(Tween::Scale(*aniTransform, Vec3(1), kPopSettleSeconds));
}

void BaseDialog::OnCloseBtnClick() {
    Object().Destroy();
}

void OkDialog::Describe(FieldList& fields) {
    BaseDialog::Describe(fields);
    fields.Add("okBtn", &OkDialog::okBtn);
}

void OkDialog::OnStart() {
    StartDialog();
    CloseOn(okBtn);
}

// Call this before the setters below: without a toolbar they do nothing, and the values are not
// kept for later.
void BasePrefab::ShowToolbar() {
    const SceneObject* toolbar = AddBehindContent(Object(), ZqPrefabPathConst::BasePrefab);
    _backToolbar = toolbar ? toolbar->GetComponentInChildren<BackToolbar>() : nullptr;
    if (_backToolbar) _backToolbar->backAction = {this, &BasePrefab::Finish};
}

void BasePrefab::SetTitle(std::string_view title) {
    if (_backToolbar) _backToolbar->SetTitle(title);
}

void BasePrefab::SetCoins(int coins) {
    if (_backToolbar) _backToolbar->SetCoins(coins);
}

void BasePrefab::SetPpCardValues(float values) {
    if (_backToolbar) _backToolbar->SetPpCardValues(values);
}

void BasePrefab::Finish() {
    Object().Destroy();
}

TARVEXO_COMPONENT(BaseDialog);

}  // namespace tarvexo
