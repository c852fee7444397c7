#include "runtime/engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <optional>

#include "runtime/engine/log.h"
#include "runtime/engine/math.h"
#include "runtime/engine/process_wide.h"

namespace tarvexo {

struct AudioClip::Samples {
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr, &Mix_FreeChunk};
};

namespace {

// The game's sounds are made at this rate and in mono, so the device takes their samples as they are. At any other
// rate each clip would be converted as it is first played, which holds up that frame: a tenth of a second for the tune.
constexpr int kSampleRate = 22050;
constexpr int kMono = 1;
constexpr int kBufferSamples = 512;  // 23 ms
constexpr int kChannelCount = 32;

struct Channel {
    int voice = Mixer::kNoVoice;
    // Keeps the samples while the device may read them.
    std::shared_ptr<AudioClip> clip;
};

struct MixerState {
    std::array<Channel, kChannelCount> channels;
    int lastVoice = Mixer::kNoVoice;
    bool isOpen = false;
};

MixerState& State() {
    return ProcessWide<MixerState>();
}

std::optional<int> ChannelOf(int voice) {
    const auto& channels = State().channels;
    const auto found = std::ranges::find(channels, voice, &Channel::voice);
    if (voice == Mixer::kNoVoice || found == channels.end()) return std::nullopt;
    return static_cast<int>(found - channels.begin());
}

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints a screenful of its own. SDL reports the same failure in one line.
void QuietenAlsa() {
    using Handler = decltype(&IgnoreAlsaMessage);
    static void* const library = SDL_LoadObject("libasound.so.2");
    void* const setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(&IgnoreAlsaMessage);
}

}  // namespace

void Mixer::Open() {
    QuietenAlsa();
    State().isOpen = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kMono, kBufferSamples) == 0;
    if (State().isOpen) {
        Mix_AllocateChannels(kChannelCount);
    } else {
        Log::Info(std::string("Playing without sound: ") + Mix_GetError());
    }
}

void Mixer::Close() {
    if (std::exchange(State().isOpen, false)) Mix_CloseAudio();
    State().channels = {};
}

int Mixer::Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    MixerState& state = State();
    if (!state.isOpen) return kNoVoice;
    if (!clip->samples_) {
        const std::string bytes = clip->read_(std::string::npos);
        clip->samples_ = std::make_shared<AudioClip::Samples>();
        clip->samples_->chunk.reset(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
        if (!clip->samples_->chunk) Log::Error(clip->Path() + ": " + Mix_GetError());
    }
    const int channel = Mix_GroupAvailable(-1);
    if (!clip->samples_->chunk || channel < 0) return kNoVoice;

    // The channel takes its new samples before the old ones may be freed.
    Mix_Volume(channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, clip->samples_->chunk.get(), loop ? -1 : 0);
    state.channels.at(channel) = {++state.lastVoice, clip};
    return state.lastVoice;
}

void Mixer::SetVolume(int voice, float volume) {
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
}

void Mixer::SetPaused(int voice, bool paused) {
    if (const auto channel = ChannelOf(voice)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
}

void Mixer::Stop(int voice) {
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
}

}  // namespace tarvexo
