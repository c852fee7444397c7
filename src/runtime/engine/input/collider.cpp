#include "runtime/engine/input/collider.h"

#include "runtime/engine/templates/fields.h"

namespace tarvexo {

TARVEXO_COMPONENT(BoxCollider2D);
TARVEXO_COMPONENT(BoxCollider3D);

void BoxCollider2D::Describe(FieldList& fields) {
    fields.Add("size", &BoxCollider2D::size).Add("offset", &BoxCollider2D::offset);
}

void BoxCollider3D::Describe(FieldList& fields) {
    fields.Add("size", &BoxCollider3D::size).Add("center", &BoxCollider3D::center);
}

}  // namespace tarvexo
