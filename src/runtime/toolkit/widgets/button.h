// A panel that shrinks while it is pressed and sounds when it is clicked. A toggle flips, and a button that selects
// a page selects it, before any click handler runs. Title() and Icon() are Panel's.
#pragma once

#include <string>

#include "runtime/toolkit/widgets/panel.h"

namespace tarvexo {

class Button : public Panel {
public:
    // Shown through the button's own controller "button", pages up and down, if it has one.
    bool Selected() const { return selected_; }
    void SetSelected(bool selected);
    void SetPressScale(float scale) { pressScale_ = scale; }

    void SetAttribute(std::string_view name, std::string_view value) override;

protected:
    bool CatchesTouches() const override { return true; }
    void OnPressChanged(bool pressed) override { pressed_ = pressed; }
    void OnClicked() override;
    float PressedScale() const override { return pressed_ ? pressScale_ : 1; }

private:
    friend class WidgetBuilder;

    // It is selected exactly while the controller is on that page.
    void SelectsPage(PageController& controller, int page);

    std::string sound_;
    Handle<PageController> selects_;
    int selectsPage_ = 0;
    float pressScale_ = 0.95f;
    bool pressed_ = false;
    bool toggle_ = false;
    bool selected_ = false;
};

}  // namespace tarvexo
