// Plays clips. What is playing follows the engine's unscaled time, not the device, so the game behaves the same with
// no sound card.
#pragma once

#include <memory>

#include "runtime/engine/audio/audio_clip.h"
#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

struct Audio {
    // Plays a clip to its end beside everything else.
    static void PlayOnce(const std::shared_ptr<AudioClip>& clip, float volume = 1.0f);
    // Raised when any clip starts at a volume above 0, with or without a device.
    static Event<const AudioClip&>& ClipStarted();
};

// Marks where the scene is heard from. Sound is flat, so its place changes nothing.
class AudioListener : public Component {};

// One voice. Disabling it or its object stops it, and while disabled it does not play.
class AudioSource : public Component {
public:
    static void Describe(FieldList& fields);

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // Another clip stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    // From the start, or from where it was paused.
    void Play() { PlayDelayed(0.0f); }
    void PlayDelayed(float seconds);
    void Pause();
    void Stop();
    // Also during the delay.
    bool IsPlaying() const { return state_ == State::Waiting || state_ == State::Sounding; }

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override { Stop(); }

    // Read when playing starts.
    bool loop = false;
    bool playOnEnable = false;

private:
    enum class State { Stopped, Waiting, Sounding, Paused };
    void StartSounding();

    std::shared_ptr<AudioClip> clip_;
    State state_ = State::Stopped;
    float volume_ = 1.0f;
    float position_ = 0.0f;  // negative during the delay
    bool looping_ = false;
    int voice_ = 0;
};

}  // namespace tarvexo
