// Short messages that stack in a band of the screen and fade by themselves. They take no input, and the band is one
// where they cover none of the game's controls, so that a toast never hides the button that a player reaches for.
#pragma once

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

    std::vector<Rect> Boxes(float bottom) const;
    // The first band whose boxes cover no control that a tap would reach, else the one that covers the fewest.
    float ClearestBand() const;
    void Place();

    std::deque<Toast> toasts_;  // newest first
    float bottom_ = kBandBottoms[0];
    double nextPlacing_ = 0;
};

}  // namespace tarvexo::host
