// Shortcuts for the keyframe animator.
#pragma once

#include <string_view>

#include "runtime/engine/tween/animator.h"

namespace tarvexo {

struct AnimUtil {
    static constexpr float defaultNormalizedTime = 0.0f;

    static void PlayAnim(Animator& animator, std::string_view stateName) {
        animator.Play(stateName, defaultNormalizedTime);
    }
    static bool IsPlayingAnim(const Animator& animator, std::string_view clipName) {
        return animator.CurrentClip() == clipName;
    }
    // 1 for each pass through the clip.
    static float GetCurAnimProgress(const Animator& animator) { return animator.NormalizedTime(); }
    // In seconds.
    static float GetAnimTimeByAnimFrame(int keyFrame, int frameRate);
    // In seconds; 0 without an animator or such a clip.
    static float GetClipLength(const Animator* animator, std::string_view clipName);
};

}  // namespace tarvexo
