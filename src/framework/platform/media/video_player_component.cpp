/*
 * Runs a clip as a routine that prepares, plays and then polls once a frame until playback stops.
 * Init must come before Play, because it creates the player and stores the callback. A normal end,
 * a reported error and a run in the editor all finish in EndEvent.
 */
#include "framework/platform/media/video_player_component.h"

#include <utility>

#include "framework/core/debug/log_util.h"
#include "framework/core/util/device_const.h"
#include "framework/res/path_util.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/video/video_player.h"

namespace tarvexo {
namespace {

constexpr float kPlaybackSpeed = 1.6f;

}  // namespace

void VideoPlayerComponent::Init(Camera& camera, Action onEnd) {
    videoPlayer = Object().AddComponent<VideoPlayer>();
    videoPlayer->playbackSpeed = kPlaybackSpeed;
    videoPlayer->targetCamera = camera;
    onEndFunc = std::move(onEnd);
}

void VideoPlayerComponent::Play(const std::string& clipName) {
    // In the editor no clip is played, but the callback still runs, before Play returns.
    if (PlatformUtil::IsEditor) return EndEvent();
    videoPlayer->url = PathUtil::StreamingAssetsPath() + "video/" + clipName;
    StartRoutine(OnPlayVideo());
}

Routine VideoPlayerComponent::OnPlayVideo() {
    // Set before Prepare, so that an error during preparation is reported too.
    videoPlayer->errorReceived.Set({this, &VideoPlayerComponent::OnErrorReceived});
    videoPlayer->Prepare();
    while (!videoPlayer->IsPrepared()) co_await Wait::NextFrame();
    videoPlayer->Play();
    while (videoPlayer->IsPlaying()) co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    EndEvent();
}

void VideoPlayerComponent::OnErrorReceived(const std::string& message) {
    LogUtil::Log("[VideoPlayerComponent]Error:" + message);
    EndEvent();
}

void VideoPlayerComponent::EndEvent() {
    videoPlayer->Stop();
    Object().Destroy();
    // The callback is moved out of the field before it is called, so the field is already empty
    // while it runs.
    std::exchange(onEndFunc, nullptr)();
}

}  // namespace tarvexo
