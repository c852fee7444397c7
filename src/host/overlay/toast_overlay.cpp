#include "host/overlay/toast_overlay.h"

#include <algorithm>

#include "runtime/engine/draw/painter.h"
#include "runtime/engine/time.h"

namespace tarvexo::host {
namespace {

constexpr size_t kMostAtOnce = 3;
constexpr float kShortestSeconds = 2.5f;
constexpr float kLongestSeconds = 6.0f;
constexpr float kSecondsPerLetter = 0.06f;
constexpr float kFadeSeconds = 0.15f;

constexpr float kBottom = 1100;
constexpr float kGap = 12;
constexpr float kWidestText = 580;
constexpr float kTallestText = 300;
const Vec2 kPadding(32, 20);

const TextStyle kStyle{
    .size = 28, .align = TextAlign::Center, .valign = TextVAlign::Middle, .wrap = true, .shrink = true};

}  // namespace

void ToastOverlay::Show(const std::string& text) {
    const bool isRepeat = std::erase_if(toasts_, [&text](const Toast& toast) { return toast.text == text; }) > 0;
    const float readingTime = static_cast<float>(text.size()) * kSecondsPerLetter;
    toasts_.push_front({text, std::clamp(readingTime, kShortestSeconds, kLongestSeconds), isRepeat ? kFadeSeconds : 0});
    if (toasts_.size() > kMostAtOnce) toasts_.pop_back();
}

void ToastOverlay::Advance() {
    for (Toast& toast : toasts_) toast.age += std::min(Time::UnscaledDelta(), Time::kLongestFrame);
    std::erase_if(toasts_, [](const Toast& toast) { return toast.age >= toast.lifetime; });
}

std::vector<Rect> ToastOverlay::Boxes() const {
    std::vector<Rect> boxes;
    float bottom = kBottom;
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
    const std::vector<Rect> boxes = Boxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Toast& toast = toasts_[i];
        const Painter::Scope scope(painter);
        painter.Fade(Clamp01(std::min(toast.age, toast.lifetime - toast.age) / kFadeSeconds));
        painter.Draw(plate, boxes[i]);
        painter.DrawText(toast.text, kStyle, Rect::Around(boxes[i].Center(), boxes[i].Size() - 2.0f * kPadding));
    }
}

void ToastOverlay::Inspect(Inspection& inspection) {
    const std::vector<Rect> boxes = Boxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        inspection.texts.push_back({"Host/toast" + (i == 0 ? "" : std::to_string(i + 1)), toasts_[i].text, boxes[i]});
    }
}

}  // namespace tarvexo::host
