/*
 * Keeps rasterized pixels for draw commands so that later frames can reuse them. Find reduces a
 * command to a subject and a size, then returns a close enough entry or has Add rasterize a new
 * one, which pushes out entries from the back of the list. The list holds the order of use and the
 * index finds its nodes by hash, so both must change together. EndFrame belongs after each frame's
 * lookups, since it decides which borrowed sizes count as holding still.
 */
#include "runtime/engine/draw/raster_cache.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "runtime/engine/draw/pixel.h"

namespace tarvexo {
namespace {

constexpr float kSizeSteps = 16;  // sizes closer than this part of a pixel are the same
constexpr float kMaxSide = 4096;
constexpr float kMaxPixels = 9e6f;
// How much smaller or larger borrowed pixels may be before they look blurred or jagged.
constexpr float kLeastBorrowedRatio = 0.8f;
constexpr float kMostBorrowedRatio = 2.1f;
constexpr size_t kMaxEntries = 2000;
// Pixels come and go in many sizes, and the holes that they leave in the heap stay resident until they are handed back
// to the system. Without that the process grows game after game while the cache itself stays within its budget. Handed
// back this often, what is freed but still resident stays under an eighth of the cache's least budget.
constexpr size_t kDroppedBytesToHandBack = 4 << 20;

size_t Combine(size_t seed, float value) {
    return seed * 1000003 ^ std::hash<float>()(value);
}

size_t BytesOf(const Raster& raster) {
    return raster.bitmap.pixels.size() * sizeof(uint32_t);
}

// A request for 5000 by 5000 is clamped to 4096 by 4096, then scaled to 3000 by 3000. The lower
// bound of 1 also keeps Find's division by this size away from zero.
Vec2 Affordable(Vec2 pixels) {
    pixels = glm::clamp(pixels, Vec2(1), Vec2(kMaxSide));
    pixels *= std::min(1.0f, std::sqrt(kMaxPixels / (pixels.x * pixels.y)));
    return glm::round(pixels * kSizeSteps) / kSizeSteps;
}

// For each of `length` pixels, which of the picture's `source` pixels it shows when only the middle is stretched.
std::vector<int> SliceMap(int length, int source, int head, int tail) {
    // With length 10, source 6, head 2 and tail 2, the map is 0 1 2 2 2 3 3 3 4 5.
    std::vector<int> map(length);
    for (int i = 0; i < length; ++i) {
        int from = i;
        // When head and tail do not both fit, the second test keeps the tail from taking the
        // head's share. The division below is reached only with head <= i < length - tail, so its
        // divisor is positive.
        if (i >= length - tail && i >= std::min(head, length / 2)) {
            from = source - (length - i);
        } else if (i >= head) {
            from = head + (i - head) * (source - head - tail) / (length - head - tail);
        }
        map[i] = std::clamp(from, 0, source - 1);
    }
    return map;
}

Bitmap Sliced(const Picture& picture, Vec2 size, Insets slice, int width, int height) {
    const Vec2 scale = Vec2(width, height) / size;
    const Vec2 own = Affordable(picture.Size() * scale);
    const Bitmap whole = picture.Rasterize(RoundToInt(own.x), RoundToInt(own.y));
    const auto columns =
        SliceMap(width, whole.width, RoundToInt(slice.left * scale.x), RoundToInt(slice.right * scale.x));
    const auto rows =
        SliceMap(height, whole.height, RoundToInt(slice.top * scale.y), RoundToInt(slice.bottom * scale.y));
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.Row(y)[x] = whole.At(columns[x], rows[y]);
    }
    return bitmap;
}

int ClearEdgeOf(const Bitmap& bitmap) {
    int edge = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        const int fromTopOrBottom = std::min(y, bitmap.height - 1 - y);
        for (int x = 0; x < bitmap.width; ++x) {
            // Alpha is the top byte, so one comparison finds every pixel that is not fully opaque.
            // One at x 3, y 5 in a 10 by 20 bitmap gives an edge of 4.
            if (bitmap.At(x, y) < pixel::kAlpha) {
                edge = std::max(edge, 1 + std::min({x, bitmap.width - 1 - x, fromTopOrBottom}));
            }
        }
    }
    return edge;
}

}  // namespace

// Members initialize in declaration order: the bitmap must stay ahead of the surface and
// clearEdge, which read it, and clearEdge ahead of opaque.
Raster::Raster(Bitmap pixels)
    : bitmap(std::move(pixels)), surface(SurfaceOver(bitmap)), clearEdge(ClearEdgeOf(bitmap)), opaque(clearEdge == 0) {}

// Slice, grey and most of a shape are left out, so different subjects can share a hash; Find
// settles it with a full comparison.
size_t RasterCache::Subject::Hash() const {
    size_t hash = 0;
    if (const auto* picture = std::get_if<PictureRef>(&source)) hash = std::hash<PictureRef>()(*picture);
    if (const auto* text = std::get_if<TextLayoutRef>(&source)) hash = std::hash<TextLayoutRef>()(*text);
    if (const auto* shape = std::get_if<Shape>(&source)) hash = pixel::Pack(shape->bottom);
    return Combine(Combine(hash, size.x), size.y);
}

RasterCache::Found RasterCache::Find(const DrawCommand& command, Vec2 pixels, bool mayBorrow) {
    // An unsliced picture simply stretches, so its pixels serve commands of any design size.
    const bool stretches = std::holds_alternative<PictureRef>(command.source) && command.slice == Insets{};
    const Subject subject{command.source, stretches ? Vec2(0) : command.size, command.slice, command.grey};
    const size_t hash = subject.Hash();
    pixels = Affordable(pixels);

    auto best = entries_.end();
    float bestError = 0;
    for (auto [at, end] = index_.equal_range(hash); at != end; ++at) {
        const Entry& entry = *at->second;
        const Vec2 ratio = entry.pixels / pixels;
        // For a wanted width of 100, widths from 80 to 210 qualify.
        if (std::min(ratio.x, ratio.y) < kLeastBorrowedRatio || std::max(ratio.x, ratio.y) > kMostBorrowedRatio)
            continue;
        const float error = std::abs(ratio.x - 1) + std::abs(ratio.y - 1);
        if ((best == entries_.end() || error < bestError) && entry.subject == subject) {
            best = at->second;
            bestError = error;
        }
    }
    if (best == entries_.end()) return {Add(subject, pixels)};

    const bool borrowed = best->pixels != pixels;
    if (borrowed) {
        // A size growing through 100, 110 and 120 makes a new key each frame and keeps borrowing.
        // Held at 120, its key is found in the previous frame's set and it gets its own pixels.
        const size_t request = Combine(Combine(hash, pixels.x), pixels.y);
        if (!mayBorrow || borrowedBefore_.contains(request)) return {Add(subject, pixels)};
        borrowedNow_.insert(request);
    }
    // Splicing moves the node without invalidating the iterator that the index holds.
    entries_.splice(entries_.begin(), entries_, best);
    return {best->raster, borrowed};
}

void RasterCache::EndFrame() {
    borrowedBefore_.swap(borrowedNow_);
    borrowedNow_.clear();
    if (droppedBytes_ >= kDroppedBytesToHandBack) {
        droppedBytes_ = 0;
        malloc_trim(0);
    }
}

std::shared_ptr<const Raster> RasterCache::Add(const Subject& subject, Vec2 pixels) {
    const int width = RoundToInt(pixels.x);
    const int height = RoundToInt(pixels.y);
    Bitmap bitmap;
    if (const auto* picture = std::get_if<PictureRef>(&subject.source)) {
        bitmap = subject.slice == Insets{} ? (*picture)->Rasterize(width, height)
                                           : Sliced(**picture, subject.size, subject.slice, width, height);
    } else if (const auto* text = std::get_if<TextLayoutRef>(&subject.source)) {
        bitmap = (*text)->Rasterize((*text)->InkBounds(), width, height);
    } else {
        bitmap = std::get<Shape>(subject.source).Rasterize(subject.size, width, height);
    }
    if (subject.grey) std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), pixel::Greyed);

    const auto raster = std::make_shared<const Raster>(std::move(bitmap));
    ++rasterized_;
    // Counted before the loop so that room is made for the new raster, which is not yet listed and
    // cannot be dropped. One larger than the whole budget empties the list and is still kept.
    bytes_ += BytesOf(*raster);
    while (!entries_.empty() && (bytes_ > budget_ || entries_.size() >= kMaxEntries)) DropOldest();
    entries_.push_front({subject, pixels, raster});
    index_.emplace(subject.Hash(), entries_.begin());
    return raster;
}

void RasterCache::DropOldest() {
    const auto oldest = std::prev(entries_.end());
    // Entries can share a hash, so the walk looks for this very node. It has no end check and
    // relies on Add having indexed every entry.
    auto at = index_.equal_range(oldest->subject.Hash()).first;
    while (at->second != oldest) ++at;
    index_.erase(at);
    // The sizes must be read before pop_back, which may free the raster.
    bytes_ -= BytesOf(*oldest->raster);
    droppedBytes_ += BytesOf(*oldest->raster);
    entries_.pop_back();
}

}  // namespace tarvexo
