#include "host/overlay/toast_overlay.h"

#include <algorithm>
#include <cstdint>

#include "runtime/engine/draw/painter.h"
#include "runtime/engine/time.h"

namespace tarvexo::host {
namespace {

constexpr size_t kMostAtOnce = 3;
constexpr float kShortestSeconds = 2.5f;
constexpr float kLongestSeconds = 6.0f;
constexpr float kSecondsPerLetter = 0.06f;
constexpr float kFadeSeconds = 0.15f;

constexpr float kGap = 12;
constexpr float kWidestText = 580;
constexpr float kTallestText = 300;
const Vec2 kPadding(32, 20);

// Looking at every control is too dear for each frame, and a screen that opens beneath a toast may need it to move.
constexpr double kPlacingSeconds = 0.25;

const TextStyle kStyle{.size = 28, .align = TextAlign::Center, .valign = TextVAlign::Middle, .wrap = true};

}  // namespace

void ToastOverlay::Show(const std::string& text) {
    const bool isRepeat = std::erase_if(toasts_, [&text](const Toast& toast) { return toast.text == text; }) > 0;
    const float readingTime = static_cast<float>(text.size()) * kSecondsPerLetter;
    toasts_.push_front({text, std::clamp(readingTime, kShortestSeconds, kLongestSeconds), isRepeat ? kFadeSeconds : 0});
    if (toasts_.size() > kMostAtOnce) toasts_.pop_back();
    Place();
}

void ToastOverlay::Advance() {
    for (Toast& toast : toasts_) toast.age += std::min(Time::UnscaledDelta(), Time::kLongestFrame);
    std::erase_if(toasts_, [](const Toast& toast) { return toast.age >= toast.lifetime; });
    if (!toasts_.empty() && Time::PreciseUnscaledNow() >= nextPlacing_) Place();
}

void ToastOverlay::Place() {
    nextPlacing_ = Time::PreciseUnscaledNow() + kPlacingSeconds;
    bottom_ = ClearestBand();
}

float ToastOverlay::ClearestBand() const {
    std::vector<Rect> controls;
    for (const Inspection::Target& target : InspectAll().targets) {
        if (target.reachable) controls.push_back(target.rect);
    }
    float best = kBandBottoms[0];
    size_t fewestCovered = SIZE_MAX;
    for (const float bottom : kBandBottoms) {
        size_t covered = 0;
        for (const Rect& box : Boxes(bottom)) {
            if (box.y < kDesignRect.y) covered += controls.size() + 1;  // a stack that leaves the screen is worst
            covered += std::ranges::count_if(
                controls, [&box](const Rect& control) { return !control.Intersection(box).IsEmpty(); });
        }
        if (covered == 0) return bottom;
        if (covered < fewestCovered) {
            fewestCovered = covered;
            best = bottom;
        }
    }
    return best;
}

std::vector<Rect> ToastOverlay::Boxes(float bottom) const {
    std::vector<Rect> boxes;
    for (const Toast& toast : toasts_) {
        const Vec2 text = glm::ceil(MeasureText(toast.text, kStyle, kWidestText));
        const Vec2 size = Vec2(text.x, std::min(text.y, kTallestText)) + 2.0f * kPadding;
        boxes.push_back(Rect::Around({kDesignRect.Center().x, bottom - size.y / 2}, size));
        bottom -= size.y + kGap;
    }
    return boxes;
}

void ToastOverlay::Draw(Painter& painter) {
    const Shape plate = Shape::Box(ThemeColor("ink/0.95"), 32, ThemeColor("violet"), 3);
    const std::vector<Rect> boxes = Boxes(bottom_);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Toast& toast = toasts_[i];
        const Painter::Scope scope(painter);
        painter.Fade(Clamp01(std::min(toast.age, toast.lifetime - toast.age) / kFadeSeconds));
        painter.Draw(plate, boxes[i]);
        const Rect text = Rect::Around(boxes[i].Center(), boxes[i].Size() - 2.0f * kPadding);
        // Only a text cut to the tallest box shrinks. One that fits may split a long word, such as an address, where
        // the measure did, rather than shrink all its letters to keep the word whole.
        TextStyle style = kStyle;
        style.shrink = text.height >= kTallestText;
        painter.DrawText(toast.text, style, text);
    }
}

void ToastOverlay::Inspect(Inspection& inspection) {
    const std::vector<Rect> boxes = Boxes(bottom_);
    for (size_t i = 0; i < boxes.size(); ++i) {
        inspection.texts.push_back({"Host/toast" + (i == 0 ? "" : std::to_string(i + 1)), toasts_[i].text, boxes[i]});
    }
}

}  // namespace tarvexo::host
