/*
 * Carries a component through creation, enabling, disabling and destruction, and starts its
 * routines and delayed calls. Changes of state go through RefreshRunning, which calls a hook only
 * when the outcome differs from running_. Pending starts, destruction and delayed calls are queued
 * in SceneLoop.
 */
#include "runtime/engine/scene/component.h"

#include <algorithm>
#include <utility>

#include "runtime/engine/log.h"
#include "runtime/engine/scene/routine_run.h"
#include "runtime/engine/scene/scene_loop.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/time.h"

namespace tarvexo {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshRunning();
}

void Component::Destroy() {
    SceneLoop::Get().doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_) return {};
    // Finished routines are dropped here, so the list does not grow with every start.
    std::erase_if(routines_, [](const RoutineHandle& each) { return !each.IsRunning(); });
    const auto run = RoutineRun::Enrol(std::move(routine));
    // Stored before the first step runs, so that StopAllRoutines called from within that step
    // reaches this routine too.
    routines_.emplace_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    // The list is emptied first, so a routine started while these stop does not change the list
    // being walked.
    for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::Invoke(Action action, float delay) {
    if (!destroyed_) SceneLoop::Get().invokes.Add({std::move(action), Time::PreciseNow() + delay, 0.0, this});
}

void Component::InvokeRepeating(Action action, float delay, float interval) {
    // An interval of zero or less is raised to the slack, so it stays positive.
    const double everyFrameAtMost = std::max<double>(interval, kDeadlineSlack);
    if (!destroyed_)
        SceneLoop::Get().invokes.Add({std::move(action), Time::PreciseNow() + delay, everyFrameAtMost, this});
}

void Component::CancelInvoke(const Action& action) {
    SceneLoop::Get().invokes.Cancel(this, &action);
}
void Component::CancelInvokes() {
    SceneLoop::Get().invokes.Cancel(this, nullptr);
}
bool Component::IsInvoking(const Action& action) const {
    return SceneLoop::Get().invokes.Contains(this, action);
}

void Component::RunCreationHooks() {
    RunGuarded([this] { OnCreated(); });
    // Set after OnCreated, so a SetEnabled call inside that hook cannot bring OnEnabled forward.
    created_ = true;
    RefreshRunning();
}

void Component::RefreshRunning() {
    const bool running = created_ && !destroyed_ && enabled_ && object_->IsActiveInScene();
    if (running == running_) return;
    // Updated before the hook, so a hook that calls SetEnabled compares against the new state.
    running_ = running;
    // scheduled_ lets the component queue for its start once, even if it is disabled and enabled
    // again before then.
    if (running && !started_ && !std::exchange(scheduled_, true)) SceneLoop::Get().awaitingStart.emplace_back(this);
    RunGuarded([&] { running ? OnEnabled() : OnDisabled(); });
}

void Component::RunDestructionHooks() {
    // Setting the flag first makes a second call do nothing and makes RefreshRunning see the
    // component as stopped, so OnDisabled, if due, comes before OnDestroyed.
    if (std::exchange(destroyed_, true)) return;
    RefreshRunning();
    RunGuarded([this] { OnDestroyed(); });
}

}  // namespace tarvexo
