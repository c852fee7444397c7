// Text with colour and size markup. Without a stated size the label follows its text; text that is too large for
// the label wraps and then shrinks, so it is never cut off.
#pragma once

#include <string>

#include "runtime/engine/draw/text_layout.h"
#include "runtime/toolkit/widgets/widget.h"

namespace tarvexo {

class Label : public Widget {
public:
    Label();

    virtual const std::string& Text() const { return text_; }
    virtual void SetText(std::string text);
    // What the player reads: no markup, and bullets for a password.
    virtual std::string ShownText() const;

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    void SetColor(Color color) { style_.color = color; }
    void SetFontSize(float size);
    // A name in the font registry; empty, as it starts, for the registry's default font.
    const std::string& FontName() const { return fontName_; }
    void SetFontName(std::string name);

    void SetAttribute(std::string_view name, std::string_view value) override;

protected:
    Vec2 Measure(Vec2 room) override;
    bool IsEmpty() const override { return Text().empty(); }
    void PaintContent(Painter& painter) const override;
    Rect TextBox() const;
    // The style as drawn: in the family of the registered font, and without an outline while outlines are off.
    TextStyle DrawnStyle() const;

private:
    std::string text_;
    std::string fontName_;
    TextStyle style_;
    Padding padding_;
};

}  // namespace tarvexo
