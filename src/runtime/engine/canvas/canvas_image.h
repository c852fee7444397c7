// A picture or theme shape that fills its object's rectangle.
#pragma once

#include "runtime/engine/canvas/canvas_rect.h"
#include "runtime/engine/visual/sprite_renderer.h"

namespace tarvexo {

class CanvasImage : public GraphicVisual, public RectShorthand {
public:
    static void Describe(FieldList& fields);

    // Gives the rectangle the picture's own size; nothing for a shape.
    void SetNativeSize();

    void OnCreated() override { MakeRect(Object()); }
    Rect Area() const override { return CanvasRect::AreaOf(Object()); }
    bool Covers(Vec2 point) const override { return blocks && Area().Contains(point); }

    // A press on it goes to a button or scroll view above it in the tree, or nowhere; never to what lies behind it.
    bool blocks = true;
};

}  // namespace tarvexo
