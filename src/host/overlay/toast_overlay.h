// Short messages, one at a time, that fade by themselves; the others wait their turn. They take no input, and stand
// where they cover no text, control or picture of any screen, whether a popup's mask dims it for now or not:
// on the host's strip at the very bottom of the design, which the screens keep free of them and which holds a line of
// text, centred or against an edge, else on the lowest line above it that is clear. A toast stays where it stands for
// as long as that holds, and moves as soon as a screen puts something beneath it.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "runtime/engine/overlay.h"

namespace tarvexo::host {

class ToastOverlay final : public Overlay {
public:
    using Overlay::Overlay;

    // A text that is already showing starts afresh, and one that already waits is not shown twice.
    void Show(const std::string& text);
    // Takes back a toast that shows or waits, which no longer holds.
    void Withdraw(const std::string& text);
    // Whether a toast lies over this part of the design, which the host's banners then leave to it.
    bool Covers(const Rect& area) const;

    bool IsShown() const override { return !toasts_.empty(); }
    void Advance() override;
    void Draw(Painter& painter) override;
    void Inspect(Inspection& inspection) override;

    // The host's strip, which the screens keep free of text and controls so that a short toast always has room there.
    static constexpr Rect kStrip{0, 1232, kDesignWidth, kDesignHeight - 1232};

private:
    struct Toast {
        std::string text;
        Vec2 size;  // of its box
        float letters = 0;
        float lifetime = 0;
        float age = 0;
    };

    // Where the showing toast stands; empty when none shows.
    std::optional<Rect> Box() const;
    // On the lowest line on which the toast hides nothing, else the one where it hides least.
    void Place(bool isNewToast);

    std::deque<Toast> toasts_;  // the showing one first
    Rect place_;                // of the showing one
    double nextPlacing_ = 0;
};

}  // namespace tarvexo::host
