/*
 * Checks that delegates, events and handles stop acting when their owner goes, even in the middle
 * of a call. Counter is the tracked owner: made by Create it starts at 100 through OnCreated,
 * while a plain local starts at 0.
 */
#include "runtime/engine/lifetime/delegate.h"

#include <gtest/gtest.h>

#include "runtime/engine/lifetime/payload.h"

namespace tarvexo {
namespace {

struct Counter : Tracked {
    int total = 0;
    void OnCreated() override { total = 100; }
    void Add(int amount) { total += amount; }
    void Bump() { ++total; }
};

TEST(Delegate, IsEqualByOwnerAndOperationAndByClosureIdentity) {
    Counter a, b;
    using Adder = Delegate<void(int)>;
    EXPECT_EQ(Adder(&a, &Counter::Add), Adder(Handle(a), &Counter::Add));
    EXPECT_NE(Adder(&a, &Counter::Add), Adder(&b, &Counter::Add));
    // Bump takes no argument but still fits a delegate that passes one.
    EXPECT_NE(Adder(&a, &Counter::Add), Adder(&a, &Counter::Bump));
    const auto closure = [&a] { a.Bump(); };
    const Adder wrapped(&a, closure);
    EXPECT_EQ(wrapped, Adder(wrapped));
    // Closures can't be compared, so copies of one delegate are equal while wrapping the same
    // closure twice gives two different ones.
    EXPECT_NE(wrapped, Adder(&a, closure));
}

TEST(Delegate, DoesNothingOnceItsOwnerIsRetiredThoughTheMemoryStays) {
    auto counter = Create<Counter>();
    Counter* memory = counter.get();
    const Handle<Counter> handle = memory;
    const Action bump{memory, &Counter::Bump};
    bump();
    Retire(std::move(counter));
    bump();
    // Reading through the raw pointer is valid only until FreeRetired. The total is 100 + 1, as
    // the second call did nothing.
    EXPECT_EQ(memory->total, 101);
    FreeRetired();
    bump();
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Bump(), DeadHandleError);
}

TEST(Delegate, MayOverwriteItselfWhileRunning) {
    Action action;
    std::string seen;
    // The closure owns a text too long for the string's inline buffer. Assigning to the action
    // would destroy it before the next line reads it, unless the call keeps it alive.
    action = Action::Unowned([&, text = std::string(64, 'x')] {
        action = nullptr;
        seen = text;
    });
    action();
    EXPECT_EQ(seen, std::string(64, 'x'));
}

TEST(Event, ARaiseCallsTheListenersThatItBeganWithUnlessTheirOwnerWent) {
    Counter removed;
    auto doomed = Create<Counter>();
    Event<int> event;
    // Runs first, and during the first raise removes the second listener and destroys the owner of
    // the third. The second is still called in that raise but not in the next, so the total is 5.
    event.Add({&removed, [&] {
                   event.Remove({&removed, &Counter::Add});
                   doomed.reset();
               }});
    event.Add({&removed, &Counter::Add});
    event.Add({doomed.get(), &Counter::Add});
    event(5);
    event(5);
    EXPECT_EQ(removed.total, 5);
}

TEST(Payload, IsReadOnlyAsItsOwnType) {
    EXPECT_FALSE(Payload().HasValue());
    EXPECT_EQ(Payload("text").Get<std::string>(), "text");
    // The stored float isn't converted to the int asked for, so the fallback comes back.
    EXPECT_EQ(Payload(1.5f).GetOr(7), 7);
    EXPECT_THROW(Payload().Get<int>(), PayloadTypeError);
    EXPECT_TRUE(Payload(Action([] {})).Is<Action>());
}

}  // namespace
}  // namespace tarvexo
