// Moves its object along a direction by a curve, then puts it back.
#pragma once

#include <memory>

#include "framework/core/util/shake_position_data.h"
#include "runtime/engine/math.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

class ShakePosition final : public Component {
public:
    // Does nothing during a shake or without a curve.
    void Shake();
    bool IsInShake() const { return isInShake; }

    // Deactivation ends the routine, so the shake is ended here.
    void OnDisabled() override;

    std::shared_ptr<const ShakePositionData> shakeData;
    Vec3 direction{1, 0, 0};  // in the object's own axes
    float duration = 0.5f;
    float magnitude = 0.5f;

private:
    Routine OnShake();
    void Settle();

    bool isInShake = false;
    Vec3 startPosition_{0};
};

}  // namespace tarvexo
