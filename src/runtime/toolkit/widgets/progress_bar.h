// A panel that shows a value out of a maximum, through its image with the role bar and its text with the role title.
#pragma once

#include <string>

#include "runtime/toolkit/widgets/panel.h"

namespace tarvexo {

class ProgressBar : public Panel {
public:
    double Value() const { return value_; }
    // Ends a running TweenValue.
    void SetValue(double value);
    double Max() const { return max_; }
    void SetMax(double max);
    // Value() is `to` at once; what is shown follows evenly. A tween that was running is killed where it stands.
    Tween TweenValue(double to, float seconds);
    // What the bar shows now, from 0 to 1.
    float ShownFraction() const;

    void SetAttribute(std::string_view name, std::string_view value) override;

protected:
    void OnChildrenChanged() override { Show(shown_); }

private:
    void Show(double value);

    double value_ = 0;
    double shown_ = 0;
    double max_ = 100;
    std::string format_;
    Tween tween_;
};

}  // namespace tarvexo
