/*
 * Adds a click sound, toggling and page selection to a panel. With a page to select, a click only
 * moves the controller, and the controller's change handler then updates the selected state.
 */
#include "runtime/toolkit/widgets/button.h"

#include "runtime/toolkit/attribute_values.h"
#include "runtime/toolkit/stage.h"

namespace tarvexo {

void Button::SetSelected(bool selected) {
    selected_ = selected;
    if (const auto look = GetController("button")) look->SetSelectedPage(selected ? "down" : "up");
}

void Button::SetAttribute(std::string_view name, std::string_view value) {
    if (name == "sound") {
        sound_ = value;
    } else if (name == "toggle") {
        toggle_ = ui_values::Flag(value);
    } else if (name == "selected") {
        SetSelected(ui_values::Flag(value));
    } else {
        Panel::SetAttribute(name, value);
    }
}

void Button::OnClicked() {
    Stage::Instance().PlaySound(sound_);
    // Comes before the toggle, so clicking a selected tab again does not unselect it.
    if (selects_) {
        selects_->SetSelectedIndex(selectsPage_);
    } else if (toggle_) {
        SetSelected(!selected_);
    }
}

void Button::SelectsPage(PageController& controller, int page) {
    selects_ = controller;
    selectsPage_ = page;
    const Action follow(this, [this] { SetSelected(selects_->SelectedIndex() == selectsPage_); });
    controller.OnChanged(follow);
    // Takes over the controller's current page, before any change is reported.
    follow();
}

}  // namespace tarvexo
