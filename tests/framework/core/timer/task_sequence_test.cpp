/*
 * Builds chains of steps and checks when each runs, when the finishing action follows and how long
 * a chain stays alive. A step receives a TaskProcedure and must complete it before the chain goes
 * on. Quick steps do so at once, while held ones store it in the fixture so that the test decides
 * when, or whether, to continue.
 */
#include "framework/core/timer/task_sequence.h"

#include <gtest/gtest.h>

#include "framework/core/journal.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

struct TaskSequenceTest : EngineFixture {
    TaskSequence::TaskFunc Quick(std::string name) {
        return {&journal, [this, name](const TaskProcedure& step) {
                    journal.Note(name);
                    step.InvokeComplete();
                }};
    }
    TaskSequence::TaskFunc Held(std::string name) {
        return {&journal, [this, name](const TaskProcedure& step) {
                    journal.Note(name);
                    // Storing the procedure also keeps its sequence alive, even after the
                    // temporary TaskSequence is gone.
                    held = step;
                }};
    }
    std::string After(double seconds) {
        Wait(seconds);
        return journal.Take();
    }

    // Must stay above `finish`, whose initializer already calls into it.
    Journal journal;
    Action finish{&journal, journal.Noting("finish")};
    TaskProcedure held;
};

TEST_F(TaskSequenceTest, RunsTheChosenStepsInOrderAndNeverFinishesWithoutAny) {
    TaskSequence(finish)
        .Add(Quick("a"))
        .Add(false, Quick("no"))
        .Add(true, Quick("b"))
        .Add(false, Quick("no"), Quick("c"))
        .Run();
    EXPECT_EQ(journal.Take(), "a b c finish");
    // An empty chain reports success but does not call its finishing action.
    EXPECT_TRUE(TaskSequence(finish).Run());
    EXPECT_EQ(journal.Take(), "");
}

TEST_F(TaskSequenceTest, LivesWhileAStepIsHeldAndNoLonger) {
    auto witness = std::make_shared<int>();
    const std::weak_ptr<int> watched = witness;
    // The closure takes over the sole strong reference, so `watched` expires exactly when the
    // sequence lets go of its finishing action.
    TaskSequence(Action::Unowned([kept = std::move(witness)] {})).Add(Held("a")).Add(Held("b")).Run();
    const TaskProcedure first = held;
    held.InvokeComplete();
    // Completing "a" a second time starts the step after it again, hence the second "b".
    first.Completion()();
    EXPECT_EQ(journal.Take(), "a b b");
    EXPECT_FALSE(watched.expired());

    witness = std::make_shared<int>();
    const std::weak_ptr<int> abandoned = witness;
    TaskSequence(Action::Unowned([kept = std::move(witness)] {})).Add(0.1f, Held("c")).Run();
    EXPECT_EQ(After(1), "c");
    // "c" was never completed, so this was the last thing that kept the chain.
    held = {};
    EXPECT_TRUE(abandoned.expired());
}

TEST_F(TaskSequenceTest, WaitsOutEachKindOfDelayAndALaterDelayReplacesAPendingOne) {
    // "a" is due at 0.5 s and "b" at 0.5 + 1 + 1 = 2.5 s. The waits below end at 0.4, 2.4 and 2.7
    // s.
    TaskSequence(finish).Add(Quick("a")).AddDelay(1).Add(1.0f, Held("b")).Run(0.5f);
    EXPECT_EQ(After(0.4), "");
    EXPECT_EQ(After(2), "a");
    EXPECT_EQ(After(0.3), "b");

    held.DelayInvokeComplete(1);
    held.DelayInvokeComplete(2);
    // From here the pending delay alone keeps the chain alive until it finishes.
    held = {};
    EXPECT_EQ(After(1.9), "");
    EXPECT_EQ(After(2), "finish");
}

TEST_F(TaskSequenceTest, CancellingStopsTheChainAtThePendingStep) {
    TaskSequence sequence(finish);
    sequence.Add(1.0f, Quick("pending")).Add(Quick("next")).Run();
    // The step that is already waiting still runs, but its completion leads neither to "next" nor
    // to "finish", and the sequence refuses to run again.
    sequence.Cancel();
    EXPECT_EQ(After(2), "pending");
    EXPECT_FALSE(sequence.Add(Quick("late")).Run());
    EXPECT_EQ(journal.Take(), "");
}

TEST_F(TaskSequenceTest, AStepMayClearItsOwnSequenceWhichCanThenBeUsedAgain) {
    TaskSequence sequence(finish);
    sequence.Add([](const TaskProcedure& step) {
        // Drops the following step and the finishing action while the chain is running, so the
        // completion below finds nothing to continue with. The reused sequence therefore notes
        // "again" without "finish".
        step.Sequence().Clear();
        step.InvokeComplete();
    });
    sequence.Add(Quick("dropped")).Run();
    sequence.Add(Quick("again")).Run();
    EXPECT_EQ(journal.Take(), "again");
}

}  // namespace
}  // namespace tarvexo
