/*
 * Works out a clip's length from the start of its WAV file, so that making a clip does not read
 * all its samples. The constructor reads up to 4096 bytes, and WavSeconds walks the chunks in them
 * until it has both the byte rate and the data size.
 */
#include "runtime/engine/audio/audio_clip.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace tarvexo {
namespace {

constexpr std::size_t kLongestHeader = 4096;
constexpr std::size_t kFirstChunk = 12;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kByteRateInFormat = 8;

std::uint32_t ReadUint32(std::string_view bytes, std::size_t at) {
    if (at + 4 > bytes.size()) throw std::runtime_error("the WAV header is cut short");
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

float WavSeconds(std::string_view header) {
    if (header.size() < kFirstChunk || !header.starts_with("RIFF") || header.substr(8, 4) != "WAVE") {
        throw std::runtime_error("not a WAV file");
    }
    std::uint32_t bytesPerSecond = 0;
    for (std::size_t at = kFirstChunk;;) {
        const std::size_t size = ReadUint32(header, at + 4);
        // The read above has already thrown if the header ends here, which is also what ends this
        // endless loop.
        const std::string_view id = header.substr(at, 4);
        if (id == "fmt ") bytesPerSecond = ReadUint32(header, at + kChunkHeader + kByteRateInFormat);
        // For example, 44100 bytes at 22050 a second last 2 seconds.
        if (id == "data" && bytesPerSecond > 0) return static_cast<float>(size) / static_cast<float>(bytesPerSecond);
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1.
        at += kChunkHeader + size + size % 2;
    }
}

}  // namespace

AudioClip::AudioClip(std::string path, Reader read)
    : Asset(std::move(path)), read_(std::move(read)), seconds_(WavSeconds(read_(kLongestHeader))) {}

}  // namespace tarvexo
