/*
 * Draws a graphic into the rectangle that a subclass gives as its Area; SpriteRenderer derives
 * that rectangle from its size and pivot, with the object at the origin.
 */
#include "runtime/engine/visual/sprite_renderer.h"

#include <algorithm>

#include "runtime/engine/visual/visual_fields.h"

namespace tarvexo {

void GraphicVisual::Describe(FieldList& fields) {
    Visual::Describe(fields);
    fields.Add("picture", &GraphicVisual::graphic)
        .Add("color", &GraphicVisual::color)
        .Add("flipX", &GraphicVisual::flipX)
        .Add("flipY", &GraphicVisual::flipY)
        .Add("keepAspect", &GraphicVisual::keepAspect)
        .Add("additive", &GraphicVisual::additive)
        .Add("slice", &GraphicVisual::slice)
        .AddEnum("fillMethod", &GraphicVisual::fillMethod, {"none", "horizontal", "vertical", "radial"})
        .Add("fillAmount", &GraphicVisual::fillAmount)
        .Add("fillReverse", &GraphicVisual::fillReverse);
}

void GraphicVisual::SetSprite(const std::shared_ptr<SpriteAsset>& sprite) {
    SetPicture(sprite ? sprite->PictureName() : "");
}

void GraphicVisual::Paint(Painter& painter) const {
    Rect area = Area();
    DrawOptions options{color, flipX, flipY, keepAspect, additive, {fillMethod, fillAmount, fillReverse}, slice};
    // Only a partial fill is shortened, and a long bar no further than its height: 200 by 20
    // filled to 0.05 would be 10 wide and stays at 20.
    if (graphic.shape && fillMethod == FillMethod::Horizontal && fillAmount > 0 && fillAmount < 1) {
        // A bar is shortened rather than cut, so that it keeps its round end.
        const float width = std::max(area.width * fillAmount, std::min(area.width, area.height));
        if (fillReverse) area.x += area.width - width;
        area.width = width;
        // The width now carries the amount, which would otherwise count twice.
        options.fill = {};
    }
    painter.Draw(graphic, area, options);
}

void SpriteRenderer::Describe(FieldList& fields) {
    GraphicVisual::Describe(fields);
    fields.Add("size", &SpriteRenderer::size).Add("pivot", &SpriteRenderer::pivot);
}

Rect SpriteRenderer::Area() const {
    const Vec2 shown = size == Vec2(0) ? graphic.NativeSize() : size;
    // A flip mirrors it about the object.
    const Vec2 origin(flipX ? 1 - pivot.x : pivot.x, flipY ? 1 - pivot.y : pivot.y);
    // With y down, a size of 100 by 40 and a pivot of (0, 1) span x from 0 to 100 and y from -40
    // to 0; flipX moves x to -100 to 0.
    return {-origin.x * shown.x, -origin.y * shown.y, shown.x, shown.y};
}

TARVEXO_COMPONENT(SpriteRenderer);

}  // namespace tarvexo
