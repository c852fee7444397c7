// A skeleton as its file describes it: bones, the pictures on them, and animations (see docs/drawing.md).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/draw/graphic.h"
#include "runtime/engine/tween/ease.h"

namespace tarvexo {

struct TemplateNode;

struct BonePose {
    enum Channel { kX, kY, kAngle, kScaleX, kScaleY, kAlpha, kChannelCount };

    std::array<float, kChannelCount> values{0, 0, 0, 1, 1, 1};
};

struct SkeletonClip {
    struct Key {
        float time;
        float value;
    };
    // Keys of place and angle are offsets from the rest pose; those of scale and alpha replace it.
    struct Track {
        float ValueAt(float time) const;

        size_t bone;
        BonePose::Channel channel;
        Ease ease;
        std::vector<Key> keys;  // at least one, in order of time
    };
    struct Mark {
        float time;
        bool isSound;
        std::string name;
    };

    std::string name;
    float seconds = 0;
    int playCount = 1;
    std::vector<Track> tracks;
    std::vector<Mark> marks;  // in order of time
};

struct SkeletonData {
    struct Bone {
        std::string name;
        size_t parent = 0;
        BonePose rest;
    };
    struct Part {
        size_t bone;
        Graphic graphic;
        Rect rect;
        Color color;
        bool flipX;
    };

    // From assets/skeletons/, once. Both throw TemplateError.
    static std::shared_ptr<const SkeletonData> Load(const std::string& path);
    static SkeletonData Read(const TemplateNode& root);

    const SkeletonClip* FindClip(std::string_view name) const;
    // The count of bones when there is none of that name.
    size_t BoneIndex(std::string_view name) const;

    std::vector<Bone> bones;  // the first is "root", its own parent; parents come before their children
    std::vector<Part> parts;  // back to front
    std::vector<SkeletonClip> clips;
};

}  // namespace tarvexo
