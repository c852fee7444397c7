// The desktop's banner: in place of an advertisement, a strip that says that the prizes are play money. It takes no
// input, and steps aside for as long as one of the game's controls lies beneath it.
#pragma once

#include <string>
#include <utility>

#include "runtime/engine/overlay.h"

namespace tarvexo::host {

class BannerOverlay final : public Overlay {
public:
    BannerOverlay(int order, std::string name, Rect area) : Overlay(order), name_(std::move(name)), area_(area) {}

    void SetWanted(bool wanted);

    bool IsShown() const override { return wanted_ && hasRoom_; }
    void Advance() override;
    void Draw(Painter& painter) override;
    void Inspect(Inspection& inspection) override;

private:
    bool CoversAControl() const;

    std::string name_;
    Rect area_;
    bool wanted_ = false;
    bool hasRoom_ = false;
    double nextCheck_ = 0;
};

}  // namespace tarvexo::host
