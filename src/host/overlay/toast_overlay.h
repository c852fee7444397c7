// Short messages that stack in a band of the screen and fade by themselves. They take no input, and the band is one
// where they cover none of the game's controls, so that a toast never hides the button that a player reaches for. A
// stack stays in its band while that holds.
#pragma once

#include <compare>
#include <deque>
#include <string>
#include <vector>

#include "runtime/engine/overlay.h"

namespace tarvexo::host {

class ToastOverlay final : public Overlay {
public:
    using Overlay::Overlay;

    // A text that is already showing starts afresh instead of showing twice.
    void Show(const std::string& text);

    bool IsShown() const override { return !toasts_.empty(); }
    void Advance() override;
    void Draw(Painter& painter) override;
    void Inspect(Inspection& inspection) override;

    // The lines that the newest toast may stand on, tried in order; the stack rises from there.
    static constexpr float kBandBottoms[] = {1100, 1240, 900, 700, 480, 260};

private:
    struct Toast {
        std::string text;
        float lifetime = 0;
        float age = 0;
    };

    // The controls on screen: those that a tap would reach, and those hidden for now, such as under a popup's mask,
    // which may be uncovered while the toast still shows.
    struct Controls {
        static Controls OnScreen();
        std::vector<Rect> reachable;
        std::vector<Rect> hidden;
    };
    // What a stack standing on a line covers; fewer reachable controls come first, then fewer hidden ones.
    struct Cover {
        size_t reachable = 0;
        size_t hidden = 0;
        auto operator<=>(const Cover&) const = default;
    };

    std::vector<Rect> Boxes(float bottom) const;
    Cover Covered(float bottom, const Controls& controls) const;
    // The first band that covers no control at all, else the one that covers the fewest.
    float ClearestBand(const Controls& controls) const;
    // A stack keeps its band for as long as it covers no reachable control there, so that it stands still.
    void Place(bool isNewStack);

    std::deque<Toast> toasts_;  // newest first
    float bottom_ = kBandBottoms[0];
    double nextPlacing_ = 0;
};

}  // namespace tarvexo::host
