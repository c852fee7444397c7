// Blends rasters and flat colours into the frame's pixels. An upright, untinted raster is a plain SDL copy. SDL's
// software path neither filters nor smooths edges, so anything turned, scaled or partly filled is sampled here.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/engine/draw/raster_cache.h"

namespace tarvexo {

class Compositor {
public:
    // `EachPixel` works a pixel at a time in the plainest way; `Fast` must make exactly the same pixels.
    enum class Method { Fast, EachPixel };

    Compositor(int width, int height, Method method = Method::Fast);

    // The alpha bytes mean nothing.
    const Bitmap& Pixels() const { return frame_; }
    SDL_Surface& Surface() { return *surface_; }

    // Each paints only `area`, which must lie within the frame. The command gives the colour, blend and partial fill.
    void Fill(const SDL_Rect& area, uint32_t color, bool additive = false);
    void Copy(const SDL_Rect& area, const Raster& raster, SDL_Point corner, const DrawCommand& command);
    // The same area of another frame of the same size.
    void Copy(const SDL_Rect& area, const Compositor& other);
    void Sample(const SDL_Rect& area, const Bitmap& bitmap, const Affine& bitmapToFrame, const DrawCommand& command);

private:
    Bitmap frame_;
    SdlSurface surface_;
    std::vector<uint32_t> row_;
    Method method_;
};

}  // namespace tarvexo
