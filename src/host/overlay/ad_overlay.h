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
    // A tap on the close button may land just after the break has ended by itself.
    float LingerSeconds() const override { return kLingerSeconds; }
    void OnPointer(const PointerInput& input) override;
    bool OnKey(const KeyInput& input) override;
    bool OnText(std::string_view /*utf8*/) override { return true; }
    void Inspect(Inspection& inspection) override;

    static constexpr float kLingerSeconds = 0.4f;
    // Beside the title, where no control of the game lies beneath: not over the counters at the top.
    static constexpr Rect kCloseButton{592, 300, 80, 80};

private:
    AdPlayer& player_;
    bool closePressed_ = false;
    const AdPlayer::Ad* pressedAd_ = nullptr;
};

}  // namespace tarvexo::host
