/*
 * Collects the visible rectangles of texts, pictures and targets once, in the constructor, and
 * then scores boxes against that snapshot. ClearestPlace tries places from the bottom up and takes
 * the one that Hidden scores lowest. Screens that change later are not noticed, so a new message
 * needs a new object.
 */
#include "runtime/engine/shown_areas.h"

#include <algorithm>

#include "runtime/engine/overlay.h"

namespace tarvexo {
namespace {

// A covered area is dimmed, and hiding all of one weighs as hiding this small a share of an uncovered one.
constexpr float kCoveredWeight = 0.001f;
// Between a box against an edge and the edge.
constexpr float kEdgeRoom = 4;

float SizeOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.width * rect.height;
}

}  // namespace

ShownAreas::ShownAreas(std::initializer_list<std::string_view> own) {
    const Inspection inspection = Overlay::InspectAll();
    const auto add = [&](const std::string& path, const Rect& rect, bool covered) {
        const Rect visible = rect.Intersection(kDesignRect);
        if (visible.IsEmpty() || visible == kDesignRect) return;
        if (std::ranges::any_of(own, [&path](std::string_view prefix) { return path.starts_with(prefix); })) return;
        areas_.push_back({visible, covered});
    };
    for (const Inspection::Text& text : inspection.texts) add(text.path, text.rect, text.covered);
    for (const Inspection::Picture& picture : inspection.pictures) add(picture.path, picture.rect, picture.covered);
    for (const Inspection::Target& target : inspection.targets) add(target.path, target.rect, !target.reachable);
}

// A sum of overlaps, so where two areas lie on each other both count. Hiding 100 square units of
// an uncovered area adds 100, of a covered one 0.1. Leaving the top or bottom of the design adds
// the whole design's size; the sides are not checked.
float ShownAreas::Hidden(const Rect& box) const {
    float hidden = box.y < kDesignRect.y || box.Bottom() > kDesignRect.Bottom() ? SizeOf(kDesignRect) : 0;
    for (const Area& area : areas_) hidden += SizeOf(box.Intersection(area.rect)) * (area.covered ? kCoveredWeight : 1);
    return hidden;
}

Rect ShownAreas::ClearestPlace(Vec2 size, float lowest, float step, float rise) const {
    const float lefts[] = {kDesignRect.Center().x - size.x / 2, kDesignRect.x + kEdgeRoom,
                           kDesignRect.Right() - kEdgeRoom - size.x};
    Rect best{lefts[0], lowest - size.y, size.x, size.y};
    float least = Hidden(Rect{best.x, best.y - rise, size.x, size.y + rise});
    // `step` must be above 0, or the search would not end while nothing is clear. With a height of
    // 100 and a rise of 20, each test covers 120 units up from `bottom`.
    for (float bottom = lowest; least > 0 && bottom - size.y - rise >= kDesignRect.y; bottom -= step) {
        for (const float left : lefts) {
            const Rect place{left, bottom - size.y, size.x, size.y};
            const float hidden = Hidden(Rect{place.x, place.y - rise, size.x, size.y + rise});
            // Strictly less, so a tie keeps the lower line and, on one line, the centred place.
            if (hidden < least) {
                least = hidden;
                best = place;
                if (least == 0) break;
            }
        }
    }
    return best;
}

}  // namespace tarvexo
