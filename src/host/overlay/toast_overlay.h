// Short messages that stack near the bottom of the screen and fade by themselves. They take no input.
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

private:
    struct Toast {
        std::string text;
        float lifetime = 0;
        float age = 0;
    };

    std::vector<Rect> Boxes() const;

    std::deque<Toast> toasts_;  // newest first
};

}  // namespace tarvexo::host
