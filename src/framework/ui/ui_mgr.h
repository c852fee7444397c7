// Opens and closes every screen on one of eight layers, with its mask, its scale animation and its notifications
// (AppMsg::UIEvent_*, whose payload is a Handle<BaseUI>). Opening is synchronous; only the animations take frames.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/app/singleton_mono.h"
#include "framework/core/event/msg_id.h"
#include "framework/ui/ui_layer.h"
#include "runtime/engine/lifetime/payload.h"
#include "runtime/engine/math.h"
#include "runtime/engine/resources/asset.h"

namespace tarvexo {

class BaseUI;
class Graph;
class Panel;
class Widget;
class Window;

class UIMgr final : public BaseMonoMgr<UIMgr> {
public:
    using Widgets = std::vector<Handle<Widget>>;

    static constexpr float kAnimationSeconds = 0.3f;
    static constexpr bool IsSyncLoadMode = true;

    UIMgr();
    ~UIMgr() override;

    // Both before Init, which loads the packages.
    void RegisterCommonPackage(const std::string& packageName);
    // Hands the fonts to the toolkit's registry and makes the first its default; a missing font is skipped.
    void RegisterFont(const std::string& defaultFontName, const std::vector<std::string>& otherFontNames = {});
    // The font registered under that name, or null.
    std::shared_ptr<const FontAsset> FindFont(const std::string& name) const;

    void Init() override;
    void DisposeBefore() override;

    // Throws when the screen's package or component cannot be made, or its layer is None.
    void OpenUI(BaseUI& ui, const Payload& args = {});
    // Does nothing for a screen that is not open. An animated one takes no more clicks and is destroyed 0.3 s later.
    void CloseUI(BaseUI& ui);
    // A hidden screen stays open: it ticks and keeps the world raycaster off.
    void DisplayUI(BaseUI& ui, const Payload& args = {});
    void HideUI(BaseUI& ui);

    // Newest first.
    void CloseAllUI();
    void SwitchSceneCloseAllUI();
    // Also removes every package.
    void DisposeAllUI();

    // The first open screen of that name, or null.
    BaseUI* GetDynamicUI(std::string_view uiName) const;
    bool IsExistUI(std::string_view uiName) const { return GetDynamicUI(uiName) != nullptr; }
    int GetExistDynamicUICount() const { return static_cast<int>(existDynamicUIs.size()); }
    // The open screens, hidden ones too, in drawing order: bottom first.
    std::vector<BaseUI*> OpenScreens() const;

    Window& LayerWindow(UILayerType layer) const;
    // Moves a screen above the others of a layer. A null screen is ignored.
    void SetUILayer(BaseUI* ui, UILayerType layer);
    // Moves it to child index 0, which is BENEATH the others of that layer.
    void SetUILayerToTop(BaseUI* ui, UILayerType layer);
    // Lifts widgets into a layer, keeping their place on screen. One whose parent goes meanwhile goes with it.
    void SetGObjectLayer(UILayerType layer, const Widgets& objs);
    // Puts them back where they were first lifted from; any other is skipped.
    void ResetGObjectLayer(const Widgets& objs);

    void EnableEventSystem(bool enable);
    // A counted hold: each false needs a true before the world takes pointers again.
    void SetWorldRaycasterEnabled(bool enabled);

    // The back stack of the Normal layer. A screen closed out of turn leaves its record behind.
    void OpenBeforeNormalUI();
    void CloseNowNormalUI();
    BaseUI* GetNowBaseUI() const;
    BaseUI* GetBeforeBaseUI() const;
    bool AddNormalBaseUI(BaseUI& ui);
    bool RemoveNormalBaseUI(BaseUI& ui);

    void OnFrame() override;
    void OnDestroyed() override;

private:
    using Screens = std::vector<std::shared_ptr<BaseUI>>;

    struct UIParentInfo {
        Handle<Widget> object;
        Handle<Panel> parent;
        int index = 0;
    };

    void InitPlixSettings();
    void InitPlixLayers();
    void InitPlixCommonPackage();

    // Adds the screen's package unless it is there already.
    void LoadUI(const BaseUI& ui);
    bool CreateUI(BaseUI& ui);
    void OpenUIProcess(BaseUI& ui, const Payload& args);
    std::unique_ptr<Graph> CreateUIMask(const Color& color);
    std::unique_ptr<Graph> GetUIMaskFormPool(const Color& color);
    void ReleaseUIMaskToPool(BaseUI& ui);
    void OpenUIAnim(BaseUI& ui);
    void CloseUIAnim(BaseUI& ui);
    void DestroyUI(BaseUI& ui);
    void DisposeUI(BaseUI& ui);
    void SetDisplay(BaseUI& ui, bool display);
    void CloseEach(bool (*selects)(const BaseUI&));
    void DisposeOrphanedObjects();
    bool IsTopRecordOf(const BaseUI& ui) const;
    void LetUnseenPressesThrough(const BaseUI& ui);
    void EndUnseenPresses();

    Handle<SceneObject> uiGo_;
    std::vector<std::string> commonPackagePaths;
    std::vector<Handle<Window>> uiLayerWindowDict;
    std::deque<std::unique_ptr<Graph>> uiMaskPool;
    std::vector<UIParentInfo> tempGObjectParentDict;
    Screens existDynamicUIs;
    Screens tickUpdateUIs;
    Screens closingUIs_;
    Screens normalUIRecord;
    int closeWorldRaycastRefCount = 0;

    // A screen that opened just after a press began, and the pointers that it lets through until they are up.
    struct UnseenBy {
        Handle<Panel> root;
        std::vector<int> pointers;
    };
    std::vector<UnseenBy> unseenBy_;
};

}  // namespace tarvexo
