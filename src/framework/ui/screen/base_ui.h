// The view half of a screen; most screens derive from it through ScreenView. UIMgr calls the hooks in this order:
//
//     made      SetUIInfo, OnInit
//     opening   OnBind, OnOpenBefore, AddListener, OnOpen, [OnOpenUIAnimEnd]
//     open      [Update], [OnHide, OnDisplay]
//     closing   RemoveListener, OnClose, [OnCloseUIAnimEnd], OnDestroy
//
// A view may close itself from any hook or handler; the opening hooks still to come are then skipped. What it Listens
// to is dropped when it closes. After OnDestroy its handles are empty and its delegates do nothing, so work that must
// outlast the screen belongs to the controller. A view is opened once.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/core/event/dispatchers.h"
#include "framework/core/event/subscriber.h"
#include "framework/ui/screen/ui_info.h"
#include "runtime/engine/lifetime/payload.h"
#include "runtime/engine/lifetime/tracked.h"

namespace tarvexo {

class BaseUICtrl;
class DynamicAssetLoader;
class Graph;
class Panel;
class Widget;
class Window;

class BaseUI : public Tracked, public Subscriber, public std::enable_shared_from_this<BaseUI> {
public:
    // The only way to make a view. UIMgr shares it while it is on screen, so the caller may drop it at any time.
    template <class View, class... Args>
    static std::shared_ptr<View> Make(BaseUICtrl* ctrl, Args&&... args) {
        auto view = std::make_shared<View>(std::forward<Args>(args)...);
        static_cast<BaseUI&>(*view).Process_Init(ctrl);
        return view;
    }

    explicit BaseUI(UIInfo info = {});
    ~BaseUI() override;

    void Open(const Payload& args = {});
    // Closes the view itself, past the controller's CloseUI.
    void Close();
    // Asks the controller to close it, as its close id would. Does nothing once the view is closing.
    void CtrlCloseUI();
    void Display(const Payload& args = {});
    void Hide();

    // From Open until Close; `isClose` stays false for the length of the close animation too.
    bool IsOpen() const { return isOpen_; }
    std::string GetUIPackagePath() const;
    // The screen's own loader; what it loaded is released with the screen.
    DynamicAssetLoader& loader();

    std::string uiName;
    UIInfo uiInfo;
    bool isClose = true;

    // One root, from OnBind until just before OnDestroy.
    Handle<Widget> baseGObj;
    Handle<Panel> baseUI;
    Handle<Window> baseWindow;
    Handle<Graph> uiMask;

protected:
    virtual void Update() {}
    virtual void SetUIInfo(UIInfo& /*info*/) {}
    virtual void OnInit() {}
    virtual void OnBind() {}
    virtual void OnOpenBefore(const Payload& /*args*/) {}
    virtual void OnOpen(const Payload& /*args*/) {}
    virtual void OnOpenUIAnimEnd() {}
    virtual void OnClose() {}
    virtual void OnCloseUIAnimEnd() {}
    virtual void OnDestroy() {}
    virtual void OnHide() {}
    virtual void OnDisplay(const Payload& /*args*/) {}
    virtual void AddListener() {}
    // Only for listeners that were not added through Listen.
    virtual void RemoveListener() {}

    // For a typed base: before SetUIInfo, and before OnBind.
    virtual void Declare() {}
    virtual void BindRoot() {}

    // Still there for the screens that close in the frame in which the application disposes it. Throws after that.
    BaseUICtrl& baseUICtrl() const;

    ModelDispatcher* modelDispatcher = &ModelDispatcher::Instance();
    CtrlDispatcher* ctrlDispatcher = &CtrlDispatcher::Instance();
    UICtrlDispatcher* uiCtrlDispatcher = &UICtrlDispatcher::Instance();

private:
    friend class UIMgr;

    void Process_Init(BaseUICtrl* ctrl);
    void Process_Bind();
    void Process_OpenBefore(const Payload& args) { OnOpenBefore(args); }
    void Process_Open(const Payload& args);
    void Process_OpenUIAnimEnd() { OnOpenUIAnimEnd(); }
    void Process_Display(const Payload& args) { OnDisplay(args); }
    void Process_Hide() { OnHide(); }
    void Process_Close();
    void Process_CloseUIAnimEnd() { OnCloseUIAnimEnd(); }
    void Process_Destroy();

    std::weak_ptr<BaseUICtrl*> ctrl_;
    std::unique_ptr<DynamicAssetLoader> m_loader;
    bool isOpen_ = false;
    bool hasOpened_ = false;  // its opening ran to the end
    bool holdsWorldRaycast_ = false;
};

}  // namespace tarvexo
