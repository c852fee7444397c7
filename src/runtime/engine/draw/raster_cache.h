// The pixels made from pictures, shapes and texts, kept up to a budget, least recently used out first.
// Something whose size is changing borrows pixels of a similar size; once it holds still it gets its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "runtime/engine/draw/painter.h"
#include "runtime/engine/draw/sdl_surface.h"

namespace tarvexo {

struct Raster {
    explicit Raster(Bitmap pixels);

    Bitmap bitmap;
    SdlSurface surface;  // over the bitmap
    // Every pixel that is not opaque lies within this many of the edge, so a rounded panel still hides what is
    // behind its middle.
    int clearEdge;
    bool opaque;
};

class RasterCache {
public:
    struct Found {
        std::shared_ptr<const Raster> raster;
        bool borrowed = false;  // made for another size; ask again in the next frame
    };

    // `pixels` is the size at which the command is shown.
    Found Find(const DrawCommand& command, Vec2 pixels, bool mayBorrow);
    void EndFrame();

    void SetBudget(size_t bytes) { budget_ = bytes; }
    size_t Bytes() const { return bytes_; }
    uint64_t RasterizedCount() const { return rasterized_; }

private:
    // What is shown, at whatever size.
    struct Subject {
        DrawCommand::Source source;
        Vec2 size;  // zero where it makes no difference to the pixels
        Insets slice;
        bool grey;

        size_t Hash() const;
        bool operator==(const Subject&) const = default;
    };
    struct Entry {
        Subject subject;
        Vec2 pixels;
        std::shared_ptr<const Raster> raster;
    };
    using Entries = std::list<Entry>;

    std::shared_ptr<const Raster> Add(const Subject& subject, Vec2 pixels);
    void DropOldest();

    Entries entries_;  // most recently used first
    std::unordered_multimap<size_t, Entries::iterator> index_;
    std::unordered_set<size_t> borrowedNow_, borrowedBefore_;
    size_t budget_ = 0;
    size_t bytes_ = 0;
    size_t droppedBytes_ = 0;  // since the heap last gave back its free pages
    uint64_t rasterized_ = 0;
};

}  // namespace tarvexo
