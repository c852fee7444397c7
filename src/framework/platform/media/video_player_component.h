// Plays one clip from the streaming assets' "video/" folder behind a camera. When the clip ends or fails, it calls
// back and destroys its own object.
#pragma once

#include <string>

#include "runtime/engine/scene/component.h"

namespace tarvexo {

class Camera;
class VideoPlayer;

class VideoPlayerComponent final : public Component {
public:
    void Init(Camera& camera, Action onEnd);
    void Play(const std::string& clipName);
    void EndEvent();

    Handle<VideoPlayer> videoPlayer;

private:
    Routine OnPlayVideo();
    void OnErrorReceived(const std::string& message);

    Action onEndFunc;
};

}  // namespace tarvexo
