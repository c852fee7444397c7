// The full-screen placeholder of the advertisement that is playing. It takes all input; its button or the back key
// closes it.
#pragma once

#include "host/ad_player.h"
#include "runtime/engine/overlay.h"

namespace tarvexo::host {

class AdOverlay final : public Overlay {
public:
    AdOverlay(int order, AdPlayer& player) : Overlay(order), player_(player) {}

    bool IsShown() const override { return player_.Showing() != nullptr; }
    void Advance() override;
    void Draw(Painter& painter) override;
    bool Hits(Vec2 /*point*/) override { return true; }
    void OnPointer(const PointerInput& input) override;
    bool OnKey(const KeyInput& input) override;
    bool OnText(std::string_view /*utf8*/) override { return true; }
    void Inspect(Inspection& inspection) override;

private:
    AdPlayer& player_;
    bool closePressed_ = false;
};

}  // namespace tarvexo::host
