/*
 * Offsets the object every frame from a remembered start position, and puts it back through Settle
 * whether the routine finishes or is cut short by deactivation.
 */
#include "framework/platform/graphics/shake_position.h"

#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/time.h"

namespace tarvexo {

void ShakePosition::Shake() {
    if (!isInShake && shakeData) StartRoutine(OnShake());
}

Routine ShakePosition::OnShake() {
    isInShake = true;
    startPosition_ = Object().LocalPosition();
    const Vec3 worldDirection(Affine::Rotation(Object().Angles().z).ApplyToVector(Vec2(direction)), direction.z);
    // With a duration of 0.5 and frames of 0.2 seconds, the curve is read at 0.4, 0.8 and 1.2, so
    // its input can pass 1.
    for (float elapsed = 0; elapsed <= duration;) {
        elapsed += Time::Delta();
        const float reach = shakeData->shakeCurve.Evaluate(duration > 0 ? elapsed / duration : 1);
        Object().SetLocalPosition(startPosition_ + worldDirection * (reach * magnitude));
        co_await Wait::EndOfFrame();
    }
    Settle();
}

void ShakePosition::OnDisabled() {
    StopAllRoutines();
    // Without a running shake startPosition_ is stale or zero, and settling would move the object
    // there.
    if (isInShake) Settle();
}

void ShakePosition::Settle() {
    isInShake = false;
    Object().SetLocalPosition(startPosition_);
}

}  // namespace tarvexo
