// Procedures that wait and resume on later frames, written as coroutines and started with Component::StartRoutine:
//
//     Routine Lamp::Blink(int times) {
//         for (int i = 0; i < times; ++i) co_await Wait::Seconds(0.5f);
//         co_await FadeOut();  // another routine
//     }
//
// Take parameters by value and never make a capturing lambda a coroutine: neither outlives the first wait. Give a
// closure that captures more than pointers and numbers a name before `co_await`; g++ 12 frees it twice otherwise.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tarvexo {

struct RoutineRun;

// Something that a routine can wait for; it is asked once a frame.
class Waitable {
public:
    virtual ~Waitable() = default;
    virtual bool KeepWaiting() = 0;
};

// Watches a started routine. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run_;
};

// What to wait for. A plain value that may be kept and awaited many times; every wait suspends.
class Wait {
public:
    enum class Kind { NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds, Condition };

    static Wait NextFrame() { return Wait(Kind::NextFrame); }
    // After drawing, before destruction.
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    static Wait FixedStep() { return Wait(Kind::FixedStep); }
    static Wait Seconds(float seconds) { return Wait(Kind::Seconds, seconds); }
    static Wait RealSeconds(float seconds) { return Wait(Kind::RealSeconds, seconds); }
    static Wait Until(std::function<bool()> isDone);
    static Wait For(std::shared_ptr<Waitable> waitable);
    static Wait For(RoutineHandle routine);

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const noexcept {}

private:
    friend struct RoutineRun;
    explicit Wait(Kind kind, float seconds = 0.0f) : kind_(kind), seconds_(seconds) {}

    Kind kind_;
    float seconds_;
    std::function<bool()> isDone_;
};

// A routine that has not begun. Start it, or await it from another, which then receives what it throws.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) const noexcept {
                return finished.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
    }

private:
    friend struct RoutineRun;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

}  // namespace tarvexo
