// A started routine and what it waits for. The frame loop resumes them in order of starting.
#pragma once

#include <coroutine>
#include <cstdint>
#include <optional>

#include "runtime/engine/scene/routine.h"

namespace tarvexo {

struct RoutineRun {
    enum class Pass { FixedStep, Frame, EndOfFrame };

    // Not yet resumed, so that its owner can note it before any of its code runs.
    static std::shared_ptr<RoutineRun> Enrol(Routine routine);
    static void ResumeAll(Pass pass);
    // Lets go of the runs that are over.
    static void Sweep();

    void Resume();
    void Suspend(std::coroutine_handle<> waiter, const Wait& wait);
    void Stop();
    bool IsOver() const { return over_; }

private:
    bool IsDue();

    std::optional<Routine> routine_;
    // The innermost of the nested routines.
    std::coroutine_handle<> waiter_;
    Wait wait_ = Wait::NextFrame();
    Pass pass_ = Pass::Frame;
    std::int64_t suspendedInFrame_ = 0;
    double deadline_ = 0.0;
    bool executing_ = false;
    bool over_ = false;
};

}  // namespace tarvexo
