#include "host/overlay/toast_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/engine/draw/painter.h"
#include "runtime/engine/shown_areas.h"
#include "runtime/engine/time.h"

namespace tarvexo::host {
namespace {

// All the toasts kept at once: the one showing and at most two that wait, of which the oldest gives way to a newer.
constexpr size_t kMostAtOnce = 3;
constexpr float kShortestSeconds = 2.5f;
constexpr float kLongestSeconds = 6.0f;
constexpr float kSecondsPerLetter = 0.06f;
constexpr float kFadeSeconds = 0.15f;

constexpr float kWidestText = 580;
constexpr float kTallestText = 300;
// Slim enough that one line fits the host's strip with a little room below.
const Vec2 kPadding(16, 5);
// A text a little too long for one line of the widest box keeps to one line, which the strip holds, in letters as
// small as these.
constexpr float kSmallestOneLineLetters = 24;
constexpr float kRoomBelow = 2;
// The lines tried above the strip, from the bottom up.
constexpr float kLineStep = 8;

// Looking at every text and control is too dear for each frame, and a screen that opens beneath a toast may need it to
// move.
constexpr double kPlacingSeconds = 0.25;

const TextStyle kStyle{.size = 28, .align = TextAlign::Center, .valign = TextVAlign::Middle, .wrap = true};

}  // namespace

void ToastOverlay::Show(const std::string& text) {
    if (!toasts_.empty() && toasts_.front().text == text) {
        toasts_.front().age = std::min(toasts_.front().age, kFadeSeconds);
        return;
    }
    if (std::ranges::any_of(toasts_, [&text](const Toast& toast) { return toast.text == text; })) return;
    const float readingTime = static_cast<float>(text.size()) * kSecondsPerLetter;
    TextStyle style = kStyle;
    const float oneLine = MeasureText(text, {.size = kStyle.size}).x;
    if (const float letters = std::floor(kStyle.size * kWidestText / oneLine);
        oneLine > kWidestText && letters >= kSmallestOneLineLetters) {
        style.size = letters;
    }
    const Vec2 measured = glm::ceil(MeasureText(text, style, kWidestText));
    const Vec2 size = Vec2(measured.x, std::min(measured.y, kTallestText)) + 2.0f * kPadding;
    toasts_.push_back({text, size, style.size, std::clamp(readingTime, kShortestSeconds, kLongestSeconds)});
    if (toasts_.size() > kMostAtOnce) toasts_.erase(toasts_.begin() + 1);  // the oldest that waits
    if (toasts_.size() == 1) Place(true);
}

void ToastOverlay::Withdraw(const std::string& text) {
    const auto withdrawn = std::ranges::find(toasts_, text, &Toast::text);
    if (withdrawn == toasts_.end()) return;
    const bool wasShowing = withdrawn == toasts_.begin();
    toasts_.erase(withdrawn);
    if (wasShowing && !toasts_.empty()) Place(true);
}

bool ToastOverlay::Covers(const Rect& area) const {
    const std::optional<Rect> box = Box();
    return box && !box->Intersection(area).IsEmpty();
}

void ToastOverlay::Advance() {
    if (toasts_.empty()) return;
    Toast& showing = toasts_.front();
    showing.age += std::min(Time::UnscaledDelta(), Time::kLongestFrame);
    if (showing.age >= showing.lifetime) {
        toasts_.pop_front();
        if (!toasts_.empty()) Place(true);
    } else if (Time::PreciseUnscaledNow() >= nextPlacing_) {
        Place(false);
    }
}

void ToastOverlay::Place(bool isNewToast) {
    nextPlacing_ = Time::PreciseUnscaledNow() + kPlacingSeconds;
    const ShownAreas shown({"Host/"});
    if (!isNewToast && shown.Hidden(*Box()) == 0) return;
    place_ = shown.ClearestPlace(toasts_.front().size, kStrip.Bottom() - kRoomBelow, kLineStep);
}

std::optional<Rect> ToastOverlay::Box() const {
    if (toasts_.empty()) return std::nullopt;
    return place_;
}

void ToastOverlay::Draw(Painter& painter) {
    const std::optional<Rect> box = Box();
    if (!box) return;
    const Toast& toast = toasts_.front();
    const Painter::Scope scope(painter);
    painter.Fade(Clamp01(std::min(toast.age, toast.lifetime - toast.age) / kFadeSeconds));
    painter.Draw(Shape::Box(ThemeColor("ink/0.95"), Shape::kRound, ThemeColor("violet"), 3), *box);
    const Rect text = Rect::Around(box->Center(), box->Size() - 2.0f * kPadding);
    // Only a text cut to the tallest box shrinks. One that fits may split a long word, such as an address, where the
    // measure did, rather than shrink all its letters to keep the word whole.
    TextStyle style = kStyle;
    style.size = toast.letters;
    style.shrink = text.height >= kTallestText;
    painter.DrawText(toast.text, style, text);
}

void ToastOverlay::Inspect(Inspection& inspection) {
    if (const std::optional<Rect> box = Box()) inspection.texts.push_back({"Host/toast", toasts_.front().text, *box});
}

}  // namespace tarvexo::host
