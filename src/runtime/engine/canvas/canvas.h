// Shows its object's subtree over the whole screen, above the toolkit's stage. The object lies at the middle of the
// screen with a unit to the pixel, so world positions under it are screen positions (y up).
#pragma once

#include "runtime/engine/canvas/subtree_view.h"
#include "runtime/engine/overlay.h"
#include "runtime/engine/visual/visual.h"

namespace tarvexo {

class Canvas : public Visual, public Overlay {
public:
    static void Describe(FieldList& fields);

    Canvas() : Overlay(OverlayOrder::kCanvas) {}

    // Among canvases; higher is on top.
    int CanvasOrder() const { return Order() - OverlayOrder::kCanvas; }
    void SetCanvasOrder(int order) { SetOrder(OverlayOrder::kCanvas + order); }

    void OnCreated() override;
    void Bequeath(Inheritance& inheritance) const override { inheritance.inPixels = true; }

    bool IsShown() const override { return IsRunning(); }
    void Draw(Painter& painter) override { View().Draw(painter); }
    // Nothing is hit while a GraphicRaycaster on the same object is disabled.
    bool Hits(Vec2 point) override;
    void OnPointer(const PointerInput& input) override { View().OnPointer(input); }
    void OnPressElsewhere() override { view_.OnPressElsewhere(); }
    void OnWheel(Vec2 point, float notches) override { View().OnWheel(point, notches); }
    bool OnKey(const KeyInput& input) override { return view_.OnKey(input); }
    bool OnText(std::string_view utf8) override { return view_.OnText(utf8); }
    void Inspect(Inspection& inspection) override;

private:
    SubtreeView& View();
    bool TakesInput() const;

    SubtreeView view_;
};

// Marks an object whose children are pages, so that the driver's paths start with their names rather than its own.
class CanvasPages : public Component {};

}  // namespace tarvexo
