/*
 * Plays a list of steps against one clock. Play() resets the steps and shows the opening values,
 * Advance() moves the clock and lets RunStepsTo() begin, show and end steps, and Stop() jumps to
 * the end or to rest. Hooks and completions may restart or destroy the transition, so its state is
 * settled before they run.
 */
#include "runtime/toolkit/transition.h"

#include <algorithm>
#include <cmath>

#include "runtime/engine/log.h"
#include "runtime/toolkit/transition_step.h"
#include "runtime/toolkit/widgets/panel.h"

namespace tarvexo {

Transition::Transition(Panel& owner, int index, const TransitionDesc& description)
    : owner_(owner),
      name_(description.name),
      index_(index),
      defaultRuns_(description.repeat),
      leastDuration_(description.duration) {
    for (const StepDesc& step : description.steps) steps_.emplace_back(owner, step);
}

// Defined here because the header only declares Step, and destroying the vector needs the whole
// type.
Transition::~Transition() = default;

float Transition::Duration() const {
    float duration = leastDuration_;
    // With a least duration of 0.5, a step that ends at 0.9 makes it 0.9; an endless step makes it
    // infinite.
    for (const Step& step : steps_) duration = std::max(duration, step.End());
    return duration;
}

void Transition::Play(Action onComplete) {
    Play(defaultRuns_, 0, std::move(onComplete));
}

void Transition::Play(int runs, float delay, Action onComplete) {
    if (owner_.IsDisposed()) return;
    // Must come before Reset(), which reads places and sizes as the new rest: a half-moved widget
    // would otherwise rest where it was interrupted.
    if (playing_) ShowRest();
    for (Step& step : steps_) step.Reset();
    onComplete_ = std::move(onComplete);
    runsLeft_ = runs == 0 ? 1 : runs;
    // A delay is negative time: steps wait until the clock reaches zero, though the opening values
    // show at once.
    time_ = -delay;
    playing_ = true;
    ++playCount_;
    ShowOpening();
}

void Transition::ShowOpening() {
    for (auto step = steps_.begin(); step != steps_.end(); ++step) {
        // Where several steps change the same thing, only the first in the list sets the opening
        // value, even if it has no "from" and so writes nothing.
        const auto changesSame = [&step](const Step& earlier) { return earlier.ChangesSameAs(*step); };
        if (std::none_of(steps_.begin(), step, changesSame)) step->ShowOpening();
    }
}

void Transition::ShowRest() {
    for (const Step& step : steps_) step.ShowRest();
}

void Transition::Stop() {
    if (!std::exchange(playing_, false)) return;
    onComplete_ = {};
    if (runsLeft_ < 0 || std::isinf(Duration())) return ShowRest();
    for (Step& step : steps_) step.SkipToEnd();
}

void Transition::Advance(float seconds) {
    if (!playing_) return;
    time_ += seconds;
    // After false the transition may no longer exist, so no member may be read.
    if (time_ < 0 || !RunStepsTo(time_)) return;
    const float duration = Duration();
    if (time_ < duration) return;

    // Three runs count 3, 2, 1 and complete at 0. A negative count is never decremented.
    if (runsLeft_ < 0 || --runsLeft_ > 0) {
        // The overshoot carries over: 1.05 seconds into a run of 1 starts the next at 0.05.
        time_ = duration > 0 ? std::fmod(time_, duration) : 0;
        for (Step& step : steps_) step.phase = Step::Phase::Waiting;
        return;
    }
    playing_ = false;
    RunGuarded(std::exchange(onComplete_, {}));
}

bool Transition::RunStepsTo(float time) {
    const Handle<Transition> self(this);
    const int play = playCount_;
    const auto goesOnAfter = [&](const Action& hook) {
        RunGuarded(hook);
        // playCount_ tells a restart from the same play, as playing_ is true in both.
        return self && playing_ && playCount_ == play;
    };
    for (Step& step : steps_) {
        if (step.phase == Step::Phase::Waiting && time >= step.Description().start) {
            step.Begin();
            if (!goesOnAfter(step.startHook)) return false;
        }
        if (step.phase != Step::Phase::Running) continue;
        step.ShowAt(time);
        if (time < step.End()) continue;
        // Set before the hook, so a Stop() inside it skips this step.
        step.phase = Step::Phase::Done;
        if (!goesOnAfter(step.endHook)) return false;
    }
    return true;
}

void Transition::RequireLabel(std::string_view label) const {
    const auto carries = [label](const Step& step) {
        return step.Description().label == label || step.Description().endLabel == label;
    };
    // Steps without a label hold empty text, so an empty label would match them.
    if (label.empty() || std::ranges::none_of(steps_, carries)) {
        throw PackageError("transition '" + name_ + "' has no label '" + std::string(label) + "'");
    }
}

// Of several steps with one label only the first calls the hook.
void Transition::SetHook(std::string_view label, Action hook) {
    RequireLabel(label);
    for (Step& step : steps_) {
        // exchange() leaves the hook empty, so later steps with this label lose any hook they had.
        if (step.Description().label == label) step.startHook = std::exchange(hook, {});
        if (step.Description().endLabel == label) step.endHook = std::exchange(hook, {});
    }
}

void Transition::SetValue(std::string_view label, Vec2 value) {
    RequireLabel(label);
    for (Step& step : steps_) {
        // Reset() does not undo this: the value also holds for later plays.
        if (step.Description().label == label) step.from = value;
        if (step.Description().endLabel == label) step.to = value;
    }
}

void Transition::ClearHooks() {
    for (Step& step : steps_) step.startHook = step.endHook = {};
}

}  // namespace tarvexo
