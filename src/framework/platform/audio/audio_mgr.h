// Plays the music, one-shot effects on a shared source, and overlapping effects on a pool that grows on demand.
// Clips are named without their folder "Audio/". The player's two switches are kept in the device settings.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/app/singleton_mono.h"

namespace tarvexo {

class AudioClip;
class AudioSource;

class AudioMgr final : public BaseMonoMgr<AudioMgr> {
public:
    static constexpr const char* ResourceDir = "Audio/";

    AudioMgr();
    ~AudioMgr() override;

    void Init() override;
    void InitPermanentAudioClip();
    // An empty name means "ui_ButtonDefault".
    void InitDefaultButtonSound(const std::string& btnSound = {});

    // The track that is already set goes on. With the music off the track is set and stays silent.
    void PlayBGM(const std::string& audioName);
    void StopBGM();

    // On the shared source: the first cuts what is playing there, the second yields to it.
    void PlayOnceEffect(const std::string& audioName, bool isLoop = false);
    void PlayFullOnceEffect(const std::string& audioName);
    void StopOnceEffect();
    void PlayUIAudio();

    // Beside whatever else is playing.
    void PlayDynamicEffect(const std::string& audioName, float delay = 0);
    void PlayPlayGameAudio(const std::string& audioName, float delay = 0) { PlayDynamicEffect(audioName, delay); }

    // Sets the engine's time scale and the volume of the music and the shared source.
    void SetVardoTimeAndSoundVolume(int time, float volume);
    float BgmVolume() const;
    void SetBgmVolume(float volume);
    float EffectVolume() const;
    void SetEffectVolume(float volume);

    bool IsOpenBGM() const { return isOpenBGM; }
    void SetIsOpenBGM(bool isOpen);
    bool IsOpenEffect() const { return isOpenEffect; }
    // Leaves the toolkit's own sound volume to the caller, and lets playing sounds finish.
    void SetIsOpenEffect(bool isOpen);

private:
    void InitAudioMode();
    AudioSource& IdleDynamicSource();
    std::shared_ptr<AudioClip> FindClip(const AudioSource& source, const std::string& audioName) const;

    std::map<std::string, std::shared_ptr<AudioClip>> audioClipCacheDict;
    Handle<SceneObject> dynamicEffectSourcesGo;
    Handle<AudioSource> m_bgmSource;
    Handle<AudioSource> m_effectSource;
    std::vector<Handle<AudioSource>> dynamicEffectSources;
    bool isOpenBGM = true;
    bool isOpenEffect = true;
};

}  // namespace tarvexo
