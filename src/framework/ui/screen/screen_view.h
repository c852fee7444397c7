// A view over one generated component. The package, the component and the screen's name follow from the types, and
// `ui` is bound before OnBind:
//
//     class HelpUI final : public ScreenView<G010_help::com_help, HelpUICtrl> {
//     public:
//         HelpUI() : ScreenView(UIInfo::Dialog()) {}
//
//     private:
//         void OnOpenBefore(const Payload&) override {
//             ui->text_page->SetText(Ctrl().PageText());
//             ui->btn_close->OnClick({this, &HelpUI::CtrlCloseUI});
//         }
//     };
#pragma once

#include <typeinfo>
#include <utility>

#include "framework/ui/screen/base_ui.h"
#include "framework/ui/screen/base_ui_ctrl.h"
#include "runtime/toolkit/ui_package.h"

namespace tarvexo {

template <class Root, class Controller = BaseUICtrl>
class ScreenView : public BaseUI {
public:
    explicit ScreenView(UIInfo info = {}) : BaseUI(std::move(info)) {}

    Handle<Root> ui;

protected:
    Controller& Ctrl() const { return dynamic_cast<Controller&>(baseUICtrl()); }

private:
    void Declare() final {
        UiPackage::RegisterClass<Root>();
        uiInfo.packageName = Root::kPackage;
        uiInfo.assetName = Root::kComponent;
        if (uiName.empty()) uiName = TypeName(typeid(*this));
    }
    void BindRoot() final { ui = baseUI.template As<Root>(); }
};

}  // namespace tarvexo
