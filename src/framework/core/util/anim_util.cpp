/*
 * Converts frame numbers to seconds and looks up clip lengths by name.
 */
#include "framework/core/util/anim_util.h"

namespace tarvexo {

float AnimUtil::GetAnimTimeByAnimFrame(int keyFrame, int frameRate) {
    constexpr float kStandardRate = 30.0f;
    constexpr float kStandardFrameSeconds = 0.033333335f;
    // The two constants multiply to about 1, so the result is keyFrame / frameRate: frame 15 at
    // rate 30 gives 0.5.
    return 1.0f / static_cast<float>(frameRate) * static_cast<float>(keyFrame) * kStandardRate * kStandardFrameSeconds;
}

float AnimUtil::GetClipLength(const Animator* animator, std::string_view clipName) {
    if (!animator || clipName.empty()) return 0.0f;
    for (const Animator::ClipInfo& clip : animator->Clips()) {
        if (clip.name == clipName) return clip.seconds;
    }
    return 0.0f;
}

}  // namespace tarvexo
