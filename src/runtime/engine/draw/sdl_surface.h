// Ownership of SDL surfaces and their exchange with bitmaps. For the drawing code's own .cpp files only.
#pragma once

#include <SDL.h>

#include <memory>

#include "runtime/engine/draw/bitmap.h"

namespace tarvexo {

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

// A surface over the bitmap's own pixels, which must outlive it.
SdlSurface SurfaceOver(const Bitmap& bitmap, Uint32 format = SDL_PIXELFORMAT_ARGB8888);
Bitmap CopyOf(SDL_Surface& surface);

}  // namespace tarvexo
