/*
 * Registers the image's fields, the rectangle shorthand among them, and fits the rectangle to its
 * picture on request.
 */
#include "runtime/engine/canvas/canvas_image.h"

#include "runtime/engine/templates/fields.h"

namespace tarvexo {

void CanvasImage::Describe(FieldList& fields) {
    GraphicVisual::Describe(fields);
    RectShorthand::Describe(fields);
    fields.Add("blocks", &CanvasImage::blocks);
}

// SetSize keeps the pivot in place, so the image grows or shrinks about it.
void CanvasImage::SetNativeSize() {
    if (graphic.picture) Object().GetOrAddComponent<CanvasRect>().SetSize(graphic.NativeSize());
}

TARVEXO_COMPONENT(CanvasImage);

}  // namespace tarvexo
