#include "host/overlay/toast_overlay.h"

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/engine/draw/painter.h"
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
const Vec2 kPadding(28, 5);
constexpr float kRoomBelow = 2;
// The lines tried above the strip, from the bottom up.
constexpr float kLineStep = 8;

// Looking at every text and control is too dear for each frame, and a screen that opens beneath a toast may need it to
// move.
constexpr double kPlacingSeconds = 0.25;

const TextStyle kStyle{.size = 28, .align = TextAlign::Center, .valign = TextVAlign::Middle, .wrap = true};

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.width * rect.height;
}

// The parts of the design where a screen shows a text or a control, reachable or not; the host's own are left out.
std::vector<Rect> ShownOnScreens() {
    const Inspection inspection = Overlay::InspectAll();
    std::vector<Rect> shown;
    const auto add = [&shown](const std::string& path, const Rect& rect) {
        const Rect visible = rect.Intersection(kDesignRect);
        if (!path.starts_with("Host/") && !visible.IsEmpty()) shown.push_back(visible);
    };
    for (const Inspection::Text& text : inspection.texts) add(text.path, text.rect);
    for (const Inspection::Target& target : inspection.targets) {
        // One that fills the whole design is a mask or a catcher behind a popup, and shows nothing of its own.
        if (target.rect.Intersection(kDesignRect) != kDesignRect) add(target.path, target.rect);
    }
    return shown;
}

}  // namespace

void ToastOverlay::Show(const std::string& text) {
    if (!toasts_.empty() && toasts_.front().text == text) {
        toasts_.front().age = std::min(toasts_.front().age, kFadeSeconds);
        return;
    }
    if (std::ranges::any_of(toasts_, [&text](const Toast& toast) { return toast.text == text; })) return;
    const float readingTime = static_cast<float>(text.size()) * kSecondsPerLetter;
    const Vec2 measured = glm::ceil(MeasureText(text, kStyle, kWidestText));
    const Vec2 size = Vec2(measured.x, std::min(measured.y, kTallestText)) + 2.0f * kPadding;
    toasts_.push_back({text, size, std::clamp(readingTime, kShortestSeconds, kLongestSeconds)});
    if (toasts_.size() > kMostAtOnce) toasts_.erase(toasts_.begin() + 1);  // the oldest that waits
    if (toasts_.size() == 1) Place(true);
}

bool ToastOverlay::Covers(const Rect& area) const {
    const std::optional<Rect> box = Box(bottom_);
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
    const std::vector<Rect> shown = ShownOnScreens();
    if (!isNewToast && Hidden(bottom_, shown) == 0) return;
    bottom_ = ClearestLine(shown);
}

float ToastOverlay::Hidden(float bottom, const std::vector<Rect>& shown) const {
    const std::optional<Rect> box = Box(bottom);
    if (!box) return 0;
    float hidden = box->y < kDesignRect.y ? Area(kDesignRect) : 0;  // a toast that leaves the screen is worst
    for (const Rect& rect : shown) hidden += Area(box->Intersection(rect));
    return hidden;
}

float ToastOverlay::ClearestLine(const std::vector<Rect>& shown) const {
    const float first = kStrip.Bottom() - kRoomBelow;
    float best = first;
    float least = Hidden(first, shown);
    for (float bottom = first; least > 0 && bottom > kDesignRect.y; bottom -= kLineStep) {
        const float hidden = Hidden(bottom, shown);
        if (hidden < least) {
            least = hidden;
            best = bottom;
        }
    }
    return best;
}

std::optional<Rect> ToastOverlay::Box(float bottom) const {
    if (toasts_.empty()) return std::nullopt;
    const Vec2 size = toasts_.front().size;
    return Rect::Around({kDesignRect.Center().x, bottom - size.y / 2}, size);
}

void ToastOverlay::Draw(Painter& painter) {
    const std::optional<Rect> box = Box(bottom_);
    if (!box) return;
    const Toast& toast = toasts_.front();
    const Painter::Scope scope(painter);
    painter.Fade(Clamp01(std::min(toast.age, toast.lifetime - toast.age) / kFadeSeconds));
    painter.Draw(Shape::Box(ThemeColor("ink/0.95"), Shape::kRound, ThemeColor("violet"), 3), *box);
    const Rect text = Rect::Around(box->Center(), box->Size() - 2.0f * kPadding);
    // Only a text cut to the tallest box shrinks. One that fits may split a long word, such as an address, where the
    // measure did, rather than shrink all its letters to keep the word whole.
    TextStyle style = kStyle;
    style.shrink = text.height >= kTallestText;
    painter.DrawText(toast.text, style, text);
}

void ToastOverlay::Inspect(Inspection& inspection) {
    if (const std::optional<Rect> box = Box(bottom_))
        inspection.texts.push_back({"Host/toast", toasts_.front().text, *box});
}

}  // namespace tarvexo::host
