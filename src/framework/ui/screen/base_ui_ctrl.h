// The controller half of a screen: a module that lives for the whole run and opens and closes its view.
// Most screens derive from it through ScreenCtrl.
#pragma once

#include <memory>

#include "framework/core/app/base_ctrl.h"
#include "framework/core/event/dispatchers.h"
#include "runtime/engine/lifetime/payload.h"

namespace tarvexo {

class BaseUICtrl : public BaseCtrl {
public:
    BaseUICtrl();
    ~BaseUICtrl() override;

    virtual void OpenUI(const Payload& args = {}) = 0;
    virtual void CloseUI(const Payload& args = {}) = 0;

protected:
    UICtrlDispatcher* uiCtrlDispatcher = &UICtrlDispatcher::Instance();

private:
    friend class BaseUI;

    // Unlike a handle, this lasts until the memory goes, which is after the screens have closed at shutdown.
    std::shared_ptr<BaseUICtrl*> presence_ = std::make_shared<BaseUICtrl*>(this);
};

}  // namespace tarvexo
