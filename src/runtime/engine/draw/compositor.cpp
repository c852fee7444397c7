/*
 * Paints into one frame, which SDL calls and hand-written row loops share: the surface is a view
 * of the bitmap's own memory. Upright pictures are copied, blitted or blended row by row. Others
 * are sampled backwards, from frame pixel to bitmap position, into a scratch row that is then
 * blended. The chosen method decides between the grouped and the single-pixel routes.
 */
#include "runtime/engine/draw/compositor.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "runtime/engine/draw/blend.h"
#include "runtime/engine/draw/pixel.h"
#include "runtime/engine/draw/sampler.h"

namespace tarvexo {
namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;

}  // namespace

// The surface points into `frame_`, so the frame must be built first and its pixels must not be
// reallocated. XRGB makes SDL ignore the frame's alpha bytes.
Compositor::Compositor(int width, int height, Method method)
    : frame_(width, height), surface_(SurfaceOver(frame_, SDL_PIXELFORMAT_XRGB8888)), row_(width), method_(method) {}

void Compositor::Fill(const SDL_Rect& area, uint32_t color, bool additive) {
    // A colour of full alpha hides what is below, so SDL can simply overwrite it.
    if (color >= pixel::kAlpha && !additive) {
        SDL_FillRect(surface_.get(), &area, color);
        return;
    }
    // BlendRow takes a row of source pixels, so the colour is repeated. The scratch row is as wide
    // as the frame, which bounds `area.w`.
    std::fill_n(row_.data(), area.w, color);
    for (int y = area.y; y < area.y + area.h; ++y)
        BlendRow(frame_.Row(y) + area.x, row_.data(), area.w, kWhite, additive, method_ == Method::Fast);
}

void Compositor::Copy(const SDL_Rect& area, const Raster& raster, SDL_Point corner, const DrawCommand& command) {
    const uint32_t tint = pixel::Pack(command.color);
    const bool plain = tint == kWhite && !command.additive;
    // `area` in the raster's own coordinates: with the corner at (100, 50), an area at (110, 60)
    // starts at (10, 10).
    const SDL_Rect part{area.x - corner.x, area.y - corner.y, area.w, area.h};
    if (plain && !raster.opaque) {
        // SDL writes the clipped rectangle back into its target argument, hence the copy.
        SDL_Rect target = area;
        SDL_BlitSurface(raster.surface.get(), &part, surface_.get(), &target);
        return;
    }
    for (int row = 0; row < area.h; ++row) {
        const uint32_t* from = raster.bitmap.Row(part.y + row) + part.x;
        uint32_t* to = frame_.Row(area.y + row) + area.x;
        if (plain) {
            std::copy_n(from, area.w, to);
        } else {
            BlendRow(to, from, area.w, tint, command.additive, method_ == Method::Fast);
        }
    }
}

void Compositor::Copy(const SDL_Rect& area, const Compositor& other) {
    for (int y = area.y; y < area.y + area.h; ++y)
        std::copy_n(other.frame_.Row(y) + area.x, area.w, frame_.Row(y) + area.x);
}

void Compositor::Sample(const SDL_Rect& area, const Bitmap& bitmap, const Affine& bitmapToFrame,
                        const DrawCommand& command) {
    const std::optional<Affine> inverse = bitmapToFrame.Inverse();
    // A transform that flattens the bitmap has no inverse and covers no pixels.
    if (!inverse) return;
    const Affine back = *inverse;
    const Sampler sampler(bitmap, bitmapToFrame, command.fill);
    const uint32_t tint = pixel::Pack(command.color);
    // Upright, the columns' samples are the same in every row, so they are found once.
    std::optional<UprightRows> upright;
    const bool fast = method_ == Method::Fast;
    // With b and c zero, the bitmap's x depends on the frame column alone and its y on the row
    // alone.
    if (fast && back.b == 0 && back.c == 0 && !sampler.Radial()) {
        std::vector<Sampler::Along> columns(area.w);
        const Vec2 start = back.Apply({0.5f, static_cast<float>(area.y) + 0.5f});
        for (int x = 0; x < area.w; ++x)
            columns[x] = sampler.AlongAxis(0, start.x + back.a * static_cast<float>(area.x + x));
        upright.emplace(sampler, bitmap, std::move(columns));
    }
    std::optional<TurnedRows> turned;
    if (fast && !upright && !sampler.Radial()) turned.emplace(sampler, bitmap, area.w);
    uint32_t* row = row_.data();
    for (int y = area.y; y < area.y + area.h; ++y) {
        // The centre of frame column 0 in this row; the column offsets added later therefore count
        // from the frame's edge, not from `area.x`.
        const Vec2 start = back.Apply({0.5f, static_cast<float>(y) + 0.5f});
        // Blending a clear pixel changes nothing, and many are: the corners of a turned bitmap's bounds, and the
        // gaps in sparse art such as rays.
        const auto [begin, end] = sampler.Reach(start, {back.a, back.b}, area.x, area.w);
        // Both count from `area.x`, like the indices into the scratch row.
        if (begin >= end) continue;
        if (upright) {
            upright->Fill(row, sampler.AlongAxis(1, start.y), begin, end);
        } else if (turned) {
            turned->Fill(row, start, {back.a, back.b}, area.x, begin, end);
        } else {
            for (int x = begin; x < end; ++x) {
                const auto column = static_cast<float>(area.x + x);
                row[x] = sampler.At(start.x + back.a * column, start.y + back.b * column);
            }
        }
        uint32_t* to = frame_.Row(y) + area.x;
        if (fast && !command.additive) {
            // A clear pixel leaves the frame as it is.
            BlendRow(to + begin, row + begin, end - begin, tint, false, true);
            continue;
        }
        // Blends run by run, so clear samples leave the frame untouched. With samples clear,
        // clear, A, B, clear, one run from 2 to 4 is blended.
        for (int x = begin; x < end;) {
            while (x < end && row[x] < pixel::kClear) ++x;
            const int shown = x;
            while (x < end && row[x] >= pixel::kClear) ++x;
            if (x > shown) BlendRow(to + shown, row + shown, x - shown, tint, command.additive, fast);
        }
    }
}

}  // namespace tarvexo
