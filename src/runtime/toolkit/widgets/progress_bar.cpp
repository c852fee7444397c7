/*
 * Keeps the value that was set apart from the one on display. SetValue(), SetMax(), TweenValue()
 * and a change of children all lead to Show(), which writes the bar image's fill and, for a known
 * format, the title.
 */
#include "runtime/toolkit/widgets/progress_bar.h"

#include <fmt/core.h>

#include <cmath>

#include "runtime/toolkit/attribute_values.h"
#include "runtime/toolkit/widgets/image.h"

namespace tarvexo {

void ProgressBar::SetValue(double value) {
    tween_.Kill();
    value_ = value;
    Show(value);
}

void ProgressBar::SetMax(double max) {
    max_ = max;
    // Redraws from shown_ rather than value_, so a tween in progress does not jump to its end.
    Show(shown_);
}

Tween ProgressBar::TweenValue(double to, float seconds) {
    tween_.Kill();
    value_ = to;
    tween_ = Tween::Value(*this, shown_, to, seconds, [this](double value) { Show(value); }).SetEase(Ease::Linear);
    return tween_;
}

float ProgressBar::ShownFraction() const {
    return max_ > 0 ? Clamp01(static_cast<float>(shown_ / max_)) : 0;
}

void ProgressBar::SetAttribute(std::string_view name, std::string_view value) {
    if (name == "value") {
        SetValue(ui_values::Number(value));
    } else if (name == "max") {
        SetMax(ui_values::Number(value, 100));
    } else if (name == "format") {
        format_ = value;
        Show(shown_);
    } else {
        Panel::SetAttribute(name, value);
    }
}

// The fill is clamped but the numbers in the title are not: 120 of 100 fills the bar and reads
// "120/100" as a fraction. As a percentage, 57 of 100 comes to about 56.9999993 in float, which
// the addition lifts back to 57.
void ProgressBar::Show(double value) {
    shown_ = value;
    if (auto* bar = dynamic_cast<Image*>(FindRole(Role::Bar))) bar->SetFillAmount(ShownFraction());
    if (format_ == "percent") {
        // Rounded down, so that only a full bar says 100%; the small addition undoes the error of the division.
        SetTitle(fmt::format("{:.0f}%", std::floor(ShownFraction() * 100.0 + 1e-4)));
    } else if (format_ == "fraction") {
        SetTitle(fmt::format("{:.0f}/{:.0f}", shown_, max_));
    } else if (format_ == "value") {
        SetTitle(fmt::format("{:.0f}", shown_));
    }
}

}  // namespace tarvexo
