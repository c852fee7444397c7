/*
 * Finds what differs between two draw lists and gathers rectangles into a short list for
 * repainting. The comparison walks both lists from the front, realigning them after insertions and
 * removals. The two parts share no state.
 */
#include "runtime/engine/draw/damage.h"

#include <algorithm>
#include <span>

namespace tarvexo {
namespace {

constexpr size_t kMaxRects = 12;
constexpr int kCheapWaste = 48 * 48;  // pixels worth repainting needlessly to save a pass over the list
// Bounds the search after a mismatch, so that very different lists do not cost a full scan per
// command.
constexpr size_t kLookAhead = 12;

int AreaOf(const SDL_Rect& rect) {
    return rect.w * rect.h;
}

SDL_Rect UnionOf(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

using Commands = std::span<const DrawCommand>;

// How many commands to skip to reach `wanted`; 0 when it is not near, nor where the lists' lengths would put it.
size_t DistanceTo(const DrawCommand& wanted, Commands list, size_t otherLength) {
    // Starts at 1 because the caller has already compared the fronts.
    for (size_t skip = 1; skip < std::min(list.size(), kLookAhead); ++skip) {
        if (list[skip] == wanted) return skip;
    }
    // Catches a long insertion: with 40 commands against 25, the wanted one may be at index 15.
    return list.size() > otherLength && list[list.size() - otherLength] == wanted ? list.size() - otherLength : 0;
}

}  // namespace

void Damage::Add(SDL_Rect rect) {
    if (SDL_RectEmpty(&rect)) return;
    // Negative for overlaps. It reads `rect` by reference, so it follows the rectangle as it
    // grows.
    const auto waste = [&](const SDL_Rect& other) {
        return AreaOf(UnionOf(rect, other)) - AreaOf(rect) - AreaOf(other);
    };
    while (!rects_.empty()) {
        const auto nearest = std::ranges::min_element(rects_, {}, waste);
        // Loops because a merged rectangle may now be cheap to join with another. A full list
        // forces a merge, so it stays within kMaxRects.
        if (waste(*nearest) > kCheapWaste && rects_.size() < kMaxRects) break;
        rect = UnionOf(rect, *nearest);
        rects_.erase(nearest);
    }
    rects_.push_back(rect);
}

void ForEachDifference(const DrawList& before, const DrawList& after,
                       const std::function<void(const DrawCommand&)>& report) {
    Commands old = before;
    Commands now = after;
    // Drops the common tail first, leaving the walk just the stretch that changed.
    while (!old.empty() && !now.empty() && old.back() == now.back()) {
        old = old.first(old.size() - 1);
        now = now.first(now.size() - 1);
    }
    const auto drop = [&](Commands& list, size_t count) {
        std::ranges::for_each(list.first(count), std::cref(report));
        list = list.subspan(count);
    };
    while (!old.empty() && !now.empty()) {
        if (old.front() == now.front()) {
            old = old.subspan(1);
            now = now.subspan(1);
        } else if (const size_t added = DistanceTo(old.front(), now, old.size())) {
            drop(now, added);
        } else if (const size_t removed = DistanceTo(now.front(), old, now.size())) {
            drop(old, removed);
        } else {
            // Neither command turns up in the other list, so one replaced the other and both are
            // reported.
            drop(old, 1);
            drop(now, 1);
        }
    }
    drop(old, old.size());
    drop(now, now.size());
}

}  // namespace tarvexo
