// Shapes by which a camera's raycasters find objects under a pointer. They follow their object's placement.
#pragma once

#include "runtime/engine/math.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

class BoxCollider2D : public Component {
public:
    static void Describe(FieldList& fields);

    Rect LocalBox() const { return Rect::Around(offset, size); }

    Vec2 size{1.0f};
    Vec2 offset{0.0f};
};

// The world is flat, so only the box's front face counts.
class BoxCollider3D : public Component {
public:
    static void Describe(FieldList& fields);

    Rect LocalBox() const { return Rect::Around(Vec2(center), Vec2(size)); }

    Vec3 size{1.0f};
    Vec3 center{0.0f};
};

}  // namespace tarvexo
