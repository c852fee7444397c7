/*
 * Turns clip elements into tracks, each a sorted list of keys bound to a setter for one property,
 * and plays them. Binding happens once, while the template is read, so a wrong property or key
 * fails there with its file and line. After that Play picks a clip, OnFrame moves its time and
 * shows every track at it, and Finish deals with the end of a clip that does not loop. Key times
 * and clip lengths are in seconds.
 */
#include "runtime/engine/tween/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/engine/call_queue.h"
#include "runtime/engine/draw/palette.h"
#include "runtime/engine/log.h"
#include "runtime/engine/resources/resources.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/engine/time.h"
#include "runtime/io/text.h"

namespace tarvexo {
namespace {

// Marks a channel that a key leaves alone. NaN equals nothing, itself included, so a test for it
// needs std::isnan and not ==.
constexpr float kKeep = std::numeric_limits<float>::quiet_NaN();

using Setter = std::function<void(const Channels&)>;

struct Keyframe {
    float time = 0.0f;
    Channels value{kKeep, kKeep, kKeep, kKeep};
    // Of the way to this key.
    Ease ease = Ease::Linear;
};

// One animated property. It needs at least one key, and keys in order of time; ReadTrack checks
// both.
struct Track {
    Handle<Tracked> target;
    Setter set;
    std::vector<Keyframe> keys;
    bool stepped = false;

    // Before the first key the first value holds, after the last key the last one. With linear
    // keys 0: 1 and 0.4: 3, time 0.1 gives t = 0.25 and the value 1.5.
    void Show(float time) const {
        // The setter holds a plain reference to the target, so it may run only while the handle
        // still has one.
        if (!target) return;
        const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
        if (next == keys.begin()) return set(next->value);
        const Keyframe& from = *(next - 1);
        if (next == keys.end() || stepped) return set(from.value);
        // The divisor is above zero even when keys share a time, because upper_bound puts next
        // strictly after time and from at or before it.
        const float t = ApplyEase(next->ease, (time - from.time) / (next->time - from.time));
        Channels value;
        for (std::size_t i = 0; i < value.size(); ++i) value[i] = Lerp(from.value[i], next->value[i], t);
        set(value);
    }
};

// "0.3: 1 1.2 OutBack"
Keyframe ParseKey(std::string_view text, Ease ease) {
    const std::size_t colon = text.find(':');
    // Without a colon, npos + 1 wraps round to 0 and the whole text is split. The check below then
    // rejects it.
    std::vector<std::string> words = SplitWords(ReplaceAll(text.substr(colon + 1), ",", " "));
    Keyframe key{.ease = ease};
    // The ease is taken off before the words are counted, so four numbers and an ease are still a
    // valid key.
    if (const auto own = words.empty() ? std::nullopt : ParseEase(words.back())) {
        key.ease = *own;
        words.pop_back();
    }
    if (colon == std::string_view::npos || words.empty() || words.size() > key.value.size()) {
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a key such as \"0.5: 1 2\"");
    }
    ParseValue(text.substr(0, colon), key.time);
    // A color name gives all four channels at once.
    if (const auto color = FindColor(words.front())) {
        key.value = {color->r, color->g, color->b, color->a};
        return key;
    }
    for (std::size_t i = 0; i < words.size(); ++i) ParseValue(words[i], key.value[i]);
    // A single number goes to every channel: "0.5: 2" on scale sets each axis to 2, while "0.5: 2
    // 3" leaves the third and fourth channels at kKeep.
    if (words.size() == 1) key.value.fill(key.value.front());
    return key;
}

// A vector of the object's placement, or one axis of it.
struct Placement {
    std::string_view property;
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
    // Index into the vector, or -1 for the vector as a whole.
    int axis = -1;
};

constexpr Placement kPlacements[] = {
    {"position", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition},
    {"x", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 0},
    {"y", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 1},
    {"scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale},
    {"scaleX", &SceneObject::LocalScale, &SceneObject::SetLocalScale, 0},
    {"scaleY", &SceneObject::LocalScale, &SceneObject::SetLocalScale, 1},
    {"flip", &SceneObject::LocalAngles, &SceneObject::SetLocalAngles, 1},
    {"rotation", &SceneObject::LocalAngles, &SceneObject::SetLocalAngles, 2},
};

bool BindPlacement(Track& track, SceneObject& object, std::string_view property) {
    const auto placement = std::ranges::find(kPlacements, property, &Placement::property);
    if (placement == std::end(kPlacements)) return false;
    track.set = [&object, placement](const Channels& channels) {
        // Read afresh on each call, so that a track for x and another for y on the same object do
        // not undo each other.
        Vec3 value = (object.*placement->get)();
        if (placement->axis < 0) {
            field_detail::Blend(channels, value);
        } else {
            value[placement->axis] = channels.front();
        }
        (object.*placement->set)(value);
    };
    return true;
}

// The first component with an animatable field of this name wins. The track's target moves from
// the object to that component, since the setter now refers to it. The field pointer is kept too,
// so the field list has to outlive the track.
bool BindField(Track& track, const SceneObject& object, std::string_view property) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        const FieldList::Field* field = FieldList::Of(component.Type()).Find(property);
        if (!field || !field->animate) continue;
        track.target = &component;
        track.set = [&component, field](const Channels& channels) { field->animate(component, channels); };
        return true;
    }
    return false;
}

// Placement names come first, then component fields, then the two special names. A component field
// called "x" or "scale" is therefore out of reach here.
void Bind(Track& track, SceneObject& object, const std::string& property) {
    track.target = &object;
    if (BindPlacement(track, object, property) || BindField(track, object, property)) return;
    if (property == "active") {
        // On and off have nothing in between, so each key holds until the next.
        track.stepped = true;
        track.set = [&object](const Channels& channels) { object.SetActive(channels.front() != 0.0f); };
    } else if (property == "alpha" && BindField(track, object, "color")) {
        // The capture copies the color setter before the assignment replaces it. Only the fourth
        // channel carries a value; the others are kKeep.
        track.set = [setColor = track.set](const Channels& channels) {
            setColor({kKeep, kKeep, kKeep, channels.front()});
        };
    } else {
        throw std::invalid_argument("\"" + object.Name() + "\" has no " + property + " to animate");
    }
}

Track ReadTrack(const TemplateNode& node, SceneObject& owner) {
    if (node.element != "track") node.Fail("expected <track>, not <" + node.element + ">");
    Track track;
    try {
        Bind(track, field_detail::ResolveObject(owner, ReadAttribute(node, "target", std::string("."))),
             node.Require("property"));
        // The track's ease attribute serves the keys that name none of their own.
        for (const std::string& key : field_detail::SplitList(node.Require("keys") + ";")) {
            track.keys.push_back(ParseKey(key, ReadAttribute(node, "ease", Ease::Linear)));
        }
    } catch (const std::invalid_argument& error) {
        // Parsing and binding errors know nothing of the template, so they are thrown again with
        // the node's file and line.
        node.Fail(error.what());
    }
    // Equal times are allowed and make a jump: with "0.5: 0; 0.5: 1" the value at 0.5 is already
    // 1.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Keyframe::time))
        node.Fail("keys must be given in order of time");
    return track;
}

}  // namespace

struct Animator::Clip {
    // In the order of the names in the constructor, which casts the index of a name to this type.
    enum class Ending { Hold, Loop, Hide, Destroy };

    explicit Clip(const TemplateNode& node)
        : name(ReadAttribute(node, "name", std::string())),
          next(ReadAttribute(node, "next", std::string())),
          seconds(ReadAttribute(node, "length", 0.0f)) {
        if (const std::string* text = node.Find("end")) {
            ending = static_cast<Ending>(field_detail::IndexOfName({"hold", "loop", "hide", "destroy"}, *text));
        }
    }

    void Show(float time) const {
        for (const Track& track : tracks) track.Show(time);
    }

    std::string name;
    std::string next;
    float seconds;
    Ending ending = Ending::Hold;
    std::vector<Track> tracks;
};

TARVEXO_COMPONENT(Animator);

void Animator::Describe(FieldList& fields) {
    fields.Add("speed", &Animator::speed)
        .Add("autoPlay", &Animator::autoPlay)
        .Add("unscaled", &Animator::unscaled)
        .Add("onEnd", &Animator::onEnd)
        .Content(&Animator::ReadContent);
}

// A clips element brings in the clips of a shared animation set, parsed under that file's name so
// that errors point there. Any other element has to be a clip itself.
void Animator::ReadContent(const TemplateNode& node) {
    if (node.element == "clips") {
        const auto set = std::static_pointer_cast<AnimationSetAsset>(
            field_detail::RequireAsset(node.Require("set"), AssetKind::AnimationSet));
        const TemplateNode clips = TemplateNode::Parse(set->Text(), "animations/" + set->Path() + ".xml");
        for (const TemplateNode& clip : clips.children) ReadClip(clip);
    } else {
        ReadClip(node);
    }
}

void Animator::ReadClip(const TemplateNode& node) {
    if (node.element != "clip") node.Fail("expected <clip>, not <" + node.element + ">");
    const auto clip = std::make_shared<Clip>(node);
    for (const TemplateNode& child : node.children) {
        clip->tracks.push_back(ReadTrack(child, Object()));
        // The length attribute can only extend a clip. With length 0.5 and a last key at 0.8 it
        // runs 0.8 s; with length 1 the last values hold for the remaining 0.2 s.
        clip->seconds = std::max(clip->seconds, clip->tracks.back().keys.back().time);
    }
    // OnFrame and NormalizedTime divide by the length, so it must not be zero.
    if (clip->seconds <= 0.0f) node.Fail("a clip needs a length or a key after time 0");
    clips_.push_back(clip);
}

// Starts over even if the clip is already playing. Of clips with the same name, the first one read
// is found.
void Animator::Play(std::string_view clip, float normalizedTime) {
    const auto found = std::ranges::find(clips_, clip, &Clip::name);
    if (found == clips_.end()) {
        Log::Warning(Object().Path() + " has no clip \"" + std::string(clip) + "\"");
        return;
    }
    current_ = *found;
    time_ = normalizedTime * current_->seconds;
    playing_ = true;
    // Shown at once, so the object does not keep its old pose until the next frame.
    current_->Show(time_);
}

std::string Animator::CurrentClip() const {
    return current_ ? current_->name : std::string();
}

// Not wrapped for a looping clip: 5 s into a clip of 2 s gives 2.5.
float Animator::NormalizedTime() const {
    return current_ ? static_cast<float>(time_ / current_->seconds) : 0.0f;
}

std::vector<Animator::ClipInfo> Animator::Clips() const {
    std::vector<ClipInfo> clips;
    for (const auto& clip : clips_) clips.push_back({clip->name, clip->seconds});
    return clips;
}

void Animator::OnEnabled() {
    if (autoPlay && !clips_.empty()) Play(clips_.front()->name);
}

void Animator::OnFrame() {
    if (!playing_) return;
    time_ += speed * (unscaled ? Time::UnscaledDelta() : Time::Delta());
    if (current_->ending == Clip::Ending::Loop) {
        // time_ itself keeps growing and only the shown time wraps. A looping clip never reaches
        // Finish, so its next clip and onEnd are not used.
        current_->Show(static_cast<float>(std::fmod(time_, current_->seconds)));
    } else if (time_ + kDeadlineSlack < current_->seconds) {
        // The slack lets a clip end in this frame when rounding leaves its time a hair short of
        // the end.
        current_->Show(static_cast<float>(time_));
    } else {
        Finish();
    }
}

// Shows the exact final pose, whatever the last frame's overshoot, before anything else happens.
void Animator::Finish() {
    // A copy, because Play below replaces current_ while the clip is still in use.
    const std::shared_ptr<Clip> clip = current_;
    time_ = clip->seconds;
    // Must come before Play, which sets it again for the next clip.
    playing_ = false;
    clip->Show(clip->seconds);
    if (clip->ending == Clip::Ending::Hide) Object().SetActive(false);
    if (clip->ending == Clip::Ending::Destroy) Object().Destroy();
    if (!clip->next.empty()) Play(clip->next);
    // Last, so listeners already find the next clip playing and may themselves start another.
    onEnd();
}

}  // namespace tarvexo
