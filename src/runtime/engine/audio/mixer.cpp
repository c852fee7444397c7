#include "runtime/engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <optional>

#include "runtime/engine/log.h"
#include "runtime/engine/math.h"
#include "runtime/engine/process_wide.h"
#include "runtime/io/shared_library.h"

namespace tarvexo {

namespace {

// The mixing library is opened with the first sound rather than linked. With the decoders that it needs in turn it
// comes to some thirty libraries, which would otherwise all be loaded before the window could show anything.
class MixLibrary {
public:
    // Null when the library cannot be loaded.
    static const MixLibrary* Instance() {
        static const MixLibrary library;
        return library.complete_ ? &library : nullptr;
    }

private:
    MixLibrary() : library_("libSDL2_mixer-2.0.so.0"), complete_(library_.IsOpen()) {}

    template <class Function>
    Function Find(const char* name) {
        const auto function = library_.Find<Function>(name);
        complete_ = complete_ && function;
        return function;
    }

    const SharedLibrary library_;
    bool complete_;

public:
    TARVEXO_LIBRARY_FUNCTION(openAudio, Mix_OpenAudio);
    TARVEXO_LIBRARY_FUNCTION(closeAudio, Mix_CloseAudio);
    TARVEXO_LIBRARY_FUNCTION(allocateChannels, Mix_AllocateChannels);
    TARVEXO_LIBRARY_FUNCTION(loadWav, Mix_LoadWAV_RW);
    TARVEXO_LIBRARY_FUNCTION(freeChunk, Mix_FreeChunk);
    TARVEXO_LIBRARY_FUNCTION(groupAvailable, Mix_GroupAvailable);
    TARVEXO_LIBRARY_FUNCTION(volume, Mix_Volume);
    TARVEXO_LIBRARY_FUNCTION(playChannel, Mix_PlayChannelTimed);
    TARVEXO_LIBRARY_FUNCTION(pause, Mix_Pause);
    TARVEXO_LIBRARY_FUNCTION(resume, Mix_Resume);
    TARVEXO_LIBRARY_FUNCTION(haltChannel, Mix_HaltChannel);
};

// Only made once the library is loaded.
const MixLibrary& Mix() {
    return *MixLibrary::Instance();
}

}  // namespace

struct AudioClip::Samples {
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix().freeChunk(chunk); }
    };
    std::unique_ptr<Mix_Chunk, Free> chunk;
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
    bool isWanted = false;  // the device opens with the first sound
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
    static const SharedLibrary alsa("libasound.so.2");
    if (const auto setHandler = alsa.Find<int (*)(Handler)>("snd_lib_error_set_handler"))
        setHandler(&IgnoreAlsaMessage);
}

// Opens the device that Open asked for, the first time that it is needed.
bool DeviceIsOpen() {
    MixerState& state = State();
    if (!std::exchange(state.isWanted, false)) return state.isOpen;
    QuietenAlsa();
    if (!MixLibrary::Instance()) {
        Log::Info("Playing without sound: the mixing library cannot be loaded");
        return false;
    }
    state.isOpen = Mix().openAudio(kSampleRate, MIX_DEFAULT_FORMAT, kMono, kBufferSamples) == 0;
    if (state.isOpen) {
        Mix().allocateChannels(kChannelCount);
    } else {
        Log::Info(std::string("Playing without sound: ") + Mix_GetError());
    }
    return state.isOpen;
}

}  // namespace

void Mixer::Open() {
    State().isWanted = true;
}

void Mixer::Close() {
    State().isWanted = false;
    if (std::exchange(State().isOpen, false)) Mix().closeAudio();
    State().channels = {};
}

int Mixer::Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    MixerState& state = State();
    if (!DeviceIsOpen()) return kNoVoice;
    if (!clip->samples_) {
        const std::string bytes = clip->read_(std::string::npos);
        clip->samples_ = std::make_shared<AudioClip::Samples>();
        clip->samples_->chunk.reset(Mix().loadWav(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
        if (!clip->samples_->chunk) Log::Error(clip->Path() + ": " + Mix_GetError());
    }
    const int channel = Mix().groupAvailable(-1);
    if (!clip->samples_->chunk || channel < 0) return kNoVoice;

    // The channel takes its new samples before the old ones may be freed.
    Mix().volume(channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
    Mix().playChannel(channel, clip->samples_->chunk.get(), loop ? -1 : 0, -1);
    state.channels.at(channel) = {++state.lastVoice, clip};
    return state.lastVoice;
}

void Mixer::SetVolume(int voice, float volume) {
    if (const auto channel = ChannelOf(voice)) Mix().volume(*channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
}

void Mixer::SetPaused(int voice, bool paused) {
    if (const auto channel = ChannelOf(voice)) paused ? Mix().pause(*channel) : Mix().resume(*channel);
}

void Mixer::Stop(int voice) {
    if (const auto channel = ChannelOf(voice)) Mix().haltChannel(*channel);
}

}  // namespace tarvexo
