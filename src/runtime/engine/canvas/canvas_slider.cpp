/*
 * Maps a pointer's place along the track to a value, and a value back to the fill and knob. Both
 * ways go through TrackArea, so the knob stays under the pointer. Presses and drags end in
 * SetValue, which limits the value and tells the listeners.
 */
#include "runtime/engine/canvas/canvas_slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/engine/visual/visual_fields.h"

namespace tarvexo {
namespace {

constexpr float kFillInset = 4;
constexpr float kTrackShareBesideKnob = 0.45f;

}  // namespace

void CanvasSlider::Describe(FieldList& fields) {
    CanvasWidget::Describe(fields);
    fields.Add("onValueChanged", &CanvasSlider::onValueChanged)
        .Add("value", &CanvasSlider::value_)
        .Add("min", &CanvasSlider::minValue)
        .Add("max", &CanvasSlider::maxValue)
        .Add("wholeNumbers", &CanvasSlider::wholeNumbers)
        .Add("interactable", &CanvasSlider::interactable)
        .Add("track", &CanvasSlider::track)
        .Add("fill", &CanvasSlider::fill)
        .Add("knob", &CanvasSlider::knob);
}

void CanvasSlider::SetValue(float value) {
    // With min above max this gives minValue, a case std::clamp does not allow.
    value = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
    // The value is stored before the listeners run, so Value() already gives them the new one.
    if (std::exchange(value_, value) != value) onValueChanged(value);
}

bool CanvasSlider::Receives(EventKind kind) const {
    return interactable && (kind == EventKind::PointerDown || kind == EventKind::Drag);
}

void CanvasSlider::Receive(EventKind /*kind*/, const PointerEvent& event) {
    const Rect area = TrackArea();
    // Guards the division by the track's width.
    if (area.IsEmpty()) return;
    SetValue(Lerp(minValue, maxValue, (ToArea(event.currentRaycast.worldPosition).x - area.x) / area.width));
}

Rect CanvasSlider::TrackArea() const {
    const Rect area = Area();
    if (!interactable) return area;
    // Half a knob's width is left free at each end. In an area of 300 by 40 the track is 260 by
    // 18, and the knob, 40 across, touches the area's edge at either limit.
    return Rect::Around(area.Center(), {area.width - area.height, area.height * kTrackShareBesideKnob});
}

void CanvasSlider::Paint(Painter& painter) const {
    const float share = maxValue > minValue ? Clamp01((value_ - minValue) / (maxValue - minValue)) : 0;
    const Rect area = TrackArea();
    painter.Draw(track, area);
    Rect filled = Rect::Around(area.Center(), area.Size() - 2 * kFillInset);
    // Kept at least as wide as it is high, so that low values don't squeeze the shape. A share of
    // zero draws no fill.
    filled.width = std::max(filled.width * share, filled.height);
    if (share > 0) painter.Draw(fill, filled);
    if (!interactable) return;
    painter.Draw(knob, Rect::Around({area.x + area.width * share, area.Center().y}, Vec2(Area().height)));
}

TARVEXO_COMPONENT(CanvasSlider);

}  // namespace tarvexo
