// Which parts of the screen must be repainted to get from one frame to the next.
#pragma once

#include <SDL_rect.h>

#include <functional>
#include <vector>

#include "runtime/engine/draw/painter.h"

namespace tarvexo {

// A few rectangles that together cover all that were added.
class Damage {
public:
    void Add(SDL_Rect rect);
    const std::vector<SDL_Rect>& Rects() const { return rects_; }

private:
    std::vector<SDL_Rect> rects_;
};

// Reports each command that is in only one of the lists or has changed its place in the order. It may report more.
void ForEachDifference(const DrawList& before, const DrawList& after,
                       const std::function<void(const DrawCommand&)>& report);

}  // namespace tarvexo
