// A horizontal bar that shows a value, and with a knob lets the player set it.
#pragma once

#include "runtime/engine/canvas/canvas_rect.h"
#include "runtime/engine/draw/graphic.h"
#include "runtime/engine/input/pointer_event.h"

namespace tarvexo {

class CanvasSlider : public CanvasWidget, public EventReceiver {
public:
    static void Describe(FieldList& fields);

    float Value() const { return value_; }
    // Clamped to the range. Tells the listeners when it changes.
    void SetValue(float value);

    bool Receives(EventKind kind) const override;
    void Receive(EventKind kind, const PointerEvent& event) override;

    void Paint(Painter& painter) const override;
    bool Covers(Vec2 point) const override { return interactable && Area().Contains(point); }
    bool TakesTaps() const override { return interactable; }

    Event<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    // Otherwise it is a progress bar, without a knob.
    bool interactable = false;
    Graphic track = Shape::Pill();
    Graphic fill = Shape::Parse("bar:sun");
    Graphic knob = Shape::Parse("badge:sun");

private:
    Rect TrackArea() const;

    float value_ = 0;
};

}  // namespace tarvexo
