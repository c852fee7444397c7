// Plays the animations of a skeleton from assets/skeletons/ (see docs/drawing.md), in scaled time. Several can play at
// once: they blend by weight, and a higher layer covers a lower one on the bones that it moves.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/visual/visual.h"

namespace tarvexo {

struct SkeletonData;
struct SkeletonClip;
struct BonePose;

namespace SkeletonEventType {
inline constexpr std::string_view kStart = "start";
inline constexpr std::string_view kLoopComplete = "loopComplete";
inline constexpr std::string_view kComplete = "complete";
inline constexpr std::string_view kFrame = "frameEvent";
inline constexpr std::string_view kSound = "soundEvent";
}  // namespace SkeletonEventType

struct SkeletonEvent {
    std::string_view type;
    std::string animation;
    std::string name;  // of a frame or sound event
};

// One playing of an animation. It stays readable after the skeleton has let go of it.
class SkeletonState {
public:
    const std::string& Name() const { return name_; }
    bool IsPlaying() const { return !stopped_ && !completed_; }
    bool IsCompleted() const { return completed_; }
    int CompletedPlays() const { return plays_; }
    // Seconds into the current play.
    float CurrentTime() const { return time_; }

private:
    friend class Skeleton;

    std::string name_;
    std::string group_;
    const SkeletonClip* clip_ = nullptr;
    int layer_ = 0;
    int playCount_ = 1;
    int plays_ = 0;
    float time_ = 0;
    float weight_ = 1;
    float fadeRate_ = 0;  // weight a second
    bool started_ = false;
    bool stopped_ = false;
    bool completed_ = false;
};

class Skeleton : public Visual {
public:
    using Listener = Delegate<void(const SkeletonEvent&)>;
    static constexpr int kDefaultCount = -1;  // as the animation itself says
    static constexpr int kEndless = 0;

    static void Describe(FieldList& fields);

    // A path under assets/skeletons/ without extension. Throws TemplateError with the file and line.
    void SetSource(std::string path);
    std::string Source() const { return source_; }

    int AnimationCount() const;
    std::vector<std::string> AnimationNames() const;
    bool HasAnimation(std::string_view name) const;

    // In place of all others. An empty name means the last one played, or else the first; if that one was stopped
    // midway and no count is given, it goes on from there. An unknown name changes nothing and gives null.
    std::shared_ptr<const SkeletonState> Play(std::string_view name = {}, int playCount = kDefaultCount);
    // Fades out the others of the same layer and group meanwhile.
    std::shared_ptr<const SkeletonState> FadeIn(std::string_view name, float seconds, int playCount = kDefaultCount,
                                                int layer = 0, std::string_view group = {});
    // Holds the pose. An empty name stops all.
    void Stop(std::string_view name = {});
    // Drops all animations and shows the rest pose.
    void Rest();
    // Null unless that animation is on the skeleton now, playing or not.
    std::shared_ptr<const SkeletonState> State(std::string_view name) const;
    bool IsPlaying() const;
    const std::string& LastAnimationName() const { return lastName_; }

    // `type` is one of SkeletonEventType. Listeners run after the frame's poses are set, and may play or stop.
    void AddListener(std::string_view type, Listener listener);
    void RemoveListener(std::string_view type, const Listener& listener);

    // From a bone's space to the painted space, in the current pose. Throws for an unknown bone.
    Affine BoneTransform(std::string_view bone) const;

    void OnEnabled() override;
    void OnFrame() override;
    void Paint(Painter& painter) const override;

    float timeScale = 1;
    bool flipX = false;
    // Played from its start whenever the skeleton becomes enabled.
    std::string autoPlay;

private:
    void Advance(SkeletonState& state, float seconds, std::vector<SkeletonEvent>& events) const;
    std::vector<BonePose> Pose() const;
    std::vector<Affine> Transforms(const std::vector<BonePose>& pose) const;
    Event<const SkeletonEvent&>& EventOf(std::string_view type);

    std::string source_;
    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<SkeletonState>> states_;  // lowest layer first
    std::string lastName_;
    Event<const SkeletonEvent&> events_[5];
};

}  // namespace tarvexo
