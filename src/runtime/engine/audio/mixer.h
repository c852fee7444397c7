// The sound device. While none is open, every operation does nothing.
#pragma once

#include <memory>

#include "runtime/engine/audio/audio_clip.h"

namespace tarvexo {

class Mixer {
public:
    static constexpr int kNoVoice = 0;

    // The device opens with the first sound. A machine without one gets one line in the log.
    static void Open();
    static void Close();

    // The voice's number is never used again, so it may be kept after the sound has ended.
    static int Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop);
    static void SetVolume(int voice, float volume);
    static void SetPaused(int voice, bool paused);
    static void Stop(int voice);
};

}  // namespace tarvexo
