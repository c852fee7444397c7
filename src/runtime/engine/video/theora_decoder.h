// Decodes the picture track of an Ogg Theora clip, frame by frame, into pixels. Other tracks are ignored.
#pragma once

#include <memory>
#include <string>

#include "runtime/engine/draw/bitmap.h"

namespace tarvexo {

class TheoraDecoder {
public:
    // Takes the whole file. Throws std::runtime_error when it holds no readable Theora track.
    explicit TheoraDecoder(const std::string& bytes);
    ~TheoraDecoder();

    int Width() const;
    int Height() const;
    double FrameSeconds() const;

    // False at the end of the clip; throws std::runtime_error on a damaged frame.
    bool NextFrame();
    // The last decoded frame; empty before the first.
    Bitmap Pixels() const;

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

}  // namespace tarvexo
