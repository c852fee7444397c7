// Decodes the picture track of an Ogg Theora clip, frame by frame, into RGBA pixels. Other tracks are ignored.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
    // The last decoded frame: rows from the top, four bytes a pixel.
    std::vector<uint8_t> Pixels() const;

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

}  // namespace tarvexo
