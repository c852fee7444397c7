/*
 * Plays a skeleton's clips and paints the blended result. Play and FadeIn put states into states_,
 * which stays sorted by layer, the newest last within its own. OnFrame moves weights and times on,
 * drops what has faded out and only then calls listeners. Painting changes no state: Pose blends
 * the states over the rest pose, Transforms chains the bones, and Paint draws the parts with both.
 */
#include "runtime/engine/visual/skeleton.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/engine/draw/painter.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/engine/time.h"
#include "runtime/engine/visual/skeleton_data.h"

namespace tarvexo {
namespace {

// EventOf uses a position here as an index into events_, so the number of entries must match that
// array.
constexpr std::string_view kEventTypes[] = {SkeletonEventType::kStart, SkeletonEventType::kLoopComplete,
                                            SkeletonEventType::kComplete, SkeletonEventType::kFrame,
                                            SkeletonEventType::kSound};

// The weighted sum of what one layer's animations want of one channel.
struct Blend {
    float sum = 0;
    float weight = 0;
};
using LayerBlends = std::vector<std::array<Blend, BonePose::kChannelCount>>;

void CoverWith(std::vector<BonePose>& pose, LayerBlends& layer) {
    for (size_t bone = 0; bone < pose.size(); ++bone) {
        for (int channel = 0; channel < BonePose::kChannelCount; ++channel) {
            const Blend blend = std::exchange(layer[bone][channel], {});
            float& value = pose[bone].values[channel];
            if (blend.weight > 0) value = Lerp(value, blend.sum / blend.weight, std::min(blend.weight, 1.0f));
        }
    }
}

}  // namespace

void Skeleton::Describe(FieldList& fields) {
    Visual::Describe(fields);
    fields.Add("source", &Skeleton::Source, &Skeleton::SetSource)
        .Add("timeScale", &Skeleton::timeScale)
        .Add("flipX", &Skeleton::flipX)
        .Add("autoPlay", &Skeleton::autoPlay);
}

void Skeleton::SetSource(std::string path) {
    // Loaded before anything changes, so a file that fails to load leaves the present skeleton as
    // it was.
    auto data = path.empty() ? nullptr : SkeletonData::Load(path);
    // The states point into the old data's clips, so they go before it is released.
    Rest();
    lastName_.clear();
    data_ = std::move(data);
    source_ = std::move(path);
}

int Skeleton::AnimationCount() const {
    return data_ ? static_cast<int>(data_->clips.size()) : 0;
}

std::vector<std::string> Skeleton::AnimationNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < AnimationCount(); ++i) names.push_back(data_->clips[i].name);
    return names;
}

bool Skeleton::HasAnimation(std::string_view name) const {
    return data_ && data_->FindClip(name);
}

std::shared_ptr<const SkeletonState> Skeleton::Play(std::string_view name, int playCount) {
    // A copy, because the name passed in may belong to a state that Rest destroys.
    std::string wanted(name);
    if (wanted.empty() && AnimationCount() > 0) wanted = lastName_.empty() ? data_->clips.front().name : lastName_;
    if (!HasAnimation(wanted)) return nullptr;

    // A stopped state goes on with its time, plays and weight. One that is still playing or has
    // completed starts anew below.
    if (name.empty() && playCount == kDefaultCount) {
        for (const auto& state : states_) {
            if (state->name_ != wanted || !state->stopped_ || state->completed_) continue;
            state->stopped_ = false;
            return state;
        }
    }
    Rest();
    return FadeIn(wanted, 0, playCount);
}

std::shared_ptr<const SkeletonState> Skeleton::FadeIn(std::string_view name, float seconds, int playCount, int layer,
                                                      std::string_view group) {
    const SkeletonClip* clip = data_ ? data_->FindClip(name) : nullptr;
    if (!clip) return nullptr;

    const auto state = std::make_shared<SkeletonState>();
    state->name_ = lastName_ = clip->name;
    state->group_ = group;
    state->clip_ = clip;
    state->layer_ = layer;
    state->playCount_ = playCount < 0 ? clip->playCount : playCount;
    // A fade of 0.25 seconds gives a rate of 4 a second and -4 for those it replaces, so one at
    // full weight is gone just as the new one is complete.
    state->weight_ = seconds > 0 ? 0 : 1;
    state->fadeRate_ = seconds > 0 ? 1 / seconds : 0;
    for (const auto& other : states_) {
        if (other->layer_ != layer || other->group_ != state->group_) continue;
        // The negative rate marks a state as leaving. Without a fade its weight is 0 at once, and
        // the next OnFrame that moves time removes it.
        other->fadeRate_ = seconds > 0 ? -state->fadeRate_ : -1;
        if (seconds <= 0) other->weight_ = 0;
    }
    // Goes in before the first state of a higher layer, because Pose needs the states of a layer
    // side by side.
    const auto above = std::ranges::find_if(states_, [layer](const auto& other) { return other->layer_ > layer; });
    states_.insert(above, state);
    return state;
}

void Skeleton::Stop(std::string_view name) {
    // A stopped state stays in the list with its time and weight, which holds the pose; a fade
    // under way still runs.
    for (const auto& state : states_) state->stopped_ |= name.empty() || state->name_ == name;
}

void Skeleton::Rest() {
    // Callers may still hold these states and must see that they no longer play.
    Stop();
    states_.clear();
}

std::shared_ptr<const SkeletonState> Skeleton::State(std::string_view name) const {
    // Searched from the back, so a clip faded into itself on one layer gives the new state.
    const auto found =
        std::find_if(states_.rbegin(), states_.rend(), [name](const auto& state) { return state->name_ == name; });
    return found == states_.rend() ? nullptr : *found;
}

bool Skeleton::IsPlaying() const {
    return std::ranges::any_of(states_, [](const auto& state) { return state->IsPlaying(); });
}

Event<const SkeletonEvent&>& Skeleton::EventOf(std::string_view type) {
    const auto* found = std::ranges::find(kEventTypes, type);
    if (found == std::end(kEventTypes)) throw std::invalid_argument("no skeleton event is named " + std::string(type));
    return events_[found - kEventTypes];
}

void Skeleton::AddListener(std::string_view type, Listener listener) {
    EventOf(type).Add(std::move(listener));
}

void Skeleton::RemoveListener(std::string_view type, const Listener& listener) {
    EventOf(type).Remove(listener);
}

void Skeleton::OnEnabled() {
    if (!autoPlay.empty()) Play(autoPlay);
}

void Skeleton::OnFrame() {
    const float seconds = Time::Delta() * std::max(timeScale, 0.0f);
    if (states_.empty() || seconds <= 0) return;
    // Gathered first, since a listener may play or stop and so change states_ during the loop.
    std::vector<SkeletonEvent> events;
    for (const auto& state : states_) {
        state->weight_ = Clamp01(state->weight_ + state->fadeRate_ * seconds);
        if (state->fadeRate_ < 0 && state->weight_ <= 0) state->stopped_ = true;
        if (state->IsPlaying()) Advance(*state, seconds, events);
    }
    std::erase_if(states_, [](const auto& state) { return state->fadeRate_ < 0 && state->weight_ <= 0; });
    for (const SkeletonEvent& event : events) EventOf(event.type)(event);
}

// Moves one state on, through as many plays as the step spans. In an endless clip of 1 second, a
// step of 1.5 from 0.75 makes end 2.25: two plays finish and the third stands at 0.25.
void Skeleton::Advance(SkeletonState& state, float seconds, std::vector<SkeletonEvent>& events) const {
    const SkeletonClip& clip = *state.clip_;
    // One that is being replaced moves on, but no longer speaks.
    const auto raise = [&](std::string_view type, const std::string& name = {}) {
        if (state.fadeRate_ >= 0) events.push_back({type, clip.name, name});
    };
    if (!std::exchange(state.started_, true)) raise(SkeletonEventType::kStart);

    for (float end = state.time_ + seconds;; end -= clip.seconds) {
        const bool finishes = end >= clip.seconds;
        for (const SkeletonClip::Mark& mark : clip.marks) {
            // A mark exactly on end waits for the next frame, which starts there, so it is not
            // raised twice. A finishing play also takes the marks at the clip's very end.
            if (mark.time < state.time_ || (mark.time >= end && !finishes)) continue;
            raise(mark.isSound ? SkeletonEventType::kSound : SkeletonEventType::kFrame, mark.name);
        }
        state.time_ = std::min(end, clip.seconds);
        if (!finishes) return;

        raise(SkeletonEventType::kLoopComplete);
        // The count is at least 1 when compared, so a play count of 0 goes on endlessly.
        state.completed_ = ++state.plays_ == state.playCount_;
        // Leaves time_ at the clip's end, so that the last pose stays.
        if (state.completed_) return raise(SkeletonEventType::kComplete);
        state.time_ = 0;
    }
}

std::vector<BonePose> Skeleton::Pose() const {
    std::vector<BonePose> pose;
    for (const SkeletonData::Bone& bone : data_->bones) pose.push_back(bone.rest);
    LayerBlends layer(states_.empty() ? 0 : pose.size());
    for (size_t i = 0; i < states_.size(); ++i) {
        const SkeletonState& state = *states_[i];
        for (const SkeletonClip::Track& track : state.clip_->tracks) {
            // Relies on place and angle coming first in the enum. With a rest angle of 30 a key of
            // 10 means 40; with a rest scale of 2 a key of 1.5 means 1.5.
            const float base =
                track.channel <= BonePose::kAngle ? data_->bones[track.bone].rest.values[track.channel] : 0;
            Blend& blend = layer[track.bone][track.channel];
            blend.sum += (base + track.ValueAt(state.time_)) * state.weight_;
            blend.weight += state.weight_;
        }
        if (i + 1 == states_.size() || states_[i + 1]->layer_ != state.layer_) CoverWith(pose, layer);
    }
    return pose;
}

std::vector<Affine> Skeleton::Transforms(const std::vector<BonePose>& pose) const {
    std::vector<Affine> transforms(pose.size(), Affine::Scaling({flipX ? -1 : 1, 1}));
    for (size_t bone = 0; bone < pose.size(); ++bone) {
        const auto [x, y, angle, scaleX, scaleY, alpha] = pose[bone].values;
        // Bone 0 is its own parent and finds the flip in its own place, so the flip enters once
        // and passes down. Parents come first, so theirs are final by now.
        transforms[bone] = transforms[data_->bones[bone].parent] * Affine::Translation({x, y}) *
                           Affine::Rotation(angle) * Affine::Scaling({scaleX, scaleY});
    }
    return transforms;
}

Affine Skeleton::BoneTransform(std::string_view bone) const {
    if (!data_ || data_->BoneIndex(bone) == data_->bones.size()) {
        throw std::invalid_argument("the skeleton \"" + source_ + "\" has no bone " + std::string(bone));
    }
    return Transforms(Pose())[data_->BoneIndex(bone)];
}

void Skeleton::Paint(Painter& painter) const {
    if (!data_) return;
    std::vector<BonePose> pose = Pose();
    const std::vector<Affine> transforms = Transforms(pose);
    // Starts at 1, because the root as its own parent would have its alpha squared. An alpha of
    // 0.5 under 0.5 ends at 0.25.
    for (size_t bone = 1; bone < pose.size(); ++bone) {
        pose[bone].values[BonePose::kAlpha] *= pose[data_->bones[bone].parent].values[BonePose::kAlpha];
    }
    for (const SkeletonData::Part& part : data_->parts) {
        const Painter::Scope scope(painter);
        painter.Transform(transforms[part.bone]);
        painter.Fade(pose[part.bone].values[BonePose::kAlpha]);
        painter.Draw(part.graphic, part.rect, {.color = part.color, .flipX = part.flipX});
    }
}

TARVEXO_COMPONENT(Skeleton);

}  // namespace tarvexo
