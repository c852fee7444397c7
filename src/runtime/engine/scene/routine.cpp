/*
 * Keeps the process-wide list of started routines and carries each from one wait to the next. A
 * coroutine that awaits a Wait reaches Suspend through the scheduler's executing run, which notes
 * the innermost frame and what it waits for; ResumeAll later asks IsDue and resumes that frame.
 * Stopping marks a run as over, and Sweep drops marked runs after the pass, so the list does not
 * shrink under the index loop.
 */
#include "runtime/engine/scene/routine.h"

#include <vector>

#include "runtime/engine/call_queue.h"
#include "runtime/engine/log.h"
#include "runtime/engine/process_wide.h"
#include "runtime/engine/scene/routine_run.h"
#include "runtime/engine/time.h"

namespace tarvexo {
namespace {

struct Scheduler {
    std::vector<std::shared_ptr<RoutineRun>> runs;
    RoutineRun* executing = nullptr;
    bool hasFinishedRuns = false;
};

Scheduler& State() {
    return ProcessWide<Scheduler>();
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && !run->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto run = run_.lock()) run->Stop();
}

Wait Wait::Until(std::function<bool()> isDone) {
    Wait wait(Kind::Condition);
    wait.isDone_ = std::move(isDone);
    return wait;
}

Wait Wait::For(std::shared_ptr<Waitable> waitable) {
    return Until([waitable = std::move(waitable)] { return !waitable || !waitable->KeepWaiting(); });
}

Wait Wait::For(RoutineHandle routine) {
    return Until([routine = std::move(routine)] { return !routine.IsRunning(); });
}

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
    // Set for as long as Resume runs, and coroutine code runs only inside Resume, so it is not
    // null here.
    State().executing->Suspend(waiter, *this);
}

std::shared_ptr<RoutineRun> RoutineRun::Enrol(Routine routine) {
    const auto run = std::make_shared<RoutineRun>();
    run->waiter_ = routine.frame_;
    run->routine_ = std::move(routine);
    State().runs.push_back(run);
    return run;
}

void RoutineRun::ResumeAll(Pass pass) {
    auto& runs = State().runs;
    // By index, because a routine may start others; those wait for the next pass.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        RoutineRun& run = *runs[i];
        if (!run.over_ && run.pass_ == pass && run.IsDue()) run.Resume();
    }
    Sweep();
}

void RoutineRun::Sweep() {
    if (std::exchange(State().hasFinishedRuns, false))
        std::erase_if(State().runs, [](const auto& run) { return run->over_; });
}

void RoutineRun::Suspend(std::coroutine_handle<> waiter, const Wait& wait) {
    waiter_ = waiter;
    // A copy, so that a condition outlives the frame that held the original.
    wait_ = wait;
    suspendedInFrame_ = Time::FrameCount();
    const double now = wait.kind_ == Wait::Kind::Seconds ? Time::PreciseNow() : Time::PreciseUnscaledNow();
    deadline_ = now + wait.seconds_ - kDeadlineSlack;
    pass_ = Pass::Frame;
    if (wait.kind_ == Wait::Kind::FixedStep) pass_ = Pass::FixedStep;
    if (wait.kind_ == Wait::Kind::EndOfFrame) pass_ = Pass::EndOfFrame;
}

// A frame cannot be destroyed while it runs, so a routine that stops itself is just marked; Resume
// calls Stop again once it has suspended.
void RoutineRun::Stop() {
    over_ = true;
    State().hasFinishedRuns = true;
    // Moved out first: the routine's locals may stop it again as they go.
    if (!executing_) std::exchange(routine_, std::nullopt);
}

bool RoutineRun::IsDue() {
    if (pass_ != Pass::Frame) return true;
    // Even Seconds(0) begun in frame 7 ends in frame 8 at the earliest.
    if (Time::FrameCount() == suspendedInFrame_) return false;
    switch (wait_.kind_) {
        case Wait::Kind::Seconds:
            return Time::PreciseNow() >= deadline_;
        case Wait::Kind::RealSeconds:
            return Time::PreciseUnscaledNow() >= deadline_;
        case Wait::Kind::Condition: {
            bool isDone = false;
            if (!RunGuarded([&] { isDone = wait_.isDone_(); })) Stop();
            // The condition may itself have stopped this run and so freed its frame, which must
            // not be resumed.
            return isDone && !over_;
        }
        default:
            return true;
    }
}

void RoutineRun::Resume() {
    // Saved and restored, since a routine may start another, whose first stretch then runs inside
    // this call.
    RoutineRun* const outer = std::exchange(State().executing, this);
    executing_ = true;
    waiter_.resume();
    executing_ = false;
    State().executing = outer;

    // Both are read before Stop, which destroys the frame and its promise.
    const bool finished = routine_->frame_.done();
    const std::exception_ptr failure = routine_->frame_.promise().failure;
    if (finished || over_) Stop();
    if (failure) RunGuarded([&] { std::rethrow_exception(failure); });
}

}  // namespace tarvexo
