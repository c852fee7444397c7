// Fades an object with all beneath it, and can take them out of reach.
#pragma once

#include "runtime/engine/canvas/canvas_rect.h"

namespace tarvexo {

class CanvasGroup : public CanvasWidget {
public:
    static void Describe(FieldList& fields);

    void Bequeath(Inheritance& inheritance) const override;

    float alpha = 1;
    bool interactable = true;  // when false, presses stop here and do nothing
    bool blocks = true;        // when false, presses pass through
};

}  // namespace tarvexo
