// Arranges its object's active children in rows of so many columns, at the end of every frame. One column is a list.
#pragma once

#include "runtime/engine/canvas/canvas_rect.h"

namespace tarvexo {

class CanvasGrid : public CanvasWidget {
public:
    static void Describe(FieldList& fields);

    // At once, for code that needs the places now.
    void Arrange();
    void OnLateFrame() override { Arrange(); }

    int columns = 1;
    // A width of zero shares out the grid's; a height of zero leaves each child its own.
    Vec2 cell{0, 0};
    Vec2 spacing{12, 12};
    Vec2 padding{0, 0};
    // The object's height follows its rows.
    bool fitHeight = true;
};

}  // namespace tarvexo
