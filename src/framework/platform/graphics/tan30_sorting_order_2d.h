// Knows where the floor line of a sprite that stands on a floor lies, for a tool that wants to draw it.
#pragma once

#include <utility>

#include "runtime/engine/math.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

class Tan30SortingOrder2D final : public Component {
public:
    static void Describe(FieldList& fields);

    // Measures the object's sprite.
    void OnStart() override;
    // Its two ends in world space, as wide as the sprite.
    std::pair<Vec2, Vec2> FloorLine() const;

    float m_floorHeight = 0;  // above the sprite's lower edge

private:
    float m_spriteHalfWidth = 0;
    float m_spriteHalfHeight = 0;
};

}  // namespace tarvexo
