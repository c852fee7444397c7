// Makes its object's rectangle a button. The object and all beneath it shrink a little while it is pressed.
#pragma once

#include <string>

#include "runtime/engine/canvas/canvas_rect.h"
#include "runtime/engine/input/pointer_event.h"

namespace tarvexo {

class CanvasButton : public CanvasWidget, public EventReceiver {
public:
    static void Describe(FieldList& fields);

    // Called with the button's `sound` at every click, before its listeners.
    static Delegate<void(const std::string&)>& SoundHook();

    bool Receives(EventKind kind) const override;
    void Receive(EventKind kind, const PointerEvent& event) override;

    void Bequeath(Inheritance& inheritance) const override;
    bool Covers(Vec2 point) const override { return Area().Contains(point); }
    bool TakesTaps() const override { return interactable; }
    void OnDisabled() override { pressed_ = false; }

    Event<> onClick;
    // When false it still stops presses, but does nothing.
    bool interactable = true;
    bool greyWhenOff = true;
    float pressScale = 0.95f;
    // Empty for the usual click, "none" for silence.
    std::string sound;

private:
    bool pressed_ = false;
};

}  // namespace tarvexo
