/*
 * Runs coroutines on a component and checks the frame in which they resume and what they release
 * when they end. Runner supplies the routines and notes the frame number at each stage, and a test
 * steps the engine and reads those notes. StartRoutine runs a routine at once up to its first
 * wait, so the first note is frame 0.
 */
#include "runtime/engine/scene/routine.h"

#include <gmock/gmock.h>

#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/time.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

using ::testing::ElementsAre;

struct Runner : Component {
    void Note() { frames.push_back(Time::FrameCount()); }

    Routine EveryWait() {
        Note();
        co_await Wait::NextFrame();
        Note();
        co_await Wait::EndOfFrame();
        Note();
        // Awaits another routine, so this one goes on only when the inner one has finished.
        co_await Pause(0.5f);
        Note();
        co_await Wait::Until([this] { return open; });
        Note();
    }

    Routine Pause(float seconds) { co_await Wait::Seconds(seconds); }

    Routine RealPause() { co_await Wait::RealSeconds(0.5f); }

    // The counter is a parameter, so the coroutine's own state holds a reference to it. The use
    // count drops back when that state is freed.
    Routine Hold(std::shared_ptr<int> counter) {
        // Adds one after each completed wait, so two frames give 2.
        for (;; ++*counter) co_await Wait::NextFrame();
    }

    Routine StopSelf() {
        // Stops the routine that is running right now. It can't be freed under its own feet, so
        // the code carries on to the next wait and ends there.
        StopAllRoutines();
        Note();
        co_await Wait::NextFrame();
        Note();
    }

    Routine Fail() {
        co_await Wait::NextFrame();
        throw std::runtime_error("inner failure");
    }

    Routine AwaitFailure() {
        co_await Fail();
        // Not reached, since the exception passes through the await into this routine.
        Note();
    }

    Routine AwaitWaitable(std::shared_ptr<Waitable> waitable) { co_await Wait::For(waitable); }

    std::vector<std::int64_t> frames;
    bool open = false;
};

class RoutineTest : public EngineFixture {
protected:
    Runner& runner = SceneObject::Make("runner").AddComponent<Runner>();
};

TEST_F(RoutineTest, ResumesInTheFrameThatEachWaitNames) {
    const RoutineHandle routine = runner.StartRoutine(runner.EveryWait());
    Step(40);
    EXPECT_TRUE(routine.IsRunning());
    runner.open = true;
    Step();
    // Starts in frame 0 and resumes in 1, then at the end of that same frame. Half a second is 30
    // frames, giving 31. The condition turns true after frame 40, so the last note is 41.
    EXPECT_THAT(runner.frames, ElementsAre(0, 1, 1, 31, 41));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, OnlyRealSecondsPassWhileTimeStandsStill) {
    // At scale 0 the scaled clock stands still while frames and real time go on.
    Time::SetScale(0.0f);
    const RoutineHandle scaled = runner.StartRoutine(runner.Pause(0.5f));
    const RoutineHandle real = runner.StartRoutine(runner.RealPause());
    Wait(0.5);
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_FALSE(real.IsRunning());
}

TEST_F(RoutineTest, EveryWayOfEndingFreesWhatItHolds) {
    const std::function<void(Runner&, RoutineHandle)> endings[] = {
        [](Runner&, RoutineHandle routine) { routine.Stop(); },
        [](Runner& owner, RoutineHandle) { owner.Object().SetActive(false); },
        [](Runner& owner, RoutineHandle) { owner.Destroy(); },
        [](Runner& owner, RoutineHandle) { owner.Object().Destroy(); },
    };
    for (const auto& end : endings) {
        // A new owner for each ending, because some of them destroy it.
        Runner& owner = SceneObject::Make("owner").AddComponent<Runner>();
        const auto counter = std::make_shared<int>(0);
        const RoutineHandle routine = owner.StartRoutine(owner.Hold(counter));
        Step(2);
        EXPECT_EQ(*counter, 2);
        end(owner, routine);
        Step();
        // Only the test's own reference is left, so the routine's state has been freed and not
        // merely stopped.
        EXPECT_EQ(counter.use_count(), 1);
        EXPECT_FALSE(routine.IsRunning());
    }
}

TEST_F(RoutineTest, OneThatStopsItselfRunsToItsNextWait) {
    runner.StartRoutine(runner.StopSelf());
    Step(3);
    EXPECT_THAT(runner.frames, ElementsAre(0));
}

TEST_F(RoutineTest, AFailureEndsTheCallerTooAndIsLoggedOnce) {
    ExpectError("inner failure");
    const RoutineHandle routine = runner.StartRoutine(runner.AwaitFailure());
    Step(3);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(runner.frames.empty());
    // Two routines end through this one failure, but it may be reported just once.
    EXPECT_EQ(CountLogged("inner failure"), 1);
}

TEST_F(RoutineTest, AWaitObjectIsPolledOnceAFrameAndThenReleased) {
    struct Countdown : Waitable {
        // Counts its own polls: 2 and 1 keep waiting, 0 ends it. A second poll in a frame would
        // end it before the third step.
        bool KeepWaiting() override { return --left > 0; }
        int left = 3;
    };
    const auto countdown = std::make_shared<Countdown>();
    const RoutineHandle routine = runner.StartRoutine(runner.AwaitWaitable(countdown));
    Step(2);
    EXPECT_TRUE(routine.IsRunning());
    Step();
    EXPECT_FALSE(routine.IsRunning());
    // The routine held a copy of the pointer and has let go of it.
    EXPECT_EQ(countdown.use_count(), 1);
}

}  // namespace
}  // namespace tarvexo
