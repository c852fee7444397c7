/*
 * Ties a screen's two message ids to OpenUI and CloseUI and builds a fresh view for each opening.
 */
#include "framework/ui/screen/screen_ctrl.h"

#include <utility>

namespace tarvexo {

void BaseScreenCtrl::Assignment() {
    BaseUICtrl::Assignment();
    if (openId_ != kNoMessage) Listen(uiCtrlDispatcher, openId_, {this, &BaseUICtrl::OpenUI});
    if (closeId_ != kNoMessage) Listen(uiCtrlDispatcher, closeId_, {this, &BaseUICtrl::CloseUI});
}

void BaseScreenCtrl::OpenUI(const Payload& args) {
    if (IsOpen()) return;
    view_ = makeView_(this);
    view_->Open(args);
}

void BaseScreenCtrl::CloseUI(const Payload& /*args*/) {
    // view_ is emptied before Close runs, so a close hook that calls back in finds no view here.
    if (const std::shared_ptr<BaseUI> view = std::exchange(view_, nullptr)) view->Close();
}

BaseUI* BaseScreenCtrl::OpenView() const {
    return view_ && view_->IsOpen() ? view_.get() : nullptr;
}

}  // namespace tarvexo
