// One step of a transition: a change to one widget, at one time or over a span.
#pragma once

#include <optional>

#include "runtime/engine/tween/ease.h"
#include "runtime/toolkit/format/description.h"
#include "runtime/toolkit/transition.h"
#include "runtime/toolkit/widgets/widget.h"

namespace tarvexo {

class Transition::Step {
public:
    enum class Phase { Waiting, Running, Done };

    Step(Panel& owner, const StepDesc& description);

    const StepDesc& Description() const { return description_; }
    bool IsEndless() const { return description_.repeat < 0; }
    float End() const;
    bool ChangesSameAs(const Step& other) const;

    // Forgets the run before.
    void Reset();
    // Shows a stated first value ahead of the step's start, so that nothing flashes.
    void ShowOpening() const;
    void Begin();
    void ShowAt(float time) const;
    // Without sounds or other transitions.
    void SkipToEnd();
    void ShowRest() const;

    Phase phase = Phase::Waiting;
    std::optional<Vec2> from;
    std::optional<Vec2> to;
    Action startHook;
    Action endHook;

private:
    Vec2 Slot() const;
    Vec2 Rest() const { return rest_ + Slot(); }
    Vec2 Read() const;
    void Write(Vec2 value) const;
    void ShowProgress(float progress) const;
    void SetAttributes() const;

    StepDesc description_;
    Handle<Widget> target_;
    Ease ease_ = Ease::OutQuad;
    Vec2 rest_{0, 0};            // for a move, from the target's slot, which layout may shift during a play
    std::optional<Vec2> found_;  // where the target was when this play first reached the step
};

}  // namespace tarvexo
