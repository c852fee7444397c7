/*
 * Runs each source as a small state machine that counts its own position in unscaled time and
 * tells the mixer what to do. Play and PlayDelayed enter Waiting or Sounding, and OnFrame moves a
 * source on from there. A source without a voice goes through the same states, since the mixer
 * ignores kNoVoice.
 */
#include "runtime/engine/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "runtime/engine/audio/mixer.h"
#include "runtime/engine/process_wide.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/engine/time.h"

namespace tarvexo {
namespace {

struct ClipStartedEvent : Event<const AudioClip&> {};

// A silent start raises no event but still takes a voice, so that SetVolume can make it heard
// later.
int StartVoice(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    if (volume > 0.0f) Audio::ClipStarted()(*clip);
    return Mixer::Start(clip, volume, loop);
}

}  // namespace

TARVEXO_COMPONENT(AudioListener);
TARVEXO_COMPONENT(AudioSource);

void Audio::PlayOnce(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (clip && volume > 0.0f) StartVoice(clip, volume, false);
}

Event<const AudioClip&>& Audio::ClipStarted() {
    return ProcessWide<ClipStartedEvent>();
}

void AudioSource::Describe(FieldList& fields) {
    fields.Add("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Add("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Add("loop", &AudioSource::loop)
        .Add("playOnEnable", &AudioSource::playOnEnable)
        .Operation("PlaySound", &AudioSource::Play);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Stopping first keeps a rule that OnFrame relies on: a source that is playing has a clip.
    if (clip != clip_) Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    Mixer::SetVolume(voice_, volume_);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!clip_ || !IsRunning()) return;
    // Only a call without delay resumes; a delay above 0 starts the clip again. A negative
    // position means that the pause fell within the delay, so the rest of the delay still has to
    // pass.
    if (state_ == State::Paused && seconds <= 0.0f) {
        state_ = position_ < 0.0f ? State::Waiting : State::Sounding;
        Mixer::SetPaused(voice_, false);
        return;
    }
    Stop();
    looping_ = loop;
    state_ = State::Waiting;
    // With a delay of 0.5 and frames of 0.2, the position goes -0.5, -0.3, -0.1, 0.1, and the clip
    // starts on that third frame, from 0.
    position_ = -seconds;
    if (seconds <= 0.0f) StartSounding();
}

void AudioSource::StartSounding() {
    state_ = State::Sounding;
    position_ = 0.0f;
    voice_ = StartVoice(clip_, volume_, looping_);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    state_ = State::Paused;
    Mixer::SetPaused(voice_, true);
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    Mixer::Stop(std::exchange(voice_, Mixer::kNoVoice));
}

void AudioSource::OnEnabled() {
    if (playOnEnable) Play();
}

void AudioSource::OnFrame() {
    if (!IsPlaying()) return;
    position_ += Time::UnscaledDelta();
    if (state_ == State::Waiting) {
        if (position_ >= 0.0f) StartSounding();
    } else if (!looping_ && position_ >= clip_->Seconds()) {
        // The device runs a buffer behind; the voice is let go, not cut, so that it plays its tail.
        state_ = State::Stopped;
        voice_ = Mixer::kNoVoice;
    }
}

}  // namespace tarvexo
