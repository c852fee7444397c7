/*
 * Reads a skeleton's XML into SkeletonData and looks things up in it. Load keeps one shared copy
 * for each path. Read goes over the tree twice, first for bones and parts, then for animations,
 * whose tracks refer to bones by index. The checks uphold what playback relies on: parents before
 * children, keys in order, and no clip of length zero.
 */
#include "runtime/engine/visual/skeleton_data.h"

#include <algorithm>
#include <map>

#include "runtime/engine/resources/asset_files.h"
#include "runtime/engine/visual/visual_fields.h"
#include "runtime/io/files.h"
#include "runtime/io/text.h"

namespace tarvexo {
namespace {

// In the order of BonePose::Channel, since ReadTracks indexes it by channel.
constexpr std::string_view kChannelNames[] = {"x", "y", "angle", "scaleX", "scaleY", "alpha"};
// Skeleton::Advance takes a clip's length off the step until the rest fits, so a length of 0 would
// hold an endless clip in that loop for good.
constexpr float kShortestClip = 0.01f;

void AllowOnly(const TemplateNode& node, std::initializer_list<std::string_view> names) {
    for (const auto& [name, value] : node.attributes) {
        if (std::ranges::count(names, name) == 0) node.Fail("<" + node.element + "> has no attribute " + name);
    }
}

void ReadPart(SkeletonData& data, const TemplateNode& node, size_t bone) {
    AllowOnly(node, {"picture", "at", "size", "color", "flipX"});
    const Graphic graphic = ReadAttribute(node, "picture", Graphic());
    const Rect rect =
        Rect::Around(ReadAttribute(node, "at", Vec2(0)), ReadAttribute(node, "size", graphic.NativeSize()));
    if (!graphic || rect.IsEmpty()) node.Fail("<part> needs a picture, and a size if that is a shape");
    // Parts are drawn in the order they are added here, so one written after a child bone covers
    // that bone's parts.
    data.parts.push_back(
        {bone, graphic, rect, ReadAttribute(node, "color", Color()), ReadAttribute(node, "flipX", false)});
}

void ReadBoneContent(SkeletonData& data, const TemplateNode& node, size_t bone);

void ReadBone(SkeletonData& data, const TemplateNode& node, size_t parent) {
    AllowOnly(node, {"name", "at", "angle", "scale", "alpha"});
    const std::string& name = node.Require("name");
    // BoneIndex gives the count for an unknown name, so anything less means it is taken. That
    // includes "root", which Read has already added.
    if (data.BoneIndex(name) < data.bones.size()) node.Fail("there is already a bone named " + name);
    const Vec2 at = ReadAttribute(node, "at", Vec2(0));
    const Vec2 scale = ReadAttribute(node, "scale", Vec2(1));
    const BonePose rest{
        {at.x, at.y, ReadAttribute(node, "angle", 0.0f), scale.x, scale.y, ReadAttribute(node, "alpha", 1.0f)}};
    // Added before its content is read, so that a parent gets a lower index than its children.
    data.bones.push_back({name, parent, rest});
    ReadBoneContent(data, node, data.bones.size() - 1);
}

void ReadBoneContent(SkeletonData& data, const TemplateNode& node, size_t bone) {
    for (const TemplateNode& child : node.children) {
        if (child.element == "bone") {
            ReadBone(data, child, bone);
        } else if (child.element == "part") {
            ReadPart(data, child, bone);
        } else if (child.element != "animation" || bone != 0) {
            // Animations pass only directly under the root, bone 0, and wait for the second pass
            // in Read.
            child.Fail("<" + child.element + "> does not belong here");
        }
    }
}

std::vector<SkeletonClip::Key> ReadKeys(const TemplateNode& node, const std::string& text, float seconds) {
    std::vector<SkeletonClip::Key> keys;
    for (const std::string& word : SplitWords(text)) {
        const std::vector<std::string> halves = Split(word, ':');
        const std::optional<float> time = ParseFloat(halves.front());
        const std::optional<float> value = ParseFloat(halves.back());
        // A word without a colon has one half that is both front and back and may parse as each,
        // so the size is checked too.
        if (halves.size() != 2 || !time || !value) node.Fail("\"" + word + "\" is not TIME:VALUE");
        // Equal times are allowed and make a jump. The first key is measured against 0, which
        // rules out negative times.
        if (*time < (keys.empty() ? 0 : keys.back().time) || *time > seconds) {
            node.Fail("the key \"" + word + "\" is out of order or after the end");
        }
        keys.push_back({*time, *value});
    }
    // ValueAt takes it for granted that there is a key to read.
    if (keys.empty()) node.Fail("a track needs at least one key");
    return keys;
}

void ReadTracks(const SkeletonData& data, SkeletonClip& clip, const TemplateNode& node) {
    AllowOnly(node, {"bone", "ease", "x", "y", "angle", "scale", "scaleX", "scaleY", "alpha"});
    const Ease ease = ReadAttribute(node, "ease", Ease::InOutSine);
    for (const std::string& name : SplitWords(node.Require("bone"))) {
        const size_t bone = data.BoneIndex(name);
        if (bone == data.bones.size()) node.Fail("there is no bone named " + name);
        // Each named bone gets a track for each channel given: two bones with angle and scale make
        // 2 * 3 = 6.
        for (int index = 0; index < BonePose::kChannelCount; ++index) {
            const auto channel = static_cast<BonePose::Channel>(index);
            const std::string* keys = node.Find(kChannelNames[channel]);
            // An axis's own attribute wins, and scale fills in where that is absent.
            if (!keys && (channel == BonePose::kScaleX || channel == BonePose::kScaleY)) keys = node.Find("scale");
            if (keys) clip.tracks.push_back({bone, channel, ease, ReadKeys(node, *keys, clip.seconds)});
        }
    }
}

SkeletonClip ReadClip(const SkeletonData& data, const TemplateNode& node) {
    AllowOnly(node, {"name", "seconds", "plays"});
    SkeletonClip clip{node.Require("name"), ReadAttribute(node, "seconds", 0.0f), ReadAttribute(node, "plays", 1)};
    if (data.FindClip(clip.name)) node.Fail("there is already an animation named " + clip.name);
    if (clip.seconds < kShortestClip || clip.playCount < 0)
        node.Fail("<animation> needs seconds, and plays of 0 or more");
    for (const TemplateNode& child : node.children) {
        if (child.element == "track") {
            ReadTracks(data, clip, child);
        } else if (child.element == "event" || child.element == "sound") {
            AllowOnly(child, {"time", "name"});
            const float time = ReadAttribute(child, "time", 0.0f);
            if (time < 0 || time > clip.seconds) child.Fail("the time lies outside the animation");
            clip.marks.push_back({time, child.element == "sound", child.Require("name")});
        } else {
            child.Fail("<" + child.element + "> does not belong here");
        }
    }
    // Stable, so marks at the same time are raised in the file's order.
    std::ranges::stable_sort(clip.marks, {}, &SkeletonClip::Mark::time);
    return clip;
}

}  // namespace

float SkeletonClip::Track::ValueAt(float time) const {
    // Finds the first key later than time, so the division below is never by zero. Outside the
    // keys the nearest value holds. With keys 0:0 and 0.5:10, a time of 0.25 hands the ease a
    // share of 0.5; with 1:0 and 1:10, a time of 1 gives 10.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, ApplyEase(ease, (time - last.time) / (next->time - last.time)));
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    static std::map<std::string, std::shared_ptr<const SkeletonData>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

    const std::string name = "skeletons/" + path + ".xml";
    const auto file = AssetFiles::Find(name);
    if (!file) throw TemplateError(name + ": there is no such file");
    const auto data = std::make_shared<const SkeletonData>(Read(TemplateNode::Parse(ReadFile(*file), file->native())));
    // Stored only once reading has succeeded, so a failed file is tried again on the next call. A
    // stored one stays for the rest of the run.
    return loaded[path] = data;
}

SkeletonData SkeletonData::Read(const TemplateNode& root) {
    if (root.element != "skeleton") root.Fail("the root element is not <skeleton>");
    SkeletonData data;
    data.bones.push_back({.name = "root"});
    ReadBoneContent(data, root, 0);
    // A second pass, so that a track can name a bone written after its animation.
    for (const TemplateNode& child : root.children) {
        if (child.element == "animation") data.clips.push_back(ReadClip(data, child));
    }
    return data;
}

// The pointer leads into clips, so it holds only while that vector is neither changed nor
// destroyed.
const SkeletonClip* SkeletonData::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &SkeletonClip::name);
    return found == clips.end() ? nullptr : &*found;
}

size_t SkeletonData::BoneIndex(std::string_view name) const {
    return static_cast<size_t>(std::ranges::find(bones, name, &Bone::name) - bones.begin());
}

}  // namespace tarvexo
