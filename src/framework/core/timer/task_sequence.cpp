/*
 * Runs a list of steps in which completing one starts the next, and completing the last calls
 * onFinish. Run numbers and links the steps and starts the first; each step's function receives a
 * TaskProcedure, through which it reports back at once, after a delay or by a callback. Handles
 * share one State, and the delays go through the global simple timer. Clearing unlinks the steps,
 * which turns late completions into no-ops.
 */
#include "framework/core/timer/task_sequence.h"

#include <utility>
#include <vector>

#include "framework/core/timer/timer_util.h"

namespace tarvexo {
namespace {

// Like re-adding one callback to the timer, a later delay replaces one that is still pending. The closure keeps its
// sequence alive, so it cannot be stored there for reuse as a key; `latestTicket` tells the replaced ones apart.
template <class Work>
void DelayLatest(float delayTime, unsigned& latestTicket, Work work) {
    if (delayTime <= 0) {
        work();
        return;
    }
    // The first delay takes ticket 1 and a second one ticket 2, so when the first comes due, 1 no
    // longer matches and it does nothing. The reference stays valid because `work` shares
    // ownership of the object that holds the counter.
    const auto runIfLatest = [&latestTicket, ticket = ++latestTicket, work] {
        if (ticket == latestTicket) work();
    };
    TimerUtil::GlobalSimpleTimer().AddTimer(delayTime, Action::Unowned(runIfLatest));
}

}  // namespace

struct TaskSequence::Step {
    TaskFunc onTaskFunc;
    float startDelay = 0;
    bool attached = true;
    bool linked = false;  // Run has decided what completing it does
    bool isLast = false;
    std::size_t index = 0;
    unsigned startTicket = 0;
    unsigned completeTicket = 0;
};

struct TaskSequence::State {
    Action onFinish;
    std::vector<std::shared_ptr<Step>> taskList;
    bool isCancel = false;
    unsigned runTicket = 0;
};

TaskSequence::TaskSequence(Action onFinish) : state_(std::make_shared<State>()) {
    SetOnFinish(std::move(onFinish));
}

TaskSequence::TaskSequence(std::shared_ptr<State> state) : state_(std::move(state)) {}

TaskSequence& TaskSequence::Add(TaskFunc taskFunc) {
    // The literal has to be a float: an int or a double would be ambiguous between the bool and
    // the float overload.
    return Add(0.0f, std::move(taskFunc));
}

TaskSequence& TaskSequence::Add(bool condition, TaskFunc trueTaskFunc) {
    return condition ? Add(std::move(trueTaskFunc)) : *this;
}

TaskSequence& TaskSequence::Add(bool condition, TaskFunc trueTaskFunc, TaskFunc falseTaskFunc) {
    return Add(std::move(condition ? trueTaskFunc : falseTaskFunc));
}

TaskSequence& TaskSequence::Add(float delayTime, TaskFunc taskFunc) {
    state_->taskList.push_back(
        std::make_shared<Step>(Step{.onTaskFunc = std::move(taskFunc), .startDelay = delayTime}));
    return *this;
}

TaskSequence& TaskSequence::AddDelay(float delayTime) {
    // The wait is the step's own start delay; once called, it completes at once.
    return Add(delayTime, [](const TaskProcedure& step) { step.InvokeComplete(); });
}

void TaskSequence::SetOnFinish(Action onFinish) {
    state_->onFinish = std::move(onFinish);
}

bool TaskSequence::Run() {
    if (state_->isCancel) {
        return false;
    }
    const std::size_t count = state_->taskList.size();
    for (std::size_t index = 0; index < count; ++index) {
        Step& step = *state_->taskList[index];
        // Position and links are fixed here, so a step added during a run is reached only after
        // another Run. Of three steps, the one with index 2 is the last.
        step.linked = step.attached;
        step.isLast = index + 1 == count;
        step.index = index;
    }
    Start(0);
    return true;
}

TaskSequence& TaskSequence::Run(float delayTime) {
    // Whether the sequence is cancelled is checked when the delay ends, not now.
    DelayLatest(delayTime, state_->runTicket, [state = state_] { TaskSequence(state).Run(); });
    return *this;
}

void TaskSequence::Start(std::size_t index) const {
    if (index >= state_->taskList.size()) {
        return;
    }
    TaskProcedure procedure;
    procedure.sequence_ = state_;
    procedure.step_ = state_->taskList[index];
    Step& step = *procedure.step_;
    // The closure owns the step and a copy of its function, so both outlast a Clear during the
    // delay or the call.
    DelayLatest(step.startDelay, step.startTicket, [procedure, taskFunc = step.onTaskFunc] { taskFunc(procedure); });
}

TaskSequence& TaskSequence::Clear() {
    const std::shared_ptr<State> state = state_;
    state->onFinish = {};
    // The list is emptied before the steps are detached. New steps may be added and run
    // afterwards, but onFinish has to be set again.
    for (const auto& step : std::exchange(state->taskList, {})) {
        TaskProcedure procedure;
        procedure.step_ = step;
        procedure.Dispose();
    }
    return *this;
}

TaskSequence& TaskSequence::Cancel() {
    // Set before clearing, so a Run that comes in meanwhile is already refused.
    state_->isCancel = true;
    return Clear();
}

bool TaskSequence::IsCancel() const {
    return state_->isCancel;
}

void TaskProcedure::InvokeComplete() const {
    if (!step_ || !step_->linked) {
        return;
    }
    // What runs next may overwrite or destroy this handle, so nothing of it is used afterwards.
    const TaskSequence sequence(sequence_);
    if (step_->isLast) {
        // Called through a copy, because the callback may clear the sequence or set another
        // onFinish.
        const Action onFinish = sequence_->onFinish;
        onFinish();
    } else {
        sequence.Start(step_->index + 1);
    }
}

void TaskProcedure::DelayInvokeComplete(float delayTime) const {
    if (step_) {
        // Has its own ticket, apart from the start delay's. Asking for 5 seconds and then for 1
        // completes the step once, after 1.
        DelayLatest(delayTime, step_->completeTicket, [procedure = *this] { procedure.InvokeComplete(); });
    }
}

Action TaskProcedure::Completion() const {
    return Action::Unowned([procedure = *this] { procedure.InvokeComplete(); });
}

TaskSequence TaskProcedure::Sequence() const {
    return step_ && step_->attached ? TaskSequence(sequence_) : TaskSequence();
}

void TaskProcedure::Dispose() const {
    if (step_) {
        step_->attached = false;
        step_->linked = false;
        step_->onTaskFunc = {};
    }
}

}  // namespace tarvexo
