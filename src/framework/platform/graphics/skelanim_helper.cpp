/*
 * Passes playing, state queries, drawing order and event listeners straight to the skeleton it is
 * given, and keeps nothing between calls. The overloads that take a SceneObject look up its
 * Skeleton component first. Looping is a play count of Skeleton::kEndless, and the listener
 * operations differ only in the SkeletonEventType that they name.
 */
#include "framework/platform/graphics/skelanim_helper.h"

#include "runtime/engine/scene/scene_object.h"

namespace tarvexo {
namespace {

// Used by counted and endless fades alike, since LoopFadeInPlayAnim goes through FadeInPlayAnim.
constexpr float kFadeSeconds = 0.1f;
// A fixed rate for converting frames to seconds; it is not read from any skeleton.
constexpr float kFramesPerSecond = 30;

}  // namespace

void SkelanimHelper::PlayDefaultAnim(Skeleton& skeleton) {
    // The skeleton needs an animation of exactly this name to have a default.
    LoopPlayAnim(skeleton, "Idle");
}

void SkelanimHelper::PlayDefaultAnim(SceneObject& object) {
    if (auto* skeleton = object.GetComponent<Skeleton>()) PlayDefaultAnim(*skeleton);
}

void SkelanimHelper::FadeInPlayAnim(Skeleton& skeleton, std::string_view name, int count) {
    skeleton.FadeIn(name, kFadeSeconds, count);
}

void SkelanimHelper::LoopFadeInPlayAnim(Skeleton& skeleton, std::string_view name) {
    FadeInPlayAnim(skeleton, name, Skeleton::kEndless);
}

std::shared_ptr<const SkeletonState> SkelanimHelper::GetAnimState(const Skeleton& skeleton, std::string_view name) {
    return skeleton.State(name);
}

bool SkelanimHelper::IsPlayingAnim(const Skeleton& skeleton, std::string_view name) {
    const auto state = skeleton.State(name);
    // The state is null when the animation is not on the skeleton, so it is tested before it is
    // asked.
    return state && state->IsPlaying();
}

bool SkelanimHelper::IsCompletedPlayingAnim(const Skeleton& skeleton, std::string_view name) {
    const auto state = skeleton.State(name);
    // An animation that has already left the skeleton also gives false, so a caller that waits for
    // true has to ask while the state is still there.
    return state && state->IsCompleted();
}

int SkelanimHelper::GetSortingOrder(const SceneObject& object) {
    const auto* skeleton = object.GetComponent<Skeleton>();
    return skeleton != nullptr ? skeleton->sortingOrder : 0;
}

void SkelanimHelper::SetSortingOrder(SceneObject& object, int order) {
    if (auto* skeleton = object.GetComponent<Skeleton>()) skeleton->sortingOrder = order;
}

void SkelanimHelper::DeleteAnim(Skeleton& skeleton) {
    // The skeleton is only a component of the object, so the object's other components go with it.
    skeleton.Object().Destroy();
}

void SkelanimHelper::DeleteAnim(SceneObject& object) {
    if (auto* skeleton = object.GetComponent<Skeleton>()) DeleteAnim(*skeleton);
}

float SkelanimHelper::GetTimeByFrame(int frame) {
    // Frame 45 gives 1.5 seconds and frame 0 gives 0; a negative frame gives a negative time.
    return static_cast<float>(frame) / kFramesPerSecond;
}

void SkelanimHelper::AddStartEvent(Skeleton& skeleton, const Listener& listener) {
    skeleton.AddListener(SkeletonEventType::kStart, listener);
}

// Listens to kLoopComplete, which is a separate event type from the kComplete of AddCompleteEvent.
void SkelanimHelper::AddLoopCompleteEvent(Skeleton& skeleton, const Listener& listener) {
    skeleton.AddListener(SkeletonEventType::kLoopComplete, listener);
}

void SkelanimHelper::AddCompleteEvent(Skeleton& skeleton, const Listener& listener) {
    skeleton.AddListener(SkeletonEventType::kComplete, listener);
}

void SkelanimHelper::AddFrameEvent(Skeleton& skeleton, const Listener& listener) {
    skeleton.AddListener(SkeletonEventType::kFrame, listener);
}

void SkelanimHelper::AddSoundEvent(Skeleton& skeleton, const Listener& listener) {
    skeleton.AddListener(SkeletonEventType::kSound, listener);
}

// Names the same event type as AddStartEvent; a listener added for several types needs the
// matching removal for each.
void SkelanimHelper::RemoveStartEvent(Skeleton& skeleton, const Listener& listener) {
    skeleton.RemoveListener(SkeletonEventType::kStart, listener);
}

void SkelanimHelper::RemoveLoopCompleteEvent(Skeleton& skeleton, const Listener& listener) {
    skeleton.RemoveListener(SkeletonEventType::kLoopComplete, listener);
}

void SkelanimHelper::RemoveCompleteEvent(Skeleton& skeleton, const Listener& listener) {
    skeleton.RemoveListener(SkeletonEventType::kComplete, listener);
}

void SkelanimHelper::RemoveFrameEvent(Skeleton& skeleton, const Listener& listener) {
    skeleton.RemoveListener(SkeletonEventType::kFrame, listener);
}

void SkelanimHelper::RemoveSoundEvent(Skeleton& skeleton, const Listener& listener) {
    skeleton.RemoveListener(SkeletonEventType::kSound, listener);
}

}  // namespace tarvexo
