/*
 * Offers three of the base visual's members as template fields; TextVisual::Describe calls it
 * before adding its own.
 */
#include "runtime/engine/visual/visual.h"

#include "runtime/engine/templates/fields.h"

namespace tarvexo {

void Visual::Describe(FieldList& fields) {
    fields.Add("sortingOrder", &Visual::sortingOrder)
        .Add("materialColor", &Visual::materialColor)
        .Add("pixelsPerUnit", &Visual::pixelsPerUnit);
}

}  // namespace tarvexo
