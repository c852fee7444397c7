/*
 * Drives a Theora decoder from the frame loop and hands the newest picture to a camera's backdrop.
 * Prepare only sets a flag; the next OnFrame opens the file, after which Play can start. Errors
 * from opening or decoding end up in OnFrame, which closes the clip and reports them.
 */
#include "runtime/engine/video/video_player.h"

#include <stdexcept>
#include <utility>

#include "runtime/engine/draw/painter.h"
#include "runtime/engine/time.h"
#include "runtime/engine/video/theora_decoder.h"
#include "runtime/io/files.h"

namespace tarvexo {

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() {
    Stop();
    preparing_ = true;
}

void VideoPlayer::Play() {
    if (!IsPrepared() || playing_) return;
    playing_ = true;
    secondsIntoFrame_ = decoder_->FrameSeconds();  // the first frame is due
    if (targetCamera) targetCamera->drawingBackdrop.Add({this, &VideoPlayer::Paint});
}

void VideoPlayer::Stop() {
    preparing_ = false;
    playing_ = false;
    decoder_.reset();
    frame_.reset();
    if (targetCamera) targetCamera->drawingBackdrop.Remove({this, &VideoPlayer::Paint});
}

void VideoPlayer::OnFrame() {
    try {
        if (std::exchange(preparing_, false)) Open();
        if (playing_) Advance(static_cast<double>(Time::UnscaledDelta()) * playbackSpeed);
    } catch (const std::runtime_error& error) {
        // Stopping comes first, so that a handler's own call to Prepare is not undone.
        Stop();
        errorReceived(url + ": " + error.what());
    }
}

void VideoPlayer::Open() {
    decoder_ = std::make_unique<TheoraDecoder>(ReadFile(url));
}

void VideoPlayer::Advance(double seconds) {
    // Every frame must be decoded, since the next builds on it, but only the last one due is turned into pixels.
    bool hasNewFrame = false;
    // With frames of 0.04 s and 0.1 s gathered, two are decoded and 0.02 s is carried over.
    while (playing_ && secondsIntoFrame_ >= decoder_->FrameSeconds()) {
        secondsIntoFrame_ -= decoder_->FrameSeconds();
        // At the end of the clip frame_ is left alone, so the last picture stays on show until
        // Stop.
        playing_ = decoder_->NextFrame();
        hasNewFrame |= playing_;
    }
    secondsIntoFrame_ += seconds;
    if (hasNewFrame) frame_ = Picture::FromBitmap(decoder_->Pixels());
}

void VideoPlayer::Paint(Painter& painter) const {
    painter.Draw(frame_, kDesignRect, {.color = Color::White().WithAlpha(cameraAlpha), .keepAspect = true});
}

}  // namespace tarvexo
