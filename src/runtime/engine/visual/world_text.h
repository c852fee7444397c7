// Text on a scene object.
#pragma once

#include <string>
#include <utility>

#include "runtime/engine/draw/text_layout.h"
#include "runtime/engine/visual/visual.h"

namespace tarvexo {

// What world and canvas texts have in common. Markup is on, and a text shrinks rather than leave its box.
class TextVisual : public Visual {
public:
    static void Describe(FieldList& fields);

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    void Paint(Painter& painter) const override;
    std::string VisibleText() const override;

    TextStyle style{.align = TextAlign::Center, .valign = TextVAlign::Middle, .shrink = true, .markup = true};

private:
    std::string text_;
};

class WorldText : public TextVisual {
public:
    static void Describe(FieldList& fields);

    Rect Area() const override { return Rect::Around({0, 0}, box); }

    // In design pixels, centred on the object.
    Vec2 box{680, 200};
};

}  // namespace tarvexo
