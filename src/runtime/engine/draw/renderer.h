// Turns a Painter's list into pixels, in software, in a window or off screen. It repaints only what differs from the
// previous list, and nothing at all for a still screen. The design is letterboxed and rasterised at the window's
// own resolution, so it is sharp at any size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "runtime/engine/draw/bitmap.h"
#include "runtime/engine/draw/painter.h"

struct SDL_Window;

namespace tarvexo {

class Renderer {
public:
    struct Stats {
        uint64_t framesDrawn = 0;
        uint64_t pixelsRepainted = 0;
        uint64_t rasterized = 0;  // pictures, shapes and texts turned into pixels
        size_t cacheBytes = 0;
    };

    explicit Renderer(int width = 720, int height = 1280);
    // Draws on the window's surface and follows its size. The window must outlive the renderer and must not have
    // an SDL_Renderer.
    explicit Renderer(SDL_Window* window);
    ~Renderer();

    // Draws and presents the frame; false when there was nothing to do. It does not wait for the display.
    bool Render(const DrawList& frame);
    // The next Render repaints everything: call it when the window was exposed.
    void Invalidate();
    // Draws the frame at full quality and returns a copy of the pixels.
    Bitmap Capture(const DrawList& frame);

    // From the window's coordinates, as SDL's mouse events give them, to design space.
    Vec2 ToDesign(Vec2 windowPoint) const;
    Stats GetStats() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tarvexo
