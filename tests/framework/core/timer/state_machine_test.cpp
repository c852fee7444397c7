/*
 * Drives a state machine through registering, switching, updating and stopping, and compares the
 * resulting order of callbacks as one text. The states write to the shared journal, and so does
 * the machine's callback between two states, so their relative order becomes visible. Refused
 * calls must leave no trace in that text.
 */
#include "framework/core/timer/state_machine.h"

#include <gtest/gtest.h>

#include "framework/core/journal.h"
#include "runtime/io/text_format.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

// The machine passes null where there is no neighbouring state, at the first enter and the last
// leave; this writes it as -1.
int IdOf(const IState* state) {
    return state ? state->GetStateID() : StateMachine::NullStateID;
}

struct NotingState : IState {
    explicit NotingState(int number) : id(number) {}

    int GetStateID() const override { return id; }
    void OnEnter(StateMachine&, IState* previous, const Payload&, const Payload&) override {
        Journal::Shared().Note(Format("enter{0}<{1}", id, IdOf(previous)));
    }
    void OnLeave(IState* next, const Payload&, const Payload&) override {
        Journal::Shared().Note(Format("leave{0}>{1}", id, IdOf(next)));
    }
    void OnUpdate() override { Journal::Shared().Note(Format("update{0}", id)); }

    int id;
};

using StateMachineTest = EngineFixture;

TEST_F(StateMachineTest, SwitchesInOrderAndRefusesWhatMakesNoSense) {
    Journal& journal = Journal::Shared();
    StateMachine machine;
    // Runs after the old state has left and before the new one enters; on the first switch there
    // is nothing to leave.
    machine.BetweenSwitchStateCallBack = {&journal, journal.Noting("between")};
    ASSERT_TRUE(machine.RegistState(std::make_shared<NotingState>(1)));
    ASSERT_TRUE(machine.RegistState(std::make_shared<NotingState>(2)));
    machine.SwitchState(1);
    machine.SwitchState(2);
    machine.OnUpdate();

    // State 1 is taken and state 2 is current, so the next three calls must be refused. State 1 is
    // idle and can be cancelled, after which it is no longer a target.
    ExpectError("Already have this state : 1");
    ExpectError("This state is curState");
    EXPECT_FALSE(machine.RegistState(std::make_shared<NotingState>(1)));
    EXPECT_FALSE(machine.CancelState(2));
    EXPECT_FALSE(machine.SwitchState(2));
    EXPECT_TRUE(machine.CancelState(1));
    EXPECT_FALSE(machine.SwitchState(1));

    // Stopping leaves state 2 towards null without calling the callback between states, and the
    // later update reaches no state.
    machine.StopState();
    machine.OnUpdate();
    EXPECT_EQ(journal.Take(), "between enter1<-1 leave1>2 between enter2<1 update2 leave2>-1");
}

}  // namespace
}  // namespace tarvexo
