/*
 * Exercises the simple, handle-based and keyed timers, frame waits and threaded waits. Callbacks
 * write letters to a journal, the fixture advances game time, and taking the journal shows what
 * fired in that span. The timers are global, so what one test schedules lives outside the fixture
 * object. Waiting times stay a little off the due times because firing happens on whole frames.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/core/journal.h"
#include "framework/core/timer/coroutine_mgr.h"
#include "framework/core/timer/heavy_timer.h"
#include "framework/core/timer/timer_util.h"
#include "framework/core/timer/wait_for_threaded_task.h"
#include "runtime/engine/time.h"
#include "runtime/io/text_format.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

struct TimersTest : EngineFixture {
    std::string After(double seconds) {
        Wait(seconds);
        return journal.Take();
    }
    // The count is read inside the callback, which shows that it is lowered before the call.
    TimerCallback NotingCount() {
        return {&journal, [this](TimerInfo& entry) { journal.Note(ToText(entry.repeatCount)); }};
    }

    Journal journal;
    SimpleTimer& simple = TimerUtil::GlobalSimpleTimer();
    Timer& timer = TimerUtil::GlobalTimer();
    HeavyTimer& heavy = TimerUtil::GlobalHeavyTimer();
};

// Even the loop timer fires just once, and the keyed timer answers false because nothing was
// stored under the key.
TEST_F(TimersTest, AnIntervalOfZeroRunsInsideTheCallAndKeepsNothing) {
    simple.AddTimer(0, {&journal, &Journal::A});
    timer.AddLoopTimer(0, {&journal, &Journal::B});
    EXPECT_FALSE(heavy.AddTimer("key", -1, {&journal, &Journal::C}));
    EXPECT_EQ(journal.Take(), "A B C");
    EXPECT_EQ(After(1), "");
}

TEST_F(TimersTest, AddingASimpleCallbackAgainMovesItsDueTime) {
    simple.AddTimer(1, {&journal, &Journal::A});
    // Simple timers are recognised by an equal delegate, here the same owner and method. The
    // second call moves A from 1 s to 3 s instead of adding another entry, and an equal delegate
    // is enough to remove B.
    simple.AddTimer(3, {&journal, &Journal::A});
    simple.AddTimer(1, {&journal, &Journal::B});
    simple.RemoveTimer({&journal, &Journal::B});
    EXPECT_EQ(After(2.9), "");
    EXPECT_EQ(After(2), "A");
}

TEST_F(TimersTest, WhatWasCollectedStillFiresUnlessTheTimerIsCleared) {
    // Declared ahead of the closure that captures it by reference, and filled before that closure
    // can fire.
    TimerHandle second;
    timer.AddTimer(1, {&journal, [&] { second->Dispose(); }});
    // Due in the same frame as the entry that disposes it, so it still fires once, but its loop
    // ends there.
    second = timer.AddLoopTimer(1, {&journal, &Journal::A});
    timer.AddTimer(2, {&journal, [&] { timer.ClearAll(); }});
    timer.AddTimer(2, {&journal, &Journal::C});
    // Removing B in the frame in which it is due comes too late, whereas ClearAll one second later
    // does stop C.
    simple.AddTimer(3, {&journal, [&] { simple.RemoveTimer({&journal, &Journal::B}); }});
    simple.AddTimer(3, {&journal, &Journal::B});
    simple.AddTimer(4, {&journal, [&] { simple.ClearAll(); }});
    simple.AddTimer(4, {&journal, &Journal::C});
    EXPECT_EQ(After(5), "A B");
}

TEST_F(TimersTest, ACountedEntrySeesItsLoweredCountAndZeroMeansEndless) {
    timer.AddRepeatTimer(3, 0.5f, NotingCount());
    // Three repeats fire at 0.5, 1 and 1.5 s and see 2, 1 and 0 left.
    EXPECT_EQ(After(1.1), "2 1");
    EXPECT_EQ(After(2), "0");

    // A count of 0 is stored as -1 and is not lowered, so the entry goes on without end.
    timer.AddRepeatTimer(0, 0.5f, NotingCount());
    EXPECT_EQ(After(1.7), "-1 -1 -1");
}

TEST_F(TimersTest, ReactivatingStartsAFullIntervalAndAZeroTimeScaleFreezes) {
    const TimerHandle entry = timer.AddTimer(1, {&journal, &Journal::A});
    entry->SetActive(false);
    EXPECT_EQ(After(3), "");
    // The time spent inactive earns nothing. Of the new full second 0.9 s pass, the frozen 3 s add
    // nothing, and the last 0.2 s bring it to 1.1.
    entry->SetActive(true);
    EXPECT_EQ(After(0.9), "");
    Time::SetScale(0);
    EXPECT_EQ(After(3), "");
    Time::SetScale(1);
    EXPECT_EQ(After(0.2), "A");
}

// The exception ends the firing for that frame, so A has to wait for the next one. The failing
// entry is not tried again, which the single log line proves.
TEST_F(TimersTest, EntriesBehindAFailureFireInTheNextFrame) {
    timer.AddTimer(0.001f, [] { throw std::runtime_error("broken timer"); });
    timer.AddTimer(0.001f, {&journal, &Journal::A});
    ExpectError("broken timer");
    Step();
    EXPECT_EQ(journal.Take(), "");
    EXPECT_EQ(After(1), "A");
    EXPECT_EQ(CountLogged("broken timer"), 1);
}

TEST_F(TimersTest, EntriesEndWithTheirOwnerAndHandlesOutliveTheirTimer) {
    auto owner = std::make_unique<Journal>();
    // The closure itself would work without the owner; the delegate's owner is what ends the
    // entry.
    const std::weak_ptr<TimerInfo> orphan = timer.AddLoopTimer(0.1f, {owner.get(), journal.Noting("orphan")});
    owner.reset();
    const TimerHandle entry = TimerUtil::GamePlayTimer().AddLoopTimer(1, {&journal, &Journal::A});
    TimerUtil::GamePlayTimer().Destroy();
    EXPECT_EQ(After(2), "");
    EXPECT_TRUE(orphan.expired());
    // The handle still holds the entry, so it may be disposed after its timer is gone. Asking for
    // the timer again gives one that works.
    entry->Dispose();

    TimerUtil::GamePlayTimer().AddTimer(1, {&journal, &Journal::B});
    EXPECT_EQ(After(2), "B");
}

TEST_F(TimersTest, KeyedTimersStartNextFrameAndDoNotCountTheirBreaks) {
    // The arguments given last are stored and handed to the callback when it fires.
    heavy.AddTimer("shop.sale", 2,
                   {&journal, [&](const std::vector<Payload>& args) { journal.Note(args.at(0).Get<std::string>()); }},
                   {"sale"});
    heavy.AddRepeatTimer("tick", 1.5f, {&journal, &Journal::A});
    EXPECT_FALSE(heavy.IsRunning("tick"));
    EXPECT_EQ(After(1), "");

    // Stops the sale after about 1 of its 2 s. The break is not counted: 2.2 s later about 1 s is
    // still left, while the tick has fired at 1.5 and 3 s.
    heavy.BreakTimerWithPrefix("shop.");
    EXPECT_EQ(After(2.2), "A A");
    EXPECT_NEAR(heavy.GetTimerLeftWithPrefix("shop."), 1, 0.05);
    heavy.ResumeTimer("shop.sale");
    EXPECT_TRUE(heavy.RemoveTimer("tick"));
    EXPECT_EQ(After(0.9), "");
    EXPECT_EQ(After(5), "sale");
    EXPECT_FALSE(heavy.IsRunning("shop.sale"));

    // A repeating timer rejects an interval of zero with an error, unlike AddTimer, which would
    // run the callback at once.
    ExpectError("Time is Not Greater Than Zero");
    EXPECT_FALSE(heavy.AddRepeatTimer("tick", 0, {&journal, &Journal::A}));
}

TEST_F(TimersTest, WaitsForFrames) {
    CoroutineMgr::Instance().WaitForFrames(0, {&journal, &Journal::A});
    CoroutineMgr::Instance().WaitForFrames(2, {&journal, &Journal::B});
    CoroutineMgr::Instance().WaitForFrames(9, {&journal, &Journal::C});
    EXPECT_EQ(journal.Take(), "A");
    Step();
    EXPECT_EQ(journal.Take(), "");
    Step();
    // Drops the wait for nine frames. "B" was noted by the second step but not yet taken, so it
    // appears in the last check.
    CoroutineMgr::Instance().StopAllRoutine();
    EXPECT_EQ(After(1), "B");
}

TEST_F(TimersTest, AThreadedWaitEndsWhenItsWorkFailsOrIsAborted) {
    ExpectError("broken work");
    // The exception must not leave the worker thread, where it would end the process; it turns
    // into a logged error and the wait ends.
    WaitForThreadedTask failing([] { throw std::runtime_error("broken work"); }, ThreadPriority::Lowest);
    while (failing.KeepWaiting()) std::this_thread::yield();

    // Stopping is cooperative: the work has to look at its token, or it would keep running after
    // the abort.
    WaitForThreadedTask endless([](std::stop_token stop) {
        while (!stop.stop_requested()) std::this_thread::yield();
    });
    EXPECT_TRUE(endless.KeepWaiting());
    endless.AbortThread();
    EXPECT_FALSE(endless.KeepWaiting());
}

}  // namespace
}  // namespace tarvexo
