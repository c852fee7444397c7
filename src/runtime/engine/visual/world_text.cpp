/*
 * Paints a text inside the box that the derived class's Area() gives, and adds text and style
 * fields to those of the base visual.
 */
#include "runtime/engine/visual/world_text.h"

#include "runtime/engine/draw/markup.h"
#include "runtime/engine/visual/visual_fields.h"

namespace tarvexo {

void TextVisual::Describe(FieldList& fields) {
    Visual::Describe(fields);
    fields.Add("text", &TextVisual::text_);
    AddTextStyleFields(fields, &TextVisual::style);
}

void TextVisual::Paint(Painter& painter) const {
    painter.DrawText(text_, style, Area());
}

std::string TextVisual::VisibleText() const {
    // With markup off, tags are ordinary characters and stay in the result.
    return style.markup ? StripMarkup(text_) : text_;
}

void WorldText::Describe(FieldList& fields) {
    TextVisual::Describe(fields);
    fields.Add("box", &WorldText::box);
}

TARVEXO_COMPONENT(WorldText);

}  // namespace tarvexo
