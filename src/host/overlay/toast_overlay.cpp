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
    const bool isNewStack = toasts_.empty();
    const bool isRepeat = std::erase_if(toasts_, [&text](const Toast& toast) { return toast.text == text; }) > 0;
    const float readingTime = static_cast<float>(text.size()) * kSecondsPerLetter;
    toasts_.push_front({text, std::clamp(readingTime, kShortestSeconds, kLongestSeconds), isRepeat ? kFadeSeconds : 0});
    if (toasts_.size() > kMostAtOnce) toasts_.pop_back();
    Place(isNewStack);
}

void ToastOverlay::Advance() {
    for (Toast& toast : toasts_) toast.age += std::min(Time::UnscaledDelta(), Time::kLongestFrame);
    std::erase_if(toasts_, [](const Toast& toast) { return toast.age >= toast.lifetime; });
    if (!toasts_.empty() && Time::PreciseUnscaledNow() >= nextPlacing_) Place(false);
}

ToastOverlay::Controls ToastOverlay::Controls::OnScreen() {
    Controls controls;
    for (const Inspection::Target& target : Overlay::InspectAll().targets) {
        if (target.reachable) {
            controls.reachable.push_back(target.rect);
        } else if (!target.rect.Intersection(kDesignRect).IsEmpty()) {
            controls.hidden.push_back(target.rect);
        }
    }
    return controls;
}

void ToastOverlay::Place(bool isNewStack) {
    nextPlacing_ = Time::PreciseUnscaledNow() + kPlacingSeconds;
    const Controls controls = Controls::OnScreen();
    if (!isNewStack && Covered(bottom_, controls).reachable == 0) return;
    bottom_ = ClearestBand(controls);
}

ToastOverlay::Cover ToastOverlay::Covered(float bottom, const Controls& controls) const {
    const auto count = [](const std::vector<Rect>& rects, const Rect& box) {
        return static_cast<size_t>(
            std::ranges::count_if(rects, [&box](const Rect& rect) { return !rect.Intersection(box).IsEmpty(); }));
    };
    Cover cover;
    for (const Rect& box : Boxes(bottom)) {
        if (box.y < kDesignRect.y) cover.reachable += controls.reachable.size() + 1;  // a stack off the screen is worst
        cover.reachable += count(controls.reachable, box);
        cover.hidden += count(controls.hidden, box);
    }
    return cover;
}

float ToastOverlay::ClearestBand(const Controls& controls) const {
    float best = kBandBottoms[0];
    Cover least{SIZE_MAX, SIZE_MAX};
    for (const float bottom : kBandBottoms) {
        const Cover cover = Covered(bottom, controls);
        if (cover == Cover{}) return bottom;
        if (cover < least) {
            least = cover;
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
