#include "runtime/engine/draw/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "runtime/engine/draw/compositor.h"
#include "runtime/engine/draw/damage.h"
#include "runtime/engine/draw/pixel.h"

namespace tarvexo {
namespace {

constexpr size_t kLeastCacheBytes = 32 << 20;
constexpr size_t kCachedScreens = 6;
constexpr float kFarOffScreen = 1e6f;
constexpr float kUprightTolerance = 1e-5f;
constexpr Uint8 kLetterbox[] = {0x12, 0x0E, 0x33};

int Snap(float value) {
    return static_cast<int>(std::floor(std::clamp(value, -kFarOffScreen, kFarOffScreen) + 0.5f));
}

SDL_Rect Snapped(const Rect& rect, int margin = 0) {
    const int left = Snap(rect.x) - margin;
    const int top = Snap(rect.y) - margin;
    return {left, top, Snap(rect.Right()) + margin - left, Snap(rect.Bottom()) + margin - top};
}

SDL_Rect Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    return SDL_IntersectRect(&a, &b, &both) ? both : SDL_Rect{};
}

// The largest rectangle of the design's proportions in the middle of a screen.
SDL_Rect Letterboxed(int width, int height) {
    const float scale = std::min(static_cast<float>(width) / kDesignWidth, static_cast<float>(height) / kDesignHeight);
    const int fittedWidth = std::max(1, Snap(kDesignWidth * scale));
    const int fittedHeight = std::max(1, Snap(kDesignHeight * scale));
    return {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight};
}

// Where a command falls in the frame's pixels.
struct Footprint {
    Footprint(const DrawCommand& command, const Affine& designToFrame)
        : toFrame(designToFrame * command.transform),
          bounds(toFrame.Bounds({0, 0, command.size.x, command.size.y})),
          reach(Overlap(Snapped(bounds, 2), Snapped(designToFrame.Bounds(command.clip)))),
          upright(std::abs(toFrame.b) + std::abs(toFrame.c) < kUprightTolerance) {}

    Affine toFrame;
    Rect bounds;
    SDL_Rect reach;  // no pixel outside it is touched
    bool upright;
};

}  // namespace

class Renderer::Impl {
public:
    Impl(SDL_Window* window, int width, int height) : window_(window) { Resize(width, height); }

    bool Render(const DrawList& given) {
        SDL_Surface* screen = window_ ? SDL_GetWindowSurface(window_) : nullptr;
        if (window_ && !screen) throw DrawError(std::string("cannot draw in the window: ") + SDL_GetError());
        if (screen && (screen->w != screenSize_.x || screen->h != screenSize_.y)) Resize(screen->w, screen->h);
        const DrawList& frame = Settled(given);

        // Left set if painting throws, since the pixels then match neither list.
        const bool everything = std::exchange(invalid_, true);
        const size_t split = BackdropEnd(frame);
        Damage damage = std::exchange(unsharp_, {});
        if (everything) {
            damage.Add(WholeFrame());
            if (split > 0) UpdateBackdrop(frame, split, [](const SDL_Rect&) { return false; });
        } else {
            // The commands that end both lists are drawn over every difference; where one of them covers a
            // change, a pulsing button behind an open dialog say, the pixels stay as they are.
            const size_t unchanged = UnchangedTop(frame);
            std::vector<Footprint> top;
            for (size_t i = unchanged; i < frame.size(); ++i) top.emplace_back(frame[i], designToFrame_);
            // Hidden under one of the commands from `lowest` up.
            const auto hidden = [&](const SDL_Rect& area, size_t lowest = 0) {
                for (size_t i = top.size(); i > 0 && unchanged + i > lowest; --i) {
                    if (Hides(frame[unchanged + i - 1], top[i - 1], area, true)) return true;
                }
                return false;
            };
            ForEachDifference(shown_, frame, [&](const DrawCommand& command) {
                const SDL_Rect reach = Overlap(Footprint(command, designToFrame_).reach, WholeFrame());
                if (!SDL_RectEmpty(&reach) && !hidden(reach)) damage.Add(reach);
            });
            if (split > 0) {
                // Only what the frame paints over the backdrop may hide it, since the backdrop's pixels show
                // wherever that is not painted.
                const auto shown =
                    UpdateBackdrop(frame, split, [&](const SDL_Rect& area) { return hidden(area, split); });
                for (const SDL_Rect& area : shown) damage.Add(area);
            }
        }
        if (!damage.Rects().empty()) {
            Repaint(*compositor_, frame, damage.Rects(), true, split, unsharp_);
            if (screen) Present(*screen, damage.Rects(), everything);
            ++framesDrawn_;
        }
        shown_ = frame;
        cache_.EndFrame();
        invalid_ = false;
        return !damage.Rects().empty();
    }

    Bitmap Capture(const DrawList& frame) {
        invalid_ = true;
        Damage ignored;
        Repaint(*compositor_, frame, {WholeFrame()}, false, 0, ignored);
        cache_.EndFrame();
        shown_ = frame;
        ++framesDrawn_;
        Bitmap copy = compositor_->Pixels();
        for (uint32_t& value : copy.pixels) value |= pixel::kAlpha;
        return copy;
    }

    void Invalidate() { invalid_ = true; }

    Vec2 ToDesign(Vec2 point) const {
        SDL_Point size = screenSize_;
        if (window_) SDL_GetWindowSize(window_, &size.x, &size.y);
        const SDL_Rect view = Letterboxed(size.x, size.y);
        return (point - Vec2(view.x, view.y)) * kDesignRect.Size() / Vec2(view.w, view.h);
    }

    Stats GetStats() const { return {framesDrawn_, pixelsRepainted_, cache_.RasterizedCount(), cache_.Bytes()}; }

private:
    SDL_Rect WholeFrame() const { return {0, 0, viewport_.w, viewport_.h}; }

    void Resize(int width, int height) {
        screenSize_ = {width, height};
        viewport_ = Letterboxed(width, height);
        designToFrame_ = Affine::Scaling(Vec2(viewport_.w, viewport_.h) / kDesignRect.Size());
        compositor_.emplace(viewport_.w, viewport_.h);
        backdrop_.reset();
        cache_.SetBudget(std::max(kLeastCacheBytes, kCachedScreens * viewport_.w * viewport_.h * sizeof(uint32_t)));
        unsharp_ = {};
        invalid_ = true;
    }

    // Paints each area afresh, from the commands up from `split`, over what the backdrop holds there.
    void Repaint(Compositor& target, std::span<const DrawCommand> frame, const std::vector<SDL_Rect>& areas,
                 bool mayBorrow, size_t split, Damage& unsharp) {
        std::vector<Footprint> footprints;
        footprints.reserve(frame.size());
        for (const DrawCommand& command : frame) footprints.emplace_back(command, designToFrame_);

        for (const SDL_Rect& area : areas) {
            size_t first = frame.size();
            while (first > split && !Hides(frame[first - 1], footprints[first - 1], area, mayBorrow)) --first;
            if (first > split) {
                --first;
            } else if (split > 0) {
                target.Copy(area, *backdrop_);
            } else {
                target.Fill(area, pixel::kAlpha);
            }
            for (size_t i = first; i < frame.size(); ++i) {
                const SDL_Rect part = Overlap(footprints[i].reach, area);
                if (!SDL_RectEmpty(&part)) Paint(target, frame[i], footprints[i], part, mayBorrow, unsharp);
            }
            pixelsRepainted_ += static_cast<uint64_t>(area.w) * area.h;
        }
    }

    // Where the backdrop ends: at the topmost see-through mask over the whole frame, or 0 where there is none.
    // What lies under such a mask is kept painted apart, so that a dialog that grows or sways over it does not
    // repaint the whole screen beneath.
    size_t BackdropEnd(const DrawList& frame) const {
        for (size_t i = frame.size(); i > 0; --i) {
            const DrawCommand& command = frame[i - 1];
            if (command.color.a < 1 && !command.additive && FillsFrame(command)) return i - 1;
        }
        return 0;
    }

    // Whether the command is a flat colour over every pixel of the frame.
    bool FillsFrame(const DrawCommand& command) const {
        if (!std::holds_alternative<DrawCommand::Solid>(command.source) || command.fill != PartialFill{}) return false;
        const Footprint footprint(command, designToFrame_);
        const SDL_Rect whole = WholeFrame();
        const SDL_Rect covered = Overlap(Overlap(footprint.reach, Snapped(footprint.bounds)), whole);
        return footprint.upright && SDL_RectEquals(&covered, &whole);
    }

    // The frame with each flat colour over all of it written the same way, however far beyond the frame it
    // reaches: a mask that grows with its dialog then paints no differently from one frame to the next.
    const DrawList& Settled(const DrawList& frame) {
        const auto loose = [&](const DrawCommand& command) {
            return FillsFrame(command) && !(command.transform == Affine{} && command.size == kDesignRect.Size() &&
                                            command.clip == kDesignRect && command.slice == Insets{});
        };
        if (std::ranges::none_of(frame, loose)) return frame;
        settled_ = frame;
        for (DrawCommand& command : settled_) {
            if (!loose(command)) continue;
            command.size = kDesignRect.Size();
            command.transform = Affine{};
            command.clip = kDesignRect;
            command.slice = {};
        }
        return settled_;
    }

    // Brings the backdrop up to the commands below `split`, and gives the areas that changed. An area that
    // `hidden` says the frame does not show waits for a frame that does.
    std::vector<SDL_Rect> UpdateBackdrop(const DrawList& frame, size_t split,
                                         const std::function<bool(const SDL_Rect&)>& hidden) {
        DrawList below(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(split));
        Damage damage = std::exchange(backdropDue_, {});
        if (!backdrop_) {
            backdrop_.emplace(viewport_.w, viewport_.h);
            damage.Add(WholeFrame());
        } else {
            ForEachDifference(backdropShown_, below, [&](const DrawCommand& command) {
                damage.Add(Overlap(Footprint(command, designToFrame_).reach, WholeFrame()));
            });
        }
        backdropShown_ = std::move(below);
        std::vector<SDL_Rect> painted;
        Damage later;
        for (const SDL_Rect& area : damage.Rects()) {
            if (hidden(area)) {
                later.Add(area);
            } else {
                painted.push_back(area);
            }
        }
        // Should painting throw, the backdrop matches no list until it is painted afresh.
        backdropDue_.Add(WholeFrame());
        Damage unsharp;
        Repaint(*backdrop_, backdropShown_, painted, true, 0, unsharp);
        for (const SDL_Rect& area : unsharp.Rects()) later.Add(area);
        backdropDue_ = std::move(later);
        return painted;
    }

    // Where the commands that end both the shown list and this one begin.
    size_t UnchangedTop(const DrawList& frame) const {
        size_t same = 0;
        while (same < frame.size() && same < shown_.size() &&
               frame[frame.size() - 1 - same] == shown_[shown_.size() - 1 - same]) {
            ++same;
        }
        return frame.size() - same;
    }

    // Whether nothing under the command shows anywhere in the area.
    bool Hides(const DrawCommand& command, const Footprint& footprint, const SDL_Rect& area, bool mayBorrow) {
        if (!footprint.upright || command.color.a < 1 || command.additive || command.fill != PartialFill{})
            return false;
        const auto contains = [&](const SDL_Rect& rect) {
            const SDL_Rect covered = Overlap(rect, area);
            return SDL_RectEquals(&covered, &area);
        };
        if (!contains(footprint.reach) || !contains(Snapped(footprint.bounds))) return false;
        if (std::holds_alternative<DrawCommand::Solid>(command.source)) return true;
        const RasterCache::Found found = cache_.Find(command, footprint.bounds.Size(), mayBorrow);
        const std::optional<SDL_Rect> place = PixelPlace(found, footprint);
        if (!place) return false;
        const int edge = found.raster->clearEdge;
        return contains({place->x + edge, place->y + edge, place->w - 2 * edge, place->h - 2 * edge});
    }

    // Where the raster lies pixel for pixel, if it does.
    static std::optional<SDL_Rect> PixelPlace(const RasterCache::Found& found, const Footprint& footprint) {
        const Bitmap& bitmap = found.raster->bitmap;
        const Vec2 misfit = glm::abs(Vec2(bitmap.width, bitmap.height) - footprint.bounds.Size());
        if (found.borrowed || !footprint.upright || misfit.x > 1 || misfit.y > 1) return std::nullopt;
        return SDL_Rect{Snap(footprint.bounds.x), Snap(footprint.bounds.y), bitmap.width, bitmap.height};
    }

    void Paint(Compositor& target, const DrawCommand& command, const Footprint& footprint, const SDL_Rect& area,
               bool mayBorrow, Damage& unsharp) {
        if (std::holds_alternative<DrawCommand::Solid>(command.source))
            return PaintSolid(target, command, footprint, area);

        const Affine& toFrame = footprint.toFrame;
        const Vec2 pixels =
            footprint.upright ? footprint.bounds.Size()
                              : command.size * Vec2(std::hypot(toFrame.a, toFrame.b), std::hypot(toFrame.c, toFrame.d));
        const RasterCache::Found found = cache_.Find(command, pixels, mayBorrow);
        if (found.borrowed) unsharp.Add(Overlap(footprint.reach, WholeFrame()));

        const Bitmap& bitmap = found.raster->bitmap;
        const std::optional<SDL_Rect> place = PixelPlace(found, footprint);
        if (!place) {
            const Affine stretch = Affine::Scaling(command.size / Vec2(bitmap.width, bitmap.height));
            return target.Sample(area, bitmap, toFrame * stretch, command);
        }
        const SDL_Rect part = Overlap(area, *place);
        if (toFrame.a > 0 && toFrame.d > 0 && command.fill == PartialFill{}) {
            return target.Copy(part, *found.raster, {place->x, place->y}, command);
        }
        const Vec2 flip(toFrame.a < 0 ? -1 : 1, toFrame.d < 0 ? -1 : 1);
        const Vec2 corner(place->x + (flip.x < 0 ? place->w : 0), place->y + (flip.y < 0 ? place->h : 0));
        target.Sample(part, bitmap, Affine::Translation(corner) * Affine::Scaling(flip), command);
    }

    void PaintSolid(Compositor& target, DrawCommand command, const Footprint& footprint, const SDL_Rect& area) {
        if (command.grey) command.color = pixel::Unpack(pixel::Greyed(pixel::Pack(command.color)));
        if (footprint.upright && command.fill == PartialFill{}) {
            return target.Fill(Overlap(area, Snapped(footprint.bounds)), pixel::Pack(command.color), command.additive);
        }
        static const Bitmap white(1, 1, 0xFFFFFFFF);
        target.Sample(area, white, footprint.toFrame * Affine::Scaling(command.size), command);
    }

    void Present(SDL_Surface& screen, std::vector<SDL_Rect> areas, bool everything) {
        if (everything)
            SDL_FillRect(&screen, nullptr, SDL_MapRGB(screen.format, kLetterbox[0], kLetterbox[1], kLetterbox[2]));
        for (SDL_Rect& area : areas) {
            const SDL_Rect source = area;
            area.x += viewport_.x;
            area.y += viewport_.y;
            SDL_BlitSurface(&compositor_->Surface(), &source, &screen, &area);
        }
        if (everything) areas = {{0, 0, screen.w, screen.h}};
        SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
    }

    SDL_Window* window_;
    SDL_Point screenSize_{};
    SDL_Rect viewport_{};
    Affine designToFrame_;
    std::optional<Compositor> compositor_;
    RasterCache cache_;
    DrawList shown_;
    DrawList settled_;
    Damage unsharp_;  // painted with borrowed pixels, so due again
    std::optional<Compositor> backdrop_;
    DrawList backdropShown_;
    Damage backdropDue_;  // where the backdrop's pixels may not match its list
    bool invalid_ = true;
    uint64_t framesDrawn_ = 0;
    uint64_t pixelsRepainted_ = 0;
};

Renderer::Renderer(int width, int height) : impl_(std::make_unique<Impl>(nullptr, width, height)) {}

Renderer::Renderer(SDL_Window* window) {
    // X11 takes pixels directly; SDL would otherwise pass them through OpenGL, which may be emulated and costs 80 MB.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string_view(driver) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    impl_ = std::make_unique<Impl>(window, width, height);
}

Renderer::~Renderer() = default;

bool Renderer::Render(const DrawList& frame) {
    return impl_->Render(frame);
}

void Renderer::Invalidate() {
    impl_->Invalidate();
}

Bitmap Renderer::Capture(const DrawList& frame) {
    return impl_->Capture(frame);
}

Vec2 Renderer::ToDesign(Vec2 windowPoint) const {
    return impl_->ToDesign(windowPoint);
}

Renderer::Stats Renderer::GetStats() const {
    return impl_->GetStats();
}

}  // namespace tarvexo
