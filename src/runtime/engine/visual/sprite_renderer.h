// Shows a picture or a theme shape at its object.
#pragma once

#include <memory>
#include <string_view>

#include "runtime/engine/draw/painter.h"
#include "runtime/engine/resources/asset.h"
#include "runtime/engine/visual/visual.h"

namespace tarvexo {

// What sprites and canvas images have in common.
class GraphicVisual : public Visual {
public:
    static void Describe(FieldList& fields);

    // A picture's name or a shape's text. Throws DrawError.
    void SetPicture(std::string_view text) { graphic = Graphic::Parse(text); }
    // Null shows nothing.
    void SetSprite(const std::shared_ptr<SpriteAsset>& sprite);
    void SetAlpha(float alpha) { color.a = alpha; }

    void Paint(Painter& painter) const override;

    Graphic graphic;
    Color color;
    bool flipX = false;
    bool flipY = false;
    bool keepAspect = false;
    bool additive = false;
    Insets slice;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool fillReverse = false;
};

class SpriteRenderer : public GraphicVisual {
public:
    static void Describe(FieldList& fields);

    Rect Area() const override;

    // In design pixels; zero is the picture's own size.
    Vec2 size{0, 0};
    // The point that lies on the object, from (0, 0) at the top left to (1, 1).
    Vec2 pivot{0.5f, 0.5f};
};

}  // namespace tarvexo
