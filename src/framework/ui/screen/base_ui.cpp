/*
 * Forwards a view's open, close, show and hide requests to UIMgr, and wraps the hooks UIMgr calls
 * back with the listener and loader work each stage needs.
 */
#include "framework/ui/screen/base_ui.h"

#include "framework/res/dynamic_asset_loader.h"
#include "framework/ui/screen/base_ui_ctrl.h"
#include "framework/ui/ui_mgr.h"

namespace tarvexo {

BaseUI::BaseUI(UIInfo info) : uiInfo(std::move(info)) {}

BaseUI::~BaseUI() = default;

void BaseUI::Open(const Payload& args) {
    UIMgr::Instance().OpenUI(*this, args);
}

void BaseUI::Close() {
    if (isOpen_) UIMgr::Instance().CloseUI(*this);
}

void BaseUI::CtrlCloseUI() {
    if (!isOpen_) return;
    // Without a living controller, the view closes itself directly.
    if (const auto ctrl = ctrl_.lock(); ctrl && (*ctrl)->IsAlive()) {
        (*ctrl)->CloseUI({});
    } else {
        Close();
    }
}

void BaseUI::Display(const Payload& args) {
    UIMgr::Instance().DisplayUI(*this, args);
}

void BaseUI::Hide() {
    UIMgr::Instance().HideUI(*this);
}

std::string BaseUI::GetUIPackagePath() const {
    return UIInfoConst::PackageFolder + uiInfo.packageName;
}

DynamicAssetLoader& BaseUI::loader() {
    if (!m_loader) m_loader = Create<DynamicAssetLoader>();
    return *m_loader;
}

BaseUICtrl& BaseUI::baseUICtrl() const {
    if (const auto ctrl = ctrl_.lock()) return **ctrl;
    throw DeadHandleError();
}

void BaseUI::Process_Init(BaseUICtrl* ctrl) {
    // A view made without a controller keeps ctrl_ empty, and baseUICtrl then throws.
    if (ctrl != nullptr) ctrl_ = ctrl->presence_;
    Declare();
    SetUIInfo(uiInfo);
    OnInit();
}

void BaseUI::Process_Bind() {
    BindRoot();
    OnBind();
}

void BaseUI::Process_Open(const Payload& args) {
    AddListener();
    // AddListener may already have closed the view, so isOpen_ is tested again before OnOpen.
    if (isOpen_) OnOpen(args);
}

void BaseUI::Process_Close() {
    StopListening();
    RemoveListener();
    OnClose();
}

void BaseUI::Process_Destroy() {
    // m_loader is disposed but not reset, so loader() called in OnDestroy returns the disposed
    // one.
    if (m_loader) m_loader->Dispose();
    OnDestroy();
}

}  // namespace tarvexo
