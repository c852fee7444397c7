/*
 * Turns pointer events into a pressed look and a click, which calls the sound hook and then
 * onClick. Receive keeps pressed_, and Bequeath passes its effect on to what lies beneath.
 */
#include "runtime/engine/canvas/canvas_button.h"

#include "runtime/engine/templates/fields.h"

namespace tarvexo {

void CanvasButton::Describe(FieldList& fields) {
    CanvasWidget::Describe(fields);
    fields.Add("onClick", &CanvasButton::onClick)
        .Add("interactable", &CanvasButton::interactable)
        .Add("greyWhenOff", &CanvasButton::greyWhenOff)
        .Add("pressScale", &CanvasButton::pressScale)
        .Add("sound", &CanvasButton::sound);
}

Delegate<void(const std::string&)>& CanvasButton::SoundHook() {
    static Delegate<void(const std::string&)> hook;
    return hook;
}

bool CanvasButton::Receives(EventKind kind) const {
    return kind == EventKind::PointerDown || kind == EventKind::PointerUp || kind == EventKind::PointerClick;
}

void CanvasButton::Receive(EventKind kind, const PointerEvent& /*event*/) {
    // Any event other than a press clears this, so a release or a click ends the shrinking.
    pressed_ = interactable && kind == EventKind::PointerDown;
    if (!interactable || kind != EventKind::PointerClick) return;
    SoundHook()(sound);
    onClick();
}

void CanvasButton::Bequeath(Inheritance& inheritance) const {
    if (pressed_) inheritance.pressScale = pressScale;
    // Grey is only ever added, so an enabled button under a greyed parent stays grey.
    inheritance.grey |= !interactable && greyWhenOff;
}

TARVEXO_COMPONENT(CanvasButton);

}  // namespace tarvexo
