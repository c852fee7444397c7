// A component's scripted animation. It runs on scaled time while its panel is on the stage and ends with the panel,
// so a hook or a completion may close the screen.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/lifetime/tracked.h"
#include "runtime/engine/math.h"

namespace tarvexo {

class Panel;
struct TransitionDesc;

class Transition : public Tracked {
public:
    static constexpr int kForever = -1;

    Transition(Panel& owner, int index, const TransitionDesc& description);
    ~Transition() override;

    const std::string& Name() const { return name_; }
    int Index() const { return index_; }
    // Of one run; infinite when a step repeats for ever.
    float Duration() const;

    // Starts again from the beginning; the completion of a run that was cut short is dropped.
    void Play(Action onComplete = {});
    void Play(int runs, float delay, Action onComplete = {});
    // Leaves the targets as a finished run would, or at rest if it would never finish. No hook or completion runs.
    void Stop();
    bool IsPlaying() const { return playing_; }

    // A label marks the start of a step, an end label its end. All three throw PackageError for an unknown label.
    void SetHook(std::string_view label, Action hook);
    // Replaces the step's "from" (for a label) or "to" (for an end label).
    void SetValue(std::string_view label, Vec2 value);
    void SetValue(std::string_view label, float value) { SetValue(label, {value, value}); }
    void ClearHooks();

private:
    friend class Panel;
    class Step;

    void Advance(float seconds);
    void ShowOpening();
    void ShowRest();
    void RequireLabel(std::string_view label) const;
    // False when a hook has stopped, restarted or ended the transition.
    bool RunStepsTo(float time);

    Panel& owner_;
    std::string name_;
    int index_;
    int defaultRuns_;
    float leastDuration_;
    std::vector<Step> steps_;
    Action onComplete_;
    float time_ = 0;
    int runsLeft_ = 0;
    int playCount_ = 0;
    bool playing_ = false;
};

}  // namespace tarvexo
