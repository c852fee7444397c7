// A controller that opens a new view on one id of UICtrlDispatcher, closes it on another, and holds at most one:
//
//     class HelpUICtrl final : public ScreenCtrl<HelpUI> {
//     public:
//         HelpUICtrl() : ScreenCtrl(UICtrlMsg::HelpUI_Open, UICtrlMsg::HelpUI_Close) {}
//     };
//
// Override OpenUI or CloseUI to add a rule, and call ScreenCtrl's for the usual work. With the constructor in the .cpp
// the header only needs to declare the view.
#pragma once

#include <memory>

#include "framework/ui/screen/base_ui.h"
#include "framework/ui/screen/base_ui_ctrl.h"

namespace tarvexo {

// All of ScreenCtrl that does not depend on the view's class.
class BaseScreenCtrl : public BaseUICtrl {
public:
    static constexpr MsgId kNoMessage = 0;

    // Does nothing while a view is open.
    void OpenUI(const Payload& args = {}) override;
    // Closes the view and lets go of it, so the next OpenUI need not wait for the close animation.
    void CloseUI(const Payload& args = {}) override;

    // Also while the view is hidden, and already inside its opening hooks.
    bool IsOpen() const { return OpenView() != nullptr; }
    MsgId OpenId() const { return openId_; }
    MsgId CloseId() const { return closeId_; }

protected:
    using ViewFactory = std::shared_ptr<BaseUI> (*)(BaseUICtrl* ctrl);

    BaseScreenCtrl(MsgId openId, MsgId closeId, ViewFactory makeView)
        : openId_(openId), closeId_(closeId), makeView_(makeView) {}

    // Listens to the two ids, which leaves AddListener to the screen.
    void Assignment() override;
    BaseUI* OpenView() const;

private:
    MsgId openId_;
    MsgId closeId_;
    ViewFactory makeView_;
    std::shared_ptr<BaseUI> view_;
};

template <class View>
class ScreenCtrl : public BaseScreenCtrl {
public:
    explicit ScreenCtrl(MsgId openId, MsgId closeId = kNoMessage) : BaseScreenCtrl(openId, closeId, &MakeView) {}

    // Empty unless IsOpen().
    Handle<View> Ui() const { return static_cast<View*>(OpenView()); }

private:
    static std::shared_ptr<BaseUI> MakeView(BaseUICtrl* ctrl) { return BaseUI::Make<View>(ctrl); }
};

}  // namespace tarvexo
