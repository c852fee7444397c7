// A chain of steps that each say when they are done, now or later:
//
//     TaskSequence({this, &Home::Ready}).Add({this, &Home::ShowCheckIn}).AddDelay(kPause).Run();
//
// TaskSequence and TaskProcedure are cheap handles to shared state, so a running sequence lives for as long as
// somebody can still complete one of its steps.
#pragma once

#include <cstddef>
#include <memory>

#include "runtime/engine/lifetime/delegate.h"

namespace tarvexo {

class TaskProcedure;

class TaskSequence {
public:
    using TaskFunc = Delegate<void(const TaskProcedure&)>;

    explicit TaskSequence(Action onFinish = {});

    TaskSequence& Add(TaskFunc taskFunc);
    TaskSequence& Add(bool condition, TaskFunc trueTaskFunc);
    TaskSequence& Add(bool condition, TaskFunc trueTaskFunc, TaskFunc falseTaskFunc);
    // The function is called `delayTime` seconds after the step starts, even if the sequence is cancelled meanwhile.
    TaskSequence& Add(float delayTime, TaskFunc taskFunc);
    TaskSequence& AddDelay(float delayTime);

    void SetOnFinish(Action onFinish);

    // False when cancelled. A sequence without steps never calls `onFinish`.
    bool Run();
    TaskSequence& Run(float delayTime);

    // Detaches the steps, so that completing one does nothing.
    TaskSequence& Clear();
    // Clears, and refuses every later Run.
    TaskSequence& Cancel();
    bool IsCancel() const;

private:
    friend class TaskProcedure;
    struct State;
    struct Step;

    explicit TaskSequence(std::shared_ptr<State> state);
    void Start(std::size_t index) const;

    std::shared_ptr<State> state_;
};

// One step of a sequence. An empty one (the default) does nothing.
class TaskProcedure {
public:
    TaskProcedure() = default;

    // Starts the next step inside this call; completing twice starts it twice.
    void InvokeComplete() const;
    void DelayInvokeComplete(float delayTime) const;
    // InvokeComplete as a callback to hand on.
    Action Completion() const;
    // The sequence this step belongs to; an empty new one for a detached step.
    TaskSequence Sequence() const;
    void Dispose() const;

    explicit operator bool() const { return step_ != nullptr; }

private:
    friend class TaskSequence;

    std::shared_ptr<TaskSequence::State> sequence_;
    std::shared_ptr<TaskSequence::Step> step_;
};

}  // namespace tarvexo
