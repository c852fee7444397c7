/*
 * Passes a group's fading and its two input switches on to what inherits from it.
 */
#include "runtime/engine/canvas/canvas_group.h"

#include "runtime/engine/templates/fields.h"

namespace tarvexo {

void CanvasGroup::Describe(FieldList& fields) {
    CanvasWidget::Describe(fields);
    fields.Add("alpha", &CanvasGroup::alpha)
        .Add("interactable", &CanvasGroup::interactable)
        .Add("blocks", &CanvasGroup::blocks);
}

void CanvasGroup::Bequeath(Inheritance& inheritance) const {
    inheritance.alpha *= Clamp01(alpha);
    inheritance.interactable &= interactable;
    inheritance.hittable &= blocks;
}

TARVEXO_COMPONENT(CanvasGroup);

}  // namespace tarvexo
