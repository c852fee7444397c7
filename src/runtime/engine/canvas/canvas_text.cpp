/*
 * Registers the text's fields and, where asked, fits the rectangle's height to the text wrapped at
 * the present width.
 */
#include "runtime/engine/canvas/canvas_text.h"

#include "runtime/engine/templates/fields.h"

namespace tarvexo {

void CanvasText::Describe(FieldList& fields) {
    TextVisual::Describe(fields);
    RectShorthand::Describe(fields);
    fields.Add("fitHeight", &CanvasText::fitHeight);
}

// Run late, so that text set during the frame is measured in that same frame.
void CanvasText::OnLateFrame() {
    if (fitHeight) Object().GetOrAddComponent<CanvasRect>().SetHeight(MeasureText(Text(), style, Area().width).y);
}

TARVEXO_COMPONENT(CanvasText);

}  // namespace tarvexo
