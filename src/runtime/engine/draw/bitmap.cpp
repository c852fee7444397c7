/*
 * Turns PNG and JPEG bytes into 0xAARRGGBB pixels and back, and resizes them. Decoding reads the
 * dimensions from the header before SDL_image sees the data, then copies the decoded surface into
 * a Bitmap. Encoding lends the bitmap's own pixels to SDL and collects the PNG in a string. Failed
 * checks and SDL errors become DrawError.
 */
#include "runtime/engine/draw/bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "runtime/engine/draw/sdl_surface.h"
#include "runtime/io/files.h"

namespace tarvexo {
namespace {

constexpr uint32_t kMaxDecodedSide = 4096;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";

// Bytes past the end count as zero, so a cut-off header gives a number instead of a read out of
// bounds.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = at; i < at + count; ++i) value = value << 8 | (i < bytes.size() ? uint8_t(bytes[i]) : 0u);
    return value;
}

// Read from the header, so that a tiny download cannot make the decoder allocate gigabytes.
std::optional<uint32_t> LongerSide(std::string_view bytes) {
    // The signature takes 8 bytes and the first chunk's length and type 8 more, so the width is at
    // 16 and the height at 20.
    if (bytes.starts_with(kPngSignature)) return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    if (!bytes.starts_with(kJpegSignature)) return std::nullopt;
    // Walks the segments after the two-byte start marker. The bound keeps the size fields, up to
    // at + 8, inside the data.
    for (size_t at = 2; at + 9 < bytes.size() && BigEndian(bytes, at, 1) == 0xFF;) {
        const uint32_t marker = BigEndian(bytes, at + 1, 1);
        // C4, C8 and CC lie among the frame markers but do not start a frame.
        const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        const bool standsAlone = marker <= 0x01 || (marker >= 0xD0 && marker <= 0xD9);
        if (standsAlone) break;
        // A segment's length counts its own two bytes but not the marker: length 16 moves on by
        // 18. A repeated 0xFF is padding.
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

// Resizes the rows with a tent filter and transposes, so that two passes do both axes.
Bitmap ResizeRowsAndTranspose(const Bitmap& source, int length) {
    Bitmap result(source.height, length);
    const float step = static_cast<float>(source.width) / static_cast<float>(length);
    // When shrinking, the tent widens to cover the source pixels it averages; when enlarging, it
    // still spans the two neighbours.
    const float reach = std::max(step, 1.0f);
    for (int x = 0; x < length; ++x) {
        // Maps pixel centres. From 4 pixels to 2, x = 0 gives centre 0.5 and reach 2, so pixels 0
        // to 2 weigh 0.75, 0.75 and 0.25.
        const float centre = (static_cast<float>(x) + 0.5f) * step - 0.5f;
        const int first = std::max(0, static_cast<int>(std::ceil(centre - reach)));
        const int last = std::min(source.width - 1, static_cast<int>(centre + reach));
        for (int y = 0; y < source.height; ++y) {
            float total = 0, alpha = 0;
            std::array<float, 3> sum{};
            for (int i = first; i <= last; ++i) {
                const float weight = 1 - std::abs(static_cast<float>(i) - centre) / reach;
                const uint32_t pixel = source.At(i, y);
                // Colour counts in proportion to alpha, so the hidden colour of clear pixels does
                // not bleed into the edges.
                const float share = weight * static_cast<float>(pixel >> 24);
                total += weight;
                alpha += share;
                for (int c = 0; c < 3; ++c) sum[c] += share * static_cast<float>(pixel >> (8 * c) & 0xFF);
            }
            // The result starts out clear, and going on would divide by zero.
            if (alpha <= 0) continue;
            uint32_t pixel = static_cast<uint32_t>(alpha / total + 0.5f) << 24;
            for (int c = 0; c < 3; ++c) pixel |= static_cast<uint32_t>(sum[c] / alpha + 0.5f) << (8 * c);
            result.Row(x)[y] = pixel;
        }
    }
    return result;
}

}  // namespace

// The surface borrows the pixels: the bitmap must outlive it, and writes to the surface land in
// the bitmap.
SdlSurface SurfaceOver(const Bitmap& bitmap, Uint32 format) {
    SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(bitmap.pixels.data()), bitmap.width,
                                                          bitmap.height, 32, bitmap.width * 4, format));
    if (!surface) throw DrawError(fmt::format("cannot make a surface: {}", SDL_GetError()));
    return surface;
}

Bitmap CopyOf(SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    // Straight into the bitmap, unless a palette or a colour key needs a surface to convert it.
    const bool plain = !surface.format->palette && !SDL_HasColorKey(&surface) && !SDL_MUSTLOCK(&surface);
    if (plain && SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                                   SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4) == 0) {
        return bitmap;
    }
    const SdlSurface converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) throw DrawError(fmt::format("cannot convert a surface: {}", SDL_GetError()));
    // Goes row by row because the surface's pitch may exceed the width.
    for (int y = 0; y < bitmap.height; ++y) {
        SDL_memcpy(bitmap.Row(y), static_cast<const char*>(converted->pixels) + y * converted->pitch, bitmap.width * 4);
    }
    return bitmap;
}

Bitmap DecodeBitmap(std::string_view bytes, std::string_view source) {
    const std::optional<uint32_t> side = LongerSide(bytes);
    if (!side) throw DrawError(fmt::format("{}: not a PNG or JPEG picture", source));
    if (*side > kMaxDecodedSide) throw DrawError(fmt::format("{}: larger than {} pixels", source, kMaxDecodedSide));
    // The stream reads `bytes` in place. SDL_TRUE hands it to the loader, which closes it even on
    // failure.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const SdlSurface surface(IMG_Load_RW(stream, SDL_TRUE));
    if (!surface) throw DrawError(fmt::format("{}: {}", source, IMG_GetError()));
    return CopyOf(*surface);
}

std::string EncodePng(const Bitmap& bitmap) {
    std::string png;
    // SDL_FreeRW releases just the structure; the string it writes to is a local of this function.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)> stream(SDL_AllocRW(), SDL_FreeRW);
    stream->hidden.unknown.data1 = &png;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (IMG_SavePNG_RW(SurfaceOver(bitmap).get(), stream.get(), SDL_FALSE) != 0) {
        throw DrawError(fmt::format("cannot encode a PNG: {}", IMG_GetError()));
    }
    return png;
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    WriteFileAtomic(file, EncodePng(bitmap));
}

// The second transposition undoes the first: 100x50 to 40x20 passes through a bitmap 50 wide and
// 40 high.
Bitmap Resized(Bitmap bitmap, int width, int height) {
    if (width == bitmap.width && height == bitmap.height) return bitmap;
    return ResizeRowsAndTranspose(ResizeRowsAndTranspose(bitmap, width), height);
}

}  // namespace tarvexo
