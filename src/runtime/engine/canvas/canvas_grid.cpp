/*
 * Walks the children in tree order and writes a CanvasRect placement for each, then sets the
 * grid's own height from the deepest cell. Inactive and doomed children take no cell, so those
 * after them close up.
 */
#include "runtime/engine/canvas/canvas_grid.h"

#include <algorithm>

#include "runtime/engine/templates/fields.h"

namespace tarvexo {
namespace {

constexpr float kDefaultRowHeight = 96;

}  // namespace

void CanvasGrid::Describe(FieldList& fields) {
    CanvasWidget::Describe(fields);
    fields.Add("columns", &CanvasGrid::columns)
        .Add("cell", &CanvasGrid::cell)
        .Add("spacing", &CanvasGrid::spacing)
        .Add("padding", &CanvasGrid::padding)
        .Add("fitHeight", &CanvasGrid::fitHeight);
}

void CanvasGrid::Arrange() {
    const int perRow = std::max(columns, 1);
    const float total = Area().width;
    const float gaps = spacing.x * static_cast<float>(perRow - 1);
    // Three columns in a width of 600 with spacing 12 get (600 - 24) / 3 = 192 each.
    const float width = cell.x > 0 ? cell.x : (total - 2 * padding.x - gaps) / static_cast<float>(perRow);
    // Fixed cells may leave room at the sides, and the block is then centred: three of 100 in that
    // width start at (600 - 24 - 300) / 2 = 138.
    const float left = std::max(padding.x, (total - gaps - width * static_cast<float>(perRow)) / 2);

    int placed = 0;
    float top = padding.y;
    float bottom = padding.y;
    for (SceneObject* child : Object().Children()) {
        if (!child->IsActive() || child->IsDoomed()) continue;
        const int column = placed % perRow;
        // Cells in a row may differ in height, so the next row starts below the deepest so far.
        if (column == 0 && placed > 0) top = bottom + spacing.y;
        CanvasRect& rect = child->GetOrAddComponent<CanvasRect>();
        const float ownHeight = rect.Placement().height > 0 ? rect.Placement().height : kDefaultRowHeight;
        const float height = cell.y > 0 ? cell.y : ownHeight;
        rect.SetPlacement({left + static_cast<float>(column) * (width + spacing.x), top, width, height},
                          CanvasRect::Anchor::TopLeft);
        bottom = std::max(bottom, top + height);
        ++placed;
    }
    // A height of zero would mean the parent's.
    if (fitHeight) Object().GetOrAddComponent<CanvasRect>().SetHeight(std::max(bottom + padding.y, 1.0f));
}

TARVEXO_COMPONENT(CanvasGrid);

}  // namespace tarvexo
