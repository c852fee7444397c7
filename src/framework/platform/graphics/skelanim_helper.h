// Shortcuts for playing skeletal animations. An operation that takes an object does nothing when it has no skeleton.
#pragma once

#include <memory>
#include <string_view>

#include "runtime/engine/visual/skeleton.h"

namespace tarvexo {

// Groups static functions and has no state of its own, so the effect of a call lives on the
// skeleton or object passed in. Operations on a Skeleton need an existing component; the
// SceneObject overloads are for callers that do not know whether there is one.
struct SkelanimHelper {
    using Listener = Skeleton::Listener;

    // "Idle", endlessly.
    static void PlayDefaultAnim(Skeleton& skeleton);
    static void PlayDefaultAnim(SceneObject& object);
    static void PlayAnim(Skeleton& skeleton, std::string_view name, int count = 1) { skeleton.Play(name, count); }
    static void LoopPlayAnim(Skeleton& skeleton, std::string_view name) { skeleton.Play(name, Skeleton::kEndless); }
    // Differs from PlayAnim in blending the animation in over a fixed 0.1 seconds, which the
    // caller cannot change.
    static void FadeInPlayAnim(Skeleton& skeleton, std::string_view name, int count = 1);
    static void LoopFadeInPlayAnim(Skeleton& skeleton, std::string_view name);
    // ContinuePlayAnim can start the animation again afterwards, but needs a new count.
    static void StopAnim(Skeleton& skeleton) { skeleton.Stop(); }
    // The last animation again.
    static void ContinuePlayAnim(Skeleton& skeleton, int count) { skeleton.Play({}, count); }

    // Null, or false, for an animation that is not on the skeleton now.
    static std::shared_ptr<const SkeletonState> GetAnimState(const Skeleton& skeleton, std::string_view name);
    static bool IsPlayingAnim(const Skeleton& skeleton, std::string_view name);
    // Not the opposite of IsPlayingAnim: both are false for an absent animation.
    static bool IsCompletedPlayingAnim(const Skeleton& skeleton, std::string_view name);

    static float GetAnimTimeScale(const Skeleton& skeleton) { return skeleton.timeScale; }
    // Sets the skeleton's single time scale, not a value for one named animation.
    static void SetAnimTimeScale(Skeleton& skeleton, float scale) { skeleton.timeScale = scale; }
    static bool GetFlipX(const Skeleton& skeleton) { return skeleton.flipX; }
    // Sets the state instead of toggling it, so passing true twice leaves the skeleton flipped.
    static void SetFlipX(Skeleton& skeleton, bool flip) { skeleton.flipX = flip; }
    static int GetSortingOrder(const Skeleton& skeleton) { return skeleton.sortingOrder; }
    // Gives 0 for an object without a skeleton, which looks the same as a real order of 0.
    static int GetSortingOrder(const SceneObject& object);
    static void SetSortingOrder(Skeleton& skeleton, int order) { skeleton.sortingOrder = order; }
    static void SetSortingOrder(SceneObject& object, int order);

    // Destroys the skeleton together with its object.
    static void DeleteAnim(Skeleton& skeleton);
    // An object without a skeleton is left alive, so this cannot serve as a general way to destroy
    // objects.
    static void DeleteAnim(SceneObject& object);
    // Converts at 30 frames per second and takes no account of a skeleton's time scale.
    static float GetTimeByFrame(int frame);

    // Keep the listener that is passed here, because the matching Remove operation has to be given
    // it again.
    static void AddStartEvent(Skeleton& skeleton, const Listener& listener);
    static void AddLoopCompleteEvent(Skeleton& skeleton, const Listener& listener);
    static void AddCompleteEvent(Skeleton& skeleton, const Listener& listener);
    static void AddFrameEvent(Skeleton& skeleton, const Listener& listener);
    static void AddSoundEvent(Skeleton& skeleton, const Listener& listener);
    static void RemoveStartEvent(Skeleton& skeleton, const Listener& listener);
    static void RemoveLoopCompleteEvent(Skeleton& skeleton, const Listener& listener);
    static void RemoveCompleteEvent(Skeleton& skeleton, const Listener& listener);
    static void RemoveFrameEvent(Skeleton& skeleton, const Listener& listener);
    static void RemoveSoundEvent(Skeleton& skeleton, const Listener& listener);
};

}  // namespace tarvexo
