/*
 * Measures the sprite once in OnStart, then derives the floor line from the stored half sizes and
 * the object's current position. The line therefore follows movement but not a later change of
 * scale, rotation or sprite.
 */
#include "framework/platform/graphics/tan30_sorting_order_2d.h"

#include "runtime/engine/templates/fields.h"
#include "runtime/engine/visual/sprite_renderer.h"

namespace tarvexo {

TARVEXO_COMPONENT(Tan30SortingOrder2D);

void Tan30SortingOrder2D::Describe(FieldList& fields) {
    fields.Add("floorHeight", &Tan30SortingOrder2D::m_floorHeight);
}

void Tan30SortingOrder2D::OnStart() {
    const auto& sprite = Object().Require<SpriteRenderer>(".");
    // The fallback also keeps a density of 0 out of the division below.
    const float pixelsPerUnit = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : Visual::kWorldPixelsPerUnit;
    const Rect bounds = Object().WorldTransform().Bounds(Rect::Around({0, 0}, sprite.Area().Size() / pixelsPerUnit));
    m_spriteHalfWidth = bounds.width / 2;
    m_spriteHalfHeight = bounds.height / 2;
}

std::pair<Vec2, Vec2> Tan30SortingOrder2D::FloorLine() const {
    const Vec3 center = Object().Position();
    // With a centre at 5, a half height of 2 and a floor height of 0.5, the line lies at 3.5.
    const float y = center.y - m_spriteHalfHeight + m_floorHeight;
    return {{center.x - m_spriteHalfWidth, y}, {center.x + m_spriteHalfWidth, y}};
}

}  // namespace tarvexo
