/*
 * Plays music on one looping source, ordinary effects on a second, and overlapping effects on a
 * set of dynamic sources that grows on demand. The play methods take a short clip name, and
 * FindClip turns it into a clip by trying the source itself, then the permanent clips, then a
 * loader's cache. Init has to create the sources before anything plays. The music and effect
 * switches are kept in the preferences and read back by InitAudioMode.
 */
#include "framework/platform/audio/audio_mgr.h"

#include <utility>

#include "framework/core/app/scene_mgr.h"
#include "framework/core/util/prefs_util.h"
#include "framework/res/res_mgr.h"
#include "runtime/engine/audio/audio_source.h"
#include "runtime/engine/time.h"
#include "runtime/toolkit/stage.h"

namespace tarvexo {
namespace {

constexpr const char* kMusicKey = "AudioMgr_isOpenBGM";
constexpr const char* kEffectsKey = "AudioMgr_isOpenEffect";
constexpr const char* kButtonSound = "ui_ButtonDefault";

bool HasClipNamed(const AudioSource& source, const std::string& audioName) {
    return source.Clip() && source.Clip()->Name() == audioName;
}

void StopAndForget(AudioSource& source) {
    source.Stop();
    source.SetClip(nullptr);
}

}  // namespace

AudioMgr::AudioMgr() = default;
AudioMgr::~AudioMgr() = default;

void AudioMgr::Init() {
    Object().AddComponent<AudioListener>();
    m_bgmSource = Object().AddComponent<AudioSource>();
    m_bgmSource->loop = true;
    m_effectSource = Object().AddComponent<AudioSource>();
    dynamicEffectSourcesGo = SceneObject::Make("DynamicAudioSource", &Object());
    InitAudioMode();
}

void AudioMgr::InitAudioMode() {
    // Both switches count as on until a preference has been saved.
    isOpenBGM = PrefsUtil::ReadBool(kMusicKey, true);
    isOpenEffect = PrefsUtil::ReadBool(kEffectsKey, true);
    Stage::Instance().SetSoundVolume(isOpenEffect ? 1.0f : 0.0f);
}

void AudioMgr::InitPermanentAudioClip() {
    for (const auto& [path, type] : ResMgr::Instance().GetPermanentAssets()) {
        // Keyed by full path, so FindClip matches only if the path equals ResourceDir plus the
        // name.
        if (type == UAssetType::AudioClip) audioClipCacheDict[path] = ResMgr::Loader().GetCache<AudioClip>(path, type);
    }
}

void AudioMgr::InitDefaultButtonSound(const std::string& btnSound) {
    const std::string path = ResourceDir + (btnSound.empty() ? kButtonSound : btnSound);
    // A clip that fails to load leaves the stage's present button sound in place.
    if (auto clip = ResMgr::Loader().SyncLoadAudioClip(path)) Stage::Instance().SetButtonSound(std::move(clip));
}

std::shared_ptr<AudioClip> AudioMgr::FindClip(const AudioSource& source, const std::string& audioName) const {
    // Compares the clip's own name with the short name, which avoids a lookup when a sound
    // repeats.
    if (HasClipNamed(source, audioName)) return source.Clip();
    const std::string path = ResourceDir + audioName;
    if (const auto permanent = audioClipCacheDict.find(path); permanent != audioClipCacheDict.end()) {
        return permanent->second;
    }
    AssetLoader* sceneLoader = SceneMgr::Instance().GetCurrLoader();
    // Uses the current scene's loader if there is one, otherwise the global one. Only the cache is
    // asked, so callers must handle a null clip.
    return (sceneLoader != nullptr ? *sceneLoader : ResMgr::Loader()).GetCache<AudioClip>(path, UAssetType::AudioClip);
}

void AudioMgr::PlayBGM(const std::string& audioName) {
    // Asking for the track already set does nothing, so it is not restarted from the beginning.
    if (audioName.empty() || HasClipNamed(*m_bgmSource, audioName)) return;
    auto clip = FindClip(*m_bgmSource, audioName);
    if (!clip) return;
    m_bgmSource->SetClip(std::move(clip));
    // With music off the clip is still set, so that SetIsOpenBGM(true) can start it later.
    if (isOpenBGM) m_bgmSource->Play();
}

void AudioMgr::StopBGM() {
    // Clearing the clip matters as well as stopping: otherwise PlayBGM would see the same name and
    // refuse to start it again.
    StopAndForget(*m_bgmSource);
}

void AudioMgr::PlayOnceEffect(const std::string& audioName, bool isLoop) {
    if (!isOpenEffect || audioName.empty()) return;
    auto clip = FindClip(*m_effectSource, audioName);
    if (!clip) return;
    // Set on every play, so a looping effect does not make the next one loop. The single source
    // also means that a new effect replaces the current one.
    m_effectSource->loop = isLoop;
    m_effectSource->SetClip(std::move(clip));
    m_effectSource->Play();
}

void AudioMgr::PlayFullOnceEffect(const std::string& audioName) {
    // A request made while an effect is playing is dropped, not queued.
    if (!m_effectSource->IsPlaying()) PlayOnceEffect(audioName);
}

void AudioMgr::StopOnceEffect() {
    StopAndForget(*m_effectSource);
}

void AudioMgr::PlayUIAudio() {
    PlayOnceEffect(kButtonSound);
}

AudioSource& AudioMgr::IdleDynamicSource() {
    for (const Handle<AudioSource>& source : dynamicEffectSources) {
        if (!source->IsPlaying()) return *source;
    }
    // Reached when every source is busy: with two playing, the third effect adds a third source,
    // which later calls reuse once it is idle.
    return *dynamicEffectSources.emplace_back(dynamicEffectSourcesGo->AddComponent<AudioSource>());
}

void AudioMgr::PlayDynamicEffect(const std::string& audioName, float delay) {
    if (!isOpenEffect || audioName.empty()) return;
    AudioSource& source = IdleDynamicSource();
    auto clip = FindClip(source, audioName);
    if (!clip) return;
    source.SetClip(std::move(clip));
    source.PlayDelayed(delay);
}

void AudioMgr::SetVardoTimeAndSoundVolume(int time, float volume) {
    // The scale comes from an int, so only whole factors are possible.
    Time::SetScale(static_cast<float>(time));
    SetBgmVolume(volume);
    SetEffectVolume(volume);
}

float AudioMgr::BgmVolume() const {
    return m_bgmSource->Volume();
}

void AudioMgr::SetBgmVolume(float volume) {
    m_bgmSource->SetVolume(volume);
}

float AudioMgr::EffectVolume() const {
    return m_effectSource->Volume();
}

void AudioMgr::SetEffectVolume(float volume) {
    m_effectSource->SetVolume(volume);
}

void AudioMgr::SetIsOpenBGM(bool isOpen) {
    isOpenBGM = isOpen;
    // Saved before the source check, so the choice is kept even if Init has not created the source
    // yet.
    PrefsUtil::WriteBool(kMusicKey, isOpen);
    if (!m_bgmSource) return;
    m_bgmSource->SetEnabled(isOpen);
    if (isOpen) {
        m_bgmSource->Play();
    } else {
        // Pausing keeps the clip on the source, which lets the Play above pick it up again.
        m_bgmSource->Pause();
    }
}

void AudioMgr::SetIsOpenEffect(bool isOpen) {
    // The flag is read when an effect is about to start; one already playing is left alone.
    isOpenEffect = isOpen;
    PrefsUtil::WriteBool(kEffectsKey, isOpen);
}

}  // namespace tarvexo
