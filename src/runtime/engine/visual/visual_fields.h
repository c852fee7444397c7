// Lets templates set the drawing code's own types. Like templates/fields.h, for .cpp files only.
#pragma once

#include <string>
#include <string_view>

#include "runtime/engine/draw/painter.h"
#include "runtime/engine/templates/fields.h"

namespace tarvexo {

void ParseValue(std::string_view text, Graphic& value);
void ParseValue(std::string_view text, Insets& value);  // left top right bottom
void ParseValue(std::string_view text, TextAlign& value);
void ParseValue(std::string_view text, TextVAlign& value);

// A field that is a member of one of the component's members.
template <class C, class Whole, class T>
void AddPartField(FieldList& fields, std::string name, Whole C::*whole, T Whole::*part) {
    // Two member pointers lead to the part: with &TextVisual::style and &TextStyle::size this is
    // the component's style.size. The cast is unchecked, so the field may only be used on a C or a
    // class derived from it.
    const auto of = [whole, part](Component& component) -> T& { return static_cast<C&>(component).*whole.*part; };
    // Both closures hold `of` by value, so they stay valid after this function returns. T picks
    // the ParseValue overload. Copying is plain assignment and needs nothing from the clone map.
    fields.Add({.name = std::move(name),
                .read = [of](Component& component, std::string_view text) { ParseValue(text, of(component)); },
                .copy = [of](Component& from, Component& to, const CloneMap&) { of(to) = of(from); }});
}

// The names carry no prefix, so a component that called this for two styles would add the same
// names twice.
template <class C>
void AddTextStyleFields(FieldList& fields, TextStyle C::*style) {
    AddPartField(fields, "size", style, &TextStyle::size);
    AddPartField(fields, "color", style, &TextStyle::color);
    AddPartField(fields, "outline", style, &TextStyle::outline);
    AddPartField(fields, "outlineColor", style, &TextStyle::outlineColor);
    AddPartField(fields, "align", style, &TextStyle::align);
    AddPartField(fields, "valign", style, &TextStyle::valign);
    AddPartField(fields, "wrap", style, &TextStyle::wrap);
    AddPartField(fields, "shrink", style, &TextStyle::shrink);
    AddPartField(fields, "markup", style, &TextStyle::markup);
    AddPartField(fields, "lineSpacing", style, &TextStyle::lineSpacing);
}

}  // namespace tarvexo
