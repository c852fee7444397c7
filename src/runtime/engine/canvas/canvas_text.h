// Plain or marked-up text in its object's rectangle. It wraps, and shrinks rather than spill over.
#pragma once

#include "runtime/engine/canvas/canvas_rect.h"
#include "runtime/engine/visual/world_text.h"

namespace tarvexo {

class CanvasText : public TextVisual, public RectShorthand {
public:
    static void Describe(FieldList& fields);

    CanvasText() { style.wrap = true; }

    void OnCreated() override { MakeRect(Object()); }
    Rect Area() const override { return CanvasRect::AreaOf(Object()); }
    void OnLateFrame() override;

    // The rectangle's height follows the text, as for a long text in a scroll view.
    bool fitHeight = false;
};

}  // namespace tarvexo
