// A rectangle of pixels in memory, and its PNG and JPEG forms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvexo {

// A picture, shape or font that cannot be used. The text names it.
class DrawError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, uint32_t fill = 0)
        : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, fill) {}

    uint32_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
    uint32_t At(int x, int y) const { return Row(y)[x]; }
    bool operator==(const Bitmap&) const = default;

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, alpha not premultiplied, top row first
};

// Accepts PNG and JPEG only, up to 4096 pixels a side. Throws DrawError, which names `source`.
Bitmap DecodeBitmap(std::string_view bytes, std::string_view source);
std::string EncodePng(const Bitmap& bitmap);
// Replaces the file atomically; throws when it cannot.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);
// Filtered, for both enlarging and shrinking.
Bitmap Resized(Bitmap bitmap, int width, int height);

}  // namespace tarvexo
