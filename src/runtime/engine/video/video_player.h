// Plays the pictures of an Ogg Theora file behind all that a camera draws, fitted inside the screen. It has no sound
// and does not loop.
#pragma once

#include <memory>
#include <string>

#include "runtime/engine/draw/picture.h"
#include "runtime/engine/scene/camera.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

class TheoraDecoder;

class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // Opens the file in the next frame. Then it is prepared, or `errorReceived` is raised.
    void Prepare();
    bool IsPrepared() const { return decoder_ != nullptr; }
    // Does nothing unless it is prepared. Playing ends after the last frame, or with an error.
    void Play();
    bool IsPlaying() const { return playing_; }
    // Closes the file and takes the picture off the screen.
    void Stop();

    // The frame on show, or null.
    const PictureRef& Frame() const { return frame_; }

    void OnFrame() override;

    std::string url;  // a file's path
    Handle<Camera> targetCamera;
    float cameraAlpha = 1;
    float playbackSpeed = 1;
    Event<const std::string&> errorReceived;

private:
    void Open();
    void Advance(double seconds);
    void Paint(Painter& painter) const;

    std::unique_ptr<TheoraDecoder> decoder_;
    PictureRef frame_;
    double secondsIntoFrame_ = 0;
    bool preparing_ = false;
    bool playing_ = false;
};

}  // namespace tarvexo
