#include "host/overlay/banner_overlay.h"

#include <array>

#include "runtime/engine/draw/painter.h"
#include "runtime/engine/shown_areas.h"
#include "runtime/engine/time.h"

namespace tarvexo::host {
namespace {

constexpr const char* kText = "Just for fun: every prize is play money";
// Narrower than the screen, whose corner holds the player's code.
constexpr float kWidth = 520;
// Left of the middle, so that the player's code in the right corner, which is as wide as its letters, stays clear.
constexpr float kLeftOfMiddle = 35;
// The little blocks on either side of the text, from the strip's edge inwards.
constexpr std::array kBlockTones{"coral", "sun"};
constexpr Vec2 kBlockSize{20, 20};
constexpr float kBlockPitch = 26;
// Looking at everything that the screens show is too dear for each frame.
constexpr double kCheckSeconds = 0.5;

}  // namespace

void BannerOverlay::SetWanted(bool wanted) {
    if (!wanted && hiding_ == Hiding::Never) return;
    wanted_ = wanted;
    if (!wanted) hasRoom_ = false;
    nextCheck_ = 0;
}

void BannerOverlay::Advance() {
    if (!wanted_ || Time::PreciseUnscaledNow() < nextCheck_) return;
    nextCheck_ = Time::PreciseUnscaledNow() + kCheckSeconds;
    hasRoom_ = !HidesSomething();
}

bool BannerOverlay::HidesSomething() const {
    return ShownAreas({"Host/"}).Hidden(Box()) > 0;
}

Rect BannerOverlay::Box() const {
    return Rect::Around(area_.Center() - Vec2(kLeftOfMiddle, 0), {kWidth, area_.Size().y});
}

void BannerOverlay::Draw(Painter& painter) {
    const Rect box = Box();
    const Vec2 center = box.Center();
    painter.Draw(Shape::Box(ThemeColor("ink"), Shape::kRound), box);
    float fromCenter = kWidth / 2;
    for (const char* tone : kBlockTones) {
        fromCenter -= kBlockPitch;
        const Shape block = Shape::Slab(FindTone(tone).value());
        for (const float x : {-fromCenter, fromCenter})
            painter.Draw(block, Rect::Around(center + Vec2(x, 0), kBlockSize));
    }
    painter.DrawText(
        kText, {.size = 22, .color = ThemeColor("lilac"), .align = TextAlign::Center, .valign = TextVAlign::Middle},
        box);
}

void BannerOverlay::Inspect(Inspection& inspection) {
    inspection.texts.push_back({"Host/" + name_, kText, Box()});
}

}  // namespace tarvexo::host
