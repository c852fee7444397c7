/*
 * Pins down the order in which dispatchers call listeners, what changes made during a dispatch
 * affect, and what remains after disposal. Listeners note letters in a journal, and Heard
 * dispatches kId on the CtrlDispatcher and drains it, so its text is the exact order of calls.
 * That dispatcher calls its listeners within Dispatch. The main-thread and channel dispatchers
 * queue messages until the next Step, and drop one whose id has no listener when it is sent.
 */
#include "framework/core/event/dispatchers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "framework/core/event/dispatcher_mgr.h"
#include "framework/core/event/generic_dispatcher.h"
#include "framework/core/event/main_thread_dispatcher.h"
#include "framework/core/event/preferences_dispatcher.h"
#include "framework/core/event/red_dot.h"
#include "framework/core/event/subscriber.h"
#include "framework/core/journal.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

constexpr MsgId kId = 7;
constexpr MsgId kOtherId = 8;

struct DispatchersTest : EngineFixture {
    std::string Heard() {
        bus.Dispatch(kId);
        return journal.Take();
    }

    Journal journal;
    CtrlDispatcher& bus = CtrlDispatcher::Instance();
};

TEST_F(DispatchersTest, CallsPriorityThenNormalThenOnce) {
    bus.AddOnceListener(kId, {&journal, &Journal::C});
    bus.AddListener(kId, {&journal, &Journal::B});
    bus.AddPriorityListener(kId, {&journal, &Journal::A});
    bus.AddListener(kOtherId, {&journal, journal.Noting("other")});
    // The once listener was added first and still comes last; it is spent after one dispatch.
    EXPECT_EQ(Heard(), "A B C");
    EXPECT_EQ(Heard(), "A B");
}

TEST_F(DispatchersTest, RemovalTakesTheLastOccurrenceOfTheSameOwnerAndOperation) {
    Journal stranger;
    bus.AddListener(kId, {&journal, &Journal::A});
    bus.AddListener(kId, {&journal, &Journal::B});
    bus.AddListener(kId, {&journal, &Journal::A});
    // Neither call removes anything: the first names another owner, and the second searches the
    // priority listeners, where A was not added.
    bus.RemoveListener(kId, {&stranger, &Journal::A});
    bus.RemovePriorityListener(kId, {&journal, &Journal::A});
    EXPECT_EQ(Heard(), "A B A");

    // Of A, B, A the last A goes, which leaves "A B" and not "B A".
    bus.RemoveListener(kId, {&journal, &Journal::A});
    EXPECT_EQ(Heard(), "A B");
    bus.RemoveListener(kId, {&journal, &Journal::A});
    bus.RemoveListener(kId, {&journal, &Journal::B});
    EXPECT_FALSE(bus.HasListener(kId));
}

TEST_F(DispatchersTest, ARunningChainIsFixedButLaterChainsAreNot) {
    // Each chain is fixed when it starts. The priority chain is already running, so A is still
    // called, but B leaves and C joins before the normal chain begins. The second dispatch adds C
    // once more, hence "C C".
    bus.AddPriorityListener(kId, {&journal, [&] {
                                      bus.RemovePriorityListener(kId, {&journal, &Journal::A});
                                      bus.RemoveListener(kId, {&journal, &Journal::B});
                                      bus.AddListener(kId, {&journal, &Journal::C});
                                  }});
    bus.AddPriorityListener(kId, {&journal, &Journal::A});
    bus.AddListener(kId, {&journal, &Journal::B});
    // The listener added here misses the running chain and is cleared together with it, so it is
    // not heard in the second dispatch either.
    bus.AddOnceListener(kId, {&journal, [&] { bus.AddOnceListener(kId, {&journal, journal.Noting("never")}); }});
    EXPECT_EQ(Heard(), "A C");
    EXPECT_EQ(Heard(), "C C");
}

TEST_F(DispatchersTest, ClearInsideAListenerLetsOnlyItsChainFinish) {
    // The normal chain under way runs to its end and calls A, but the once chain has not started,
    // so B is lost.
    bus.AddListener(kId, {&journal, [&] { bus.Clear(); }});
    bus.AddListener(kId, {&journal, &Journal::A});
    bus.AddOnceListener(kId, {&journal, &Journal::B});
    EXPECT_EQ(Heard(), "A");
}

TEST_F(DispatchersTest, AFailureReachesTheCallerAndKeepsTheOnceListeners) {
    bus.AddOnceListener(kId, {&journal, [&](const Payload& param) { journal.Note(param.Get<std::string>()); }});
    // Reading the number as a string throws through Dispatch. The once listener is not spent by
    // that, so the next dispatch still reaches it.
    EXPECT_THROW(bus.Dispatch(kId, 1), PayloadTypeError);
    bus.Dispatch(kId, "text");
    EXPECT_EQ(journal.Take(), "text");
}

TEST_F(DispatchersTest, ASubscriberUndoesItsListensAndOutlivesItsDispatchers) {
    Subscriber subscriber;
    auto own = std::make_unique<Dispatcher<int>>();
    subscriber.Listen(*own, 1, {&journal, &Journal::C});
    subscriber.Listen(&bus, kId, {&journal, journal.Noting("closure")});
    subscriber.ListenPriority(bus, kId, {&journal, &Journal::A});
    subscriber.Listen(RedDotDispatcher::Instance(), kId, {&journal, &Journal::B});
    EXPECT_EQ(Heard(), "A closure");

    // The dispatcher goes before the subscriber lets go of it, so StopListening must not touch
    // what no longer exists.
    own.reset();
    subscriber.StopListening();
    // Would note B if the red dot listener were still attached.
    RedDotDispatcher::Instance().GetRedDot(kId).Update(true);
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(bus.HasListener(kId));
}

TEST_F(DispatchersTest, DisposingTheManagerSparesOnlyThePreferenceListeners) {
    auto& numbers = PreferencesDispatcher<int>::Instance();
    int level = 3;
    numbers.AddListener("level", {&journal, [&](const ChangeValue<int>& change) {
                                      journal.Note(Format("{0}>{1}={2}", change.oldValue, change.newValue, level));
                                  }});
    bus.AddListener(kId, {&journal, &Journal::A});
    ChannelDispatcher::Instance().AddListener(kId, {&journal, &Journal::B});
    // Queued but not yet delivered when the manager is disposed. The listener added afterwards for
    // the same id must not receive it.
    ChannelDispatcher::Instance().Dispatch(kId);
    RedDotDispatcher::Instance().AddListener(kId, {&journal, &Journal::C});

    DispatcherMgr::Instance().Dispose();
    ChannelDispatcher::Instance().AddListener(kId, {&journal, journal.Noting("stale message")});
    Step();
    RedDotDispatcher::Instance().GetRedDot(kId).Update(true);
    // Change writes the variable before it notifies, so the listener sees level as 4 already:
    // "3>4=4".
    numbers.Change("level", level, 4);
    EXPECT_EQ(Heard(), "3>4=4");
}

TEST_F(DispatchersTest, MessagesFromAnotherThreadArriveInOrderInTheNextUpdate) {
    auto& queue = MainThreadDispatcher::Instance();
    // Nobody listens to kId yet, so this is dropped at once instead of waiting for the listener
    // added below.
    queue.Dispatch(kId, "dropped");
    queue.AddListener(kOtherId, {&journal, &Journal::B});
    queue.AddListener(kId, {&journal, [&](const Payload& param) {
                                journal.Note(param.Get<std::string>());
                                // Sent while the queue is being worked off, this goes behind
                                // "second" but is still delivered in the same update, hence "first
                                // second B B".
                                queue.Dispatch(kOtherId);
                            }});
    std::jthread([&] {
        queue.Dispatch(kId, "first");
        queue.Dispatch(kId, "second");
    }).join();
    EXPECT_EQ(journal.Take(), "");
    Step();
    EXPECT_EQ(journal.Take(), "first second B B");
}

TEST_F(DispatchersTest, AnIdWhoseOnceListenerIsSpentIsDroppedAgain) {
    auto& queue = ChannelDispatcher::Instance();
    queue.AddOnceListener(kId, {&journal, &Journal::A});
    queue.Dispatch(kId);
    Step();
    // A has used up its single call, so the id has no listener again. The message is dropped even
    // though B is added before the next Step.
    queue.Dispatch(kId);
    queue.AddListener(kId, {&journal, &Journal::B});
    Step();
    EXPECT_EQ(journal.Take(), "A");
}

TEST_F(DispatchersTest, AFailingMainThreadListenerLeavesTheRestQueued) {
    auto& queue = ChannelDispatcher::Instance();
    queue.AddListener(kId, [] { throw std::runtime_error("broken listener"); });
    queue.AddListener(kOtherId, {&journal, &Journal::A});
    queue.Dispatch(kId);
    queue.Dispatch(kOtherId);
    ExpectError("broken listener");
    // The exception is logged and ends this update. The failed message is not tried again, and the
    // one behind it arrives with the next Step.
    Step();
    EXPECT_EQ(journal.Take(), "");
    Step();
    EXPECT_EQ(journal.Take(), "A");
}

struct TypedDispatcher : BaseGenericDispatcher<TypedDispatcher> {};

TEST_F(DispatchersTest, TheGenericDispatcherSkipsCallbacksThatDoNotFit) {
    auto& typed = TypedDispatcher::Instance();
    typed.AddListener(1, Action(&journal, &Journal::A));
    // Callbacks of different signatures may share an id. The arguments 5 and true fit this one,
    // while A, which takes none, is skipped with an error.
    typed.AddListener(1, Delegate<void(int, bool)>(&journal, [&](int n, bool) { journal.Note(ToText(n)); }));
    ExpectError("do not match");
    typed.Dispatch(1, 5, true);
    EXPECT_EQ(journal.Take(), "5");

    typed.RemoveListener(1, Action(&journal, &Journal::A));
    // Calls nobody: A has been removed, and the remaining callback needs two arguments.
    typed.Dispatch(1);
    EXPECT_EQ(journal.Take(), "");
}

}  // namespace
}  // namespace tarvexo
