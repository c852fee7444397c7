// The desktop's banner: in place of an advertisement, a strip that says that the prizes are play money. It takes no
// input, and steps aside for as long as one of the game's controls lies beneath it or a toast over it.
#pragma once

#include <string>
#include <utility>

#include "host/overlay/toast_overlay.h"
#include "runtime/engine/overlay.h"

namespace tarvexo::host {

class BannerOverlay final : public Overlay {
public:
    BannerOverlay(int order, std::string name, Rect area, const ToastOverlay& toasts)
        : Overlay(order), name_(std::move(name)), area_(area), toasts_(toasts) {}

    void SetWanted(bool wanted);

    bool IsShown() const override { return wanted_ && hasRoom_ && !(toasts_.IsShown() && toasts_.Covers(area_)); }
    void Advance() override;
    void Draw(Painter& painter) override;
    void Inspect(Inspection& inspection) override;

private:
    bool CoversAControl() const;

    std::string name_;
    Rect area_;
    const ToastOverlay& toasts_;
    bool wanted_ = false;
    bool hasRoom_ = false;
    double nextCheck_ = 0;
};

}  // namespace tarvexo::host
