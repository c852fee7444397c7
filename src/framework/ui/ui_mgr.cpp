/*
 * Drives a screen through its life: OpenUI adds the package, builds the component into a layer
 * window, runs the opening hooks and announces the screen; CloseUI runs the close hook, shrinks an
 * animated screen and ends in DestroyUI. Two flags carry the state: isOpen_ falls as soon as
 * closing begins, while isClose turns true again only once the widgets are gone. Hooks may close
 * screens from inside these steps, so OpenUIProcess checks isOpen_ again after them, and the loops
 * that run hooks walk copies of their lists. Init must come before the first OpenUI, because it
 * makes the layer windows.
 */
#include "framework/ui/ui_mgr.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "framework/core/debug/log_util.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/util/screen_const.h"
#include "framework/res/asset_loader.h"
#include "framework/res/res_mgr.h"
#include "framework/ui/camera/camera_mgr.h"
#include "framework/ui/screen/base_ui.h"
#include "runtime/engine/input/event_system.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/log.h"
#include "runtime/engine/resources/resources.h"
#include "runtime/engine/time.h"
#include "runtime/toolkit/font_registry.h"
#include "runtime/toolkit/stage.h"
#include "runtime/toolkit/ui_package.h"
#include "runtime/toolkit/widgets/button.h"
#include "runtime/toolkit/widgets/graph.h"
#include "runtime/toolkit/widgets/window.h"

namespace tarvexo {
namespace {

constexpr float kButtonDownScale = 0.95f;
// At this scale the 5000-unit mask below still spans 5000 * 0.3 = 1500 units.
constexpr Vec2 kSmallScale{0.3f, 0.3f};
// Centred on its screen, this still covers the display while the screen is at its smallest.
constexpr Vec2 kMaskSize{5000, 5000};
constexpr const char* kMaskName = "UIMask";
constexpr const char* kFontFolder = "DynamicFont/";
// A press that began this soon before a screen opened was aimed at what lay beneath: nobody sees a screen so fast.
constexpr double kUnseenSeconds = 0.2;

void NotificationEvent(MsgId id, BaseUI& ui) {
    AppDispatcher::Instance().Dispatch(id, Handle<BaseUI>(ui));
}

// Walks the whole tree but stops at a button, so anything nested inside one keeps its own press
// scale.
void SetButtonDownEffect(const Panel& panel) {
    for (const Handle<Widget>& child : panel.Children()) {
        if (const Handle<Button> button = child.As<Button>()) {
            button->SetPressScale(kButtonDownScale);
        } else if (const Handle<Panel> inner = child.As<Panel>()) {
            SetButtonDownEffect(*inner);
        }
    }
}

// A second press on a closing screen could claim its reward twice. The mask goes on swallowing touches.
void StopTakingClicks(const BaseUI& ui) {
    ui.baseUI->ClearOnClick();
    for (const Handle<Widget>& child : ui.baseUI->Children()) {
        if (child != ui.uiMask) child->SetTouchable(false);
    }
}

// The child indices from the stage's root down to the widget, which order widgets as they are drawn.
std::vector<int> DrawingOrder(Handle<Widget> widget) {
    // A screen that is child 2 of the layer at index 1 gives {1, 2}, which sorts before {2, 0}. An
    // empty handle gives an empty list, which sorts first.
    std::vector<int> order;
    for (; widget && widget->Parent(); widget = widget->Parent()) {
        order.insert(order.begin(), widget->Parent()->GetChildIndex(*widget));
    }
    return order;
}

// Matches by address, not by name. The erased entry may be the last owner of the screen, so a
// caller that goes on using ui must hold another reference.
bool Remove(std::vector<std::shared_ptr<BaseUI>>& screens, const BaseUI& ui) {
    const auto found = std::ranges::find(screens, &ui, &std::shared_ptr<BaseUI>::get);
    if (found == screens.end()) return false;
    screens.erase(found);
    return true;
}

void SendScreenMessage(MsgId id) {
    if (id != 0) UICtrlDispatcher::Instance().Dispatch(id);
}

}  // namespace

UIMgr::UIMgr() = default;

UIMgr::~UIMgr() = default;

void UIMgr::RegisterCommonPackage(const std::string& packageName) {
    const std::string path = UIInfoConst::PackageFolder + packageName;
    // A package registered twice is kept once, at its first position.
    if (std::ranges::count(commonPackagePaths, path) == 0) commonPackagePaths.push_back(path);
}

void UIMgr::RegisterFont(const std::string& defaultFontName, const std::vector<std::string>& otherFontNames) {
    FontRegistry::SetEnhancedTextOutline(true);
    FontRegistry::SetDefaultFontName(defaultFontName);
    // Register ignores a missing font. The loader would log one, so it is asked only for fonts that exist.
    FontRegistry::Register(defaultFontName, Resources::Load<FontAsset>(kFontFolder + defaultFontName));
    for (const std::string& name : otherFontNames) {
        const std::string path = kFontFolder + name;
        if (Resources::Load<FontAsset>(path)) FontRegistry::Register(name, ResMgr::Loader().SyncLoadFont(path));
    }
}

std::shared_ptr<const FontAsset> UIMgr::FindFont(const std::string& name) const {
    return FontRegistry::Find(name);
}

void UIMgr::Init() {
    LogUtil::Log("[UIMgr]InitUIMgr");
    // The object must exist before InitPlixSettings, which hangs the stage beneath it.
    uiGo_ = AppObjConst::UIGo = SceneObject::Make(AppObjConst::UIGoName);
    uiGo_->SetLayer(LayerMaskConst::UI);
    uiGo_->KeepAcrossScenes();
    uiGo_->SetPosition(CameraConst::UICameraPos);

    InitPlixSettings();
    InitPlixLayers();
    InitPlixCommonPackage();
}

void UIMgr::InitPlixCommonPackage() {
    for (const std::string& path : commonPackagePaths) UiPackage::Add(path);
}

void UIMgr::InitPlixSettings() {
    Stage::Instance().Object()->SetParent(uiGo_.Get(), false);
}

void UIMgr::InitPlixLayers() {
    for (const char* name : UILayerConst::AllUILayer) {
        auto window = std::make_unique<Window>();
        window->SetName(name);
        // The size before the push is the next free index, so Bottom gets 0 and System gets 7.
        // LayerWindow relies on the same match between index and enum value.
        window->SetSortingOrder(static_cast<int>(uiLayerWindowDict.size()));
        uiLayerWindowDict.push_back(Window::Show(std::move(window)));
    }
}

void UIMgr::DisposeBefore() {
    DisposeAllUI();
}

void UIMgr::OnDestroyed() {
    // Screens that are open or still shrinking are marked closed and expired directly; this loop
    // runs no Process_ hook and sends no notification.
    for (Screens* screens : {&existDynamicUIs, &closingUIs_}) {
        for (const std::shared_ptr<BaseUI>& ui : *screens) {
            ui->isOpen_ = false;
            ui->isClose = true;
            ui->Expire();
        }
    }
    for (const Handle<Window>& window : uiLayerWindowDict) {
        if (window) window->Dispose();
    }
    if (uiGo_) uiGo_->Destroy();
}

Window& UIMgr::LayerWindow(UILayerType layer) const {
    // None is -1 and wraps to a huge index, so the one bounds check catches it. Before Init the
    // list is empty and every layer throws.
    const auto index = static_cast<size_t>(layer);
    if (index >= uiLayerWindowDict.size()) throw std::logic_error(Format("There is no UI layer {0}", layer));
    return *uiLayerWindowDict[index];
}

void UIMgr::OpenUI(BaseUI& ui, const Payload& args) {
    // isClose stays false until DestroyUI, so opening a screen again during its close animation
    // does nothing.
    if (!ui.isClose || !ui.IsAlive()) return;
    // An opening hook may close the screen and drop its other owners, while the steps below still
    // use ui.
    KeepUntilEndOfFrame(ui.shared_from_this());
    LoadUI(ui);
    ui.isClose = false;
    if (CreateUI(ui)) OpenUIProcess(ui, args);
}

void UIMgr::LoadUI(const BaseUI& ui) {
    UiPackage::Add(ui.GetUIPackagePath());
}

bool UIMgr::CreateUI(BaseUI& ui) {
    const UIInfo& info = ui.uiInfo;
    if (ui.uiName.empty()) {
        LogUtil::LogErrorFormat("[UIMgr]Create {0} {1}/{2} UI Name Is Null", TypeName(typeid(ui)), info.packageName,
                                info.assetName);
        return false;
    }

    // Looked up before the component is built, so a bad layer throws with nothing made yet.
    Window& layer = LayerWindow(info.layerType);
    std::unique_ptr<Panel> root = UiPackage::CreateObject(info.packageName, info.assetName);
    root->SetName(ui.uiName);
    root->SetSize(Stage::Instance().Root().Size());
    SetButtonDownEffect(*root);
    if (info.isNeedUIMask) {
        // Child index 0 puts the mask beneath the screen's own content. It can be placed only
        // after the root has its size: a 1000 x 600 root puts it at (500, 300).
        ui.uiMask = root->AddChildAt(CreateUIMask(info.uiMaskCustomColor), 0);
        ui.uiMask->SetPosition(root->Size() * VectorConst::HalfV2);
        // This flag counts only together with isNeedUIMask, since without a mask there is nothing
        // to click.
        if (info.isNeedUIMaskCloseUIEvent) ui.uiMask->OnClick({&ui, &BaseUI::CtrlCloseUI});
    }

    ui.baseUI = layer.AddChild(std::move(root));
    ui.baseGObj = ui.baseUI;
    // Needs ui.baseUI, so it has to follow AddChild.
    LetUnseenPressesThrough(ui);
    if (info.gComType == UIGComType::Window) ui.baseWindow = ui.baseUI.As<Window>();
    return true;
}

void UIMgr::OpenUIProcess(BaseUI& ui, const Payload& args) {
    // Listed and marked open before the first hook, so that a hook can already find the screen by
    // name, or close it through CloseUI, which ignores a screen that is not open.
    existDynamicUIs.push_back(ui.shared_from_this());
    ui.isOpen_ = true;

    // Each of these steps may close the screen.
    ui.Process_Bind();
    if (ui.isOpen_) ui.Process_OpenBefore(args);
    if (ui.isOpen_) ui.Process_Open(args);
    // CloseUI has already begun or finished the clean-up, so a screen closed by a hook gets no
    // record on the back stack and no open notification.
    if (!ui.isOpen_) return;
    AddNormalBaseUI(ui);
    NotificationEvent(AppMsg::UIEvent_UIOpen, ui);
    // A listener of the notification may have closed it too. Going on would tick a closed screen
    // and take a raycast hold.
    if (!ui.isOpen_) return;

    ui.hasOpened_ = true;
    if (ui.uiInfo.isTickUpdate) tickUpdateUIs.push_back(ui.shared_from_this());
    if (ui.uiInfo.isClosetWorldRaycast) {
        // Remembers that this screen took a hold, so DestroyUI gives back exactly one, and none
        // for a screen that was closed before reaching this line.
        ui.holdsWorldRaycast_ = true;
        SetWorldRaycasterEnabled(false);
    }
    if (ui.uiInfo.isNeedUIAnimation) OpenUIAnim(ui);
}

std::unique_ptr<Graph> UIMgr::CreateUIMask(const Color& color) {
    // Masks are built only when the pool is empty; ReleaseUIMaskToPool fills it as screens are
    // destroyed.
    if (uiMaskPool.empty()) {
        auto mask = std::make_unique<Graph>();
        mask->SetName(kMaskName);
        mask->SetPivot(VectorConst::HalfV2, true);
        mask->DrawRect(kMaskSize, 0, Color::Black(), color);
        return mask;
    }
    return GetUIMaskFormPool(color);
}

std::unique_ptr<Graph> UIMgr::GetUIMaskFormPool(const Color& color) {
    // The pool must not be empty here, which CreateUIMask checks.
    std::unique_ptr<Graph> mask = std::move(uiMaskPool.front());
    uiMaskPool.pop_front();
    // The alpha multiplies the fill's own, so a reused mask is lighter than a new one.
    mask->SetColor(color);
    // With the default colour this gives 0.75 * 0.75 = 0.5625.
    mask->SetAlpha(color.a);
    mask->SetVisible(true);
    mask->SetTouchable(true);
    return mask;
}

void UIMgr::ReleaseUIMaskToPool(BaseUI& ui) {
    // Taking the handle out of the screen first makes a second call harmless.
    const Handle<Graph> mask = std::exchange(ui.uiMask, nullptr);
    if (!mask || !mask->Parent()) return;
    // The handler points at the old screen and must not follow the mask to the next one.
    mask->ClearOnClick();
    Tween::KillAllOf(*mask);
    // RemoveChild returns the ownership as a plain widget. The cast holds because uiMask is only
    // ever set from a Graph.
    uiMaskPool.emplace_back(static_cast<Graph*>(mask->Parent()->RemoveChild(*mask).release()));
}

void UIMgr::OpenUIAnim(BaseUI& ui) {
    // The pivot makes the screen grow from its centre rather than from a corner.
    ui.baseUI->SetPivot(VectorConst::HalfV2);
    ui.baseUI->SetScale(kSmallScale);
    ui.baseUI->TweenScale({1, 1}, kAnimationSeconds)
        .SetEase(Ease::OutBack)
        .OnComplete({&ui, &BaseUI::Process_OpenUIAnimEnd});
}

void UIMgr::CloseUI(BaseUI& ui) {
    if (!ui.isOpen_) return;
    // Cleared first, so a close hook that calls CloseUI again returns at once.
    ui.isOpen_ = false;
    // Added before the other lists let go, since this may become the only reference. It keeps the
    // screen alive through the animation even when its controller has dropped it.
    closingUIs_.push_back(ui.shared_from_this());
    Remove(existDynamicUIs, ui);
    RemoveNormalBaseUI(ui);
    Remove(tickUpdateUIs, ui);

    // Whatever a hook throws, the screen and its mask must leave, or they would block the game for good.
    RunGuarded([&ui] { ui.Process_Close(); });
    // Without a widget there is nothing to animate, so the screen is destroyed at once.
    if (ui.uiInfo.isNeedUIAnimation && ui.baseUI) {
        CloseUIAnim(ui);
    } else {
        DestroyUI(ui);
    }
}

void UIMgr::CloseUIAnim(BaseUI& ui) {
    StopTakingClicks(ui);
    // Closed by one of its own opening hooks or by a listener, the screen was never properly shown
    // and should not flash up just to shrink.
    if (!ui.hasOpened_) ui.baseUI->SetVisible(false);
    // An open animation that is still running must not report its end to a closed screen.
    Tween::KillAllOf(*ui.baseUI);
    // The callback holds a bare reference to ui, which stays valid because closingUIs_ owns the
    // screen until DestroyUI.
    ui.baseUI->TweenScale(kSmallScale, kAnimationSeconds)
        .SetEase(Ease::InBack)
        .OnComplete({this, [this, &ui] {
                         ui.baseUI->SetVisible(false);
                         // Guarded so that a throwing hook cannot keep DestroyUI from running.
                         RunGuarded([&ui] { ui.Process_CloseUIAnimEnd(); });
                         DestroyUI(ui);
                     }});
}

void UIMgr::DestroyUI(BaseUI& ui) {
    // The next line may drop the last owner, and everything after it still uses ui.
    KeepUntilEndOfFrame(ui.shared_from_this());
    Remove(closingUIs_, ui);
    // Has to come before DisposeUI, or the mask would be disposed along with its parent instead of
    // being pooled.
    ReleaseUIMaskToPool(ui);
    if (std::exchange(ui.holdsWorldRaycast_, false)) SetWorldRaycasterEnabled(true);
    DisposeUI(ui);
    ui.baseUI.Reset();
    ui.baseWindow.Reset();
    ui.baseGObj.Reset();
    ui.isClose = true;

    RunGuarded([&ui] { ui.Process_Destroy(); });
    NotificationEvent(AppMsg::UIEvent_UIClose, ui);
    // Expires last, because the notification above hands its listeners a handle to the screen.
    ui.Expire();
}

void UIMgr::DisposeUI(BaseUI& ui) {
    if (ui.baseUI) ui.baseUI->Dispose();
}

void UIMgr::SetDisplay(BaseUI& ui, bool display) {
    ui.baseUI->SetVisible(display);
}

void UIMgr::DisplayUI(BaseUI& ui, const Payload& args) {
    if (!ui.isOpen_) return;
    SetDisplay(ui, true);
    ui.Process_Display(args);
    NotificationEvent(AppMsg::UIEvent_UIDisplay, ui);
}

void UIMgr::HideUI(BaseUI& ui) {
    if (!ui.isOpen_) return;
    SetDisplay(ui, false);
    ui.Process_Hide();
    NotificationEvent(AppMsg::UIEvent_UIHide, ui);
}

void UIMgr::CloseEach(bool (*selects)(const BaseUI&)) {
    // A copy, because a close hook may close further screens.
    const Screens open = existDynamicUIs;
    for (const std::shared_ptr<BaseUI>& ui : std::views::reverse(open)) {
        if (selects(*ui)) CloseUI(*ui);
    }
}

void UIMgr::CloseAllUI() {
    CloseEach([](const BaseUI&) { return true; });
}

void UIMgr::SwitchSceneCloseAllUI() {
    CloseEach([](const BaseUI& ui) { return ui.uiInfo.isSwitchSceneCloseUI; });
}

void UIMgr::DisposeAllUI() {
    CloseAllUI();
    UiPackage::RemoveAll();
}

void UIMgr::OnFrame() {
    const Screens ticking = tickUpdateUIs;
    for (const std::shared_ptr<BaseUI>& ui : std::views::reverse(ticking)) {
        // An earlier Update in this pass may have closed the screen. Clearing isTickUpdate pauses
        // an open screen, but setting it after opening has no effect, as only OpenUIProcess fills
        // the list.
        if (ui->isOpen_ && ui->uiInfo.isTickUpdate) ui->Update();
    }
    EndUnseenPresses();
    DisposeOrphanedObjects();
}

// Without this, the release of a tap that began on a button would land on a screen that opened before the finger
// was lifted, and the tap would reach neither.
void UIMgr::LetUnseenPressesThrough(const BaseUI& ui) {
    std::vector<int> pointers;
    const double now = Time::PreciseUnscaledNow();
    for (const Input::Touch& touch : Input::Touches()) {
        // A press 0.15 s old is let through, while one held for 0.5 s is not.
        if (now - touch.since <= kUnseenSeconds) pointers.push_back(touch.id);
    }
    if (pointers.empty()) return;
    // Switches off the whole root, mask included, until EndUnseenPresses restores it.
    ui.baseUI->SetTouchable(false);
    unseenBy_.push_back({ui.baseUI, std::move(pointers)});
}

void UIMgr::EndUnseenPresses() {
    const std::vector<Input::Touch> touches = Input::Touches();
    std::erase_if(unseenBy_, [&touches](const UnseenBy& entry) {
        const bool held = std::ranges::any_of(entry.pointers, [&touches](int id) {
            return std::ranges::find(touches, id, &Input::Touch::id) != touches.end();
        });
        // With several recorded pointers, all must be up before the screen takes touches. An entry
        // whose root has gone is simply dropped.
        if (held && entry.root) return false;
        // This does not revive a closing screen, because StopTakingClicks switches off the
        // children and not the root.
        if (entry.root) entry.root->SetTouchable(true);
        return true;
    });
}

BaseUI* UIMgr::GetDynamicUI(std::string_view uiName) const {
    const auto found = std::ranges::find(existDynamicUIs, uiName, &BaseUI::uiName);
    return found == existDynamicUIs.end() ? nullptr : found->get();
}

std::vector<BaseUI*> UIMgr::OpenScreens() const {
    std::vector<BaseUI*> screens;
    for (const std::shared_ptr<BaseUI>& ui : existDynamicUIs) screens.push_back(ui.get());
    std::ranges::stable_sort(screens, {}, [](const BaseUI* ui) { return DrawingOrder(ui->baseGObj); });
    return screens;
}

void UIMgr::SetUILayer(BaseUI* ui, UILayerType layer) {
    // uiInfo.layerType stays as declared, so the back stack still goes by the original layer.
    if (ui != nullptr && ui->baseGObj) LayerWindow(layer).AddChild(*ui->baseGObj);
}

void UIMgr::SetUILayerToTop(BaseUI* ui, UILayerType layer) {
    if (ui != nullptr && ui->baseGObj) LayerWindow(layer).AddChildAt(*ui->baseGObj, 0);
}

void UIMgr::SetGObjectLayer(UILayerType layer, const Widgets& objs) {
    for (const Handle<Widget>& object : objs) {
        if (!object || !object->Parent()) continue;
        const Handle<Panel> parent = object->Parent();
        // Read before the move, while the old parent can still convert it. It then serves as a
        // position in the layer, which is right as long as the layer lies unscaled at the root's
        // origin.
        const Vec2 rootPosition = parent->LocalToRoot(object->Position());
        // Only the first lift is recorded, so a widget lifted twice still returns to its original
        // parent.
        if (std::ranges::none_of(tempGObjectParentDict, [&](const auto& origin) { return origin.object == object; })) {
            tempGObjectParentDict.push_back({object, parent, parent->GetChildIndex(*object)});
        }
        LayerWindow(layer).AddChild(*object);
        object->SetPosition(rootPosition);
    }
}

void UIMgr::ResetGObjectLayer(const Widgets& objs) {
    // Drops the records whose parent has gone, so origin->parent can be used below.
    DisposeOrphanedObjects();
    for (const Handle<Widget>& object : objs) {
        const auto origin = std::ranges::find_if(tempGObjectParentDict,
                                                 [&](const UIParentInfo& each) { return each.object == object; });
        if (origin == tempGObjectParentDict.end()) continue;
        // Converts the present position, so a widget that was moved while lifted stays where it is
        // on screen.
        const Vec2 position = origin->parent->RootToLocal(object->Position());
        origin->parent->AddChildAt(*object, origin->index);
        object->SetPosition(position);
        tempGObjectParentDict.erase(origin);
    }
}

void UIMgr::DisposeOrphanedObjects() {
    std::erase_if(tempGObjectParentDict, [](const UIParentInfo& origin) {
        // A lifted widget is no longer its parent's child, so it must be disposed here when that
        // parent goes.
        if (origin.object && !origin.parent) origin.object->Dispose();
        return !origin.object || !origin.parent;
    });
}

void UIMgr::EnableEventSystem(bool enable) {
    EventSystem::SetEnabled(enable);
}

void UIMgr::SetWorldRaycasterEnabled(bool enabled) {
    // Two holds count 2; one release leaves 1 and the world stays off, and the second reaches 0
    // and turns it on. Calls must pair up, since a surplus true would cancel the next false.
    closeWorldRaycastRefCount += enabled ? -1 : 1;
    // At shutdown the camera manager may have gone first.
    if (CameraMgr::HasInstance()) CameraMgr::Instance().SetWorldRaycasterEnabled(closeWorldRaycastRefCount <= 0);
}

void UIMgr::OpenBeforeNormalUI() {
    const BaseUI* before = GetBeforeBaseUI();
    if (before == nullptr) return;
    // Copied first, since closing the current screen may change the records that before points
    // into.
    const MsgId openMsg = before->uiInfo.openMsg;
    // Closing comes first: records [A, B] become [A] once B is closed, and reopening A then
    // matches the top and adds no second record.
    CloseNowNormalUI();
    SendScreenMessage(openMsg);
}

void UIMgr::CloseNowNormalUI() {
    if (const BaseUI* now = GetNowBaseUI()) SendScreenMessage(now->uiInfo.closeMsg);
}

BaseUI* UIMgr::GetNowBaseUI() const {
    return normalUIRecord.empty() ? nullptr : normalUIRecord.back().get();
}

BaseUI* UIMgr::GetBeforeBaseUI() const {
    return normalUIRecord.size() < 2 ? nullptr : normalUIRecord[normalUIRecord.size() - 2].get();
}

bool UIMgr::IsTopRecordOf(const BaseUI& ui) const {
    const BaseUI* top = GetNowBaseUI();
    // Compares package and component rather than address, so a new view of the same screen counts
    // as already recorded.
    return top != nullptr && top->uiInfo.packageName == ui.uiInfo.packageName &&
           top->uiInfo.assetName == ui.uiInfo.assetName;
}

bool UIMgr::AddNormalBaseUI(BaseUI& ui) {
    if (ui.uiInfo.layerType != UILayerType::Normal || IsTopRecordOf(ui)) return false;
    // Shared ownership keeps uiInfo readable after the screen is destroyed, so OpenBeforeNormalUI
    // can still send its openMsg.
    normalUIRecord.push_back(ui.shared_from_this());
    return true;
}

bool UIMgr::RemoveNormalBaseUI(BaseUI& ui) {
    if (ui.uiInfo.layerType != UILayerType::Normal || !IsTopRecordOf(ui)) return false;
    Remove(normalUIRecord, ui);
    return true;
}

}  // namespace tarvexo
