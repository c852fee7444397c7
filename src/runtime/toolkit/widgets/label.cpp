/*
 * Draws marked-up text in a padded box and sizes itself by that text. Attributes and setters
 * change the stored style, while measuring and painting both pass it through DrawnStyle and then
 * StyleFor, so that the measured text and the drawn text follow the same font, outline and
 * wrapping rules.
 */
#include "runtime/toolkit/widgets/label.h"

#include <algorithm>

#include "runtime/engine/draw/markup.h"
#include "runtime/engine/draw/painter.h"
#include "runtime/toolkit/attribute_values.h"
#include "runtime/toolkit/font_registry.h"

namespace tarvexo {
namespace {

using namespace ui_values;

const TextStyle kDefaultStyle{
    .align = TextAlign::Center, .valign = TextVAlign::Middle, .wrap = true, .shrink = true, .markup = true};

// Returns false and leaves the style alone for a name it doesn't know, which lets
// Label::SetAttribute pass that name on to Widget.
bool SetStyleAttribute(TextStyle& style, std::string_view name, std::string_view value) {
    if (name == "font") {
        style.size = Number(value, kDefaultStyle.size);
    } else if (name == "color") {
        style.color = ColorOf(value, kDefaultStyle.color);
    } else if (name == "outline") {
        style.outline = Number(value);
    } else if (name == "outlineColor") {
        style.outlineColor = ColorOf(value, kDefaultStyle.outlineColor);
    } else if (name == "align") {
        style.align = value == "left" ? TextAlign::Left : value == "right" ? TextAlign::Right : TextAlign::Center;
    } else if (name == "valign") {
        style.valign = value == "top" ? TextVAlign::Top : value == "bottom" ? TextVAlign::Bottom : TextVAlign::Middle;
    } else if (name == "wrap") {
        style.wrap = Flag(value, true);
    } else if (name == "markup") {
        style.markup = Flag(value, true);
    } else if (name == "lineSpacing") {
        style.lineSpacing = Number(value);
    } else {
        return false;
    }
    return true;
}

// A number or a single word shrinks rather than breaks.
TextStyle StyleFor(const std::string& text, TextStyle style) {
    // Bytes from 0x80 up belong to non-ASCII characters in UTF-8, so text in a script without
    // spaces may still wrap. The parameter is unsigned because a signed char would never reach
    // 0x80.
    const auto mayBreak = [](unsigned char c) { return c == ' ' || c >= 0x80; };
    style.wrap = style.wrap && std::ranges::any_of(text, mayBreak);
    return style;
}

}  // namespace

Label::Label() : style_(kDefaultStyle) {}

void Label::SetText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    Relayout();
}

std::string Label::ShownText() const {
    return style_.markup ? StripMarkup(text_) : text_;
}

void Label::SetStyle(const TextStyle& style) {
    style_ = style;
    Relayout();
}

void Label::SetFontSize(float size) {
    style_.size = size;
    Relayout();
}

void Label::SetFontName(std::string name) {
    if (fontName_ == name) return;
    fontName_ = std::move(name);
    Relayout();
}

// Works on a copy, so style_ keeps its stated outline and shows it again once outlines are
// switched on.
TextStyle Label::DrawnStyle() const {
    TextStyle style = style_;
    style.font = FontRegistry::FamilyFor(fontName_);
    if (!FontRegistry::EnhancedTextOutline()) style.outline = 0;
    return style;
}

void Label::SetAttribute(std::string_view name, std::string_view value) {
    if (name == "text") {
        SetText(std::string(value));
    } else if (name == "pad") {
        padding_ = Padding::Parse(value);
        Relayout();
    } else if (SetStyleAttribute(style_, name, value)) {
        Relayout();
    } else {
        Widget::SetAttribute(name, value);
    }
}

Vec2 Label::Measure(Vec2 room) {
    TextStyle unshrunk = StyleFor(text_, DrawnStyle());
    // Measured at full font size; shrinking is left to the drawing, when the final box is known.
    unshrunk.shrink = false;
    const float width = std::max(1.0f, room.x - padding_.Total().x);
    // The padding is taken off before measuring and added back here: in a room 100 wide with 10 of
    // padding on both sides, the text wraps at 80.
    return glm::min(MeasureText(text_, unshrunk, width) + padding_.Total(), room);
}

Rect Label::TextBox() const {
    // At least 1 by 1, even where the padding is larger than the label.
    const Vec2 size = glm::max(Size() - padding_.Total(), 1.0f);
    return {padding_.before.x, padding_.before.y, size.x, size.y};
}

void Label::PaintContent(Painter& painter) const {
    if (!text_.empty()) painter.DrawText(text_, StyleFor(text_, DrawnStyle()), TextBox());
}

}  // namespace tarvexo
