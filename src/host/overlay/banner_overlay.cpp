#include "host/overlay/banner_overlay.h"

#include <algorithm>

#include "runtime/engine/draw/painter.h"
#include "runtime/engine/time.h"

namespace tarvexo::host {
namespace {

constexpr const char* kText = "Banner placeholder";
// Looking at every control is too dear for each frame.
constexpr double kCheckSeconds = 0.5;

}  // namespace

void BannerOverlay::SetWanted(bool wanted) {
    wanted_ = wanted;
    if (!wanted) hasRoom_ = false;
    nextCheck_ = 0;
}

void BannerOverlay::Advance() {
    if (!wanted_ || Time::PreciseUnscaledNow() < nextCheck_) return;
    nextCheck_ = Time::PreciseUnscaledNow() + kCheckSeconds;
    hasRoom_ = !CoversAControl();
}

bool BannerOverlay::CoversAControl() const {
    return std::ranges::any_of(InspectAll().targets, [this](const Inspection::Target& target) {
        return target.reachable && !target.rect.Intersection(area_).IsEmpty();
    });
}

void BannerOverlay::Draw(Painter& painter) {
    painter.FillRect(area_, ThemeColor("ink/0.7"));
    painter.DrawText(
        kText, {.size = 22, .color = ThemeColor("lilac/0.7"), .align = TextAlign::Center, .valign = TextVAlign::Middle},
        area_);
}

void BannerOverlay::Inspect(Inspection& inspection) {
    inspection.texts.push_back({"Host/" + name_, kText, area_});
}

}  // namespace tarvexo::host
