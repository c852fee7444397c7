/*
 * Plays transitions on a screen with two graphs and checks hooks, end values, stopping and
 * repeated play as time passes. Make replaces the screen, the target and the transition under
 * test, while the notes carry on, so a second Make in a test adds to the same text. Hooks and
 * completions write words there, which shows both their order and their absence.
 */
#include "runtime/toolkit/format/description.h"
#include "runtime/toolkit/toolkit_fixture.h"

namespace tarvexo {
namespace {

class Transitions : public ToolkitFixture {
protected:
    void Make(const std::string& attributes, const std::string& steps) {
        screen = Show("<graph name='a' size='10' x='0' y='0'/><graph name='b'/><transition name='t' index='4' " +
                      attributes + ">" + steps + "</transition>");
        a = screen->GetChild("a");
        // Looks up the index stated in the markup above; the two have to agree.
        transition = screen->GetTransitionAt(4);
    }
    Action Note(std::string word) {
        return Action::Unowned([this, word] { notes += word + " "; });
    }

    Handle<Panel> screen;
    Handle<Widget> a;
    Handle<Transition> transition;
    std::string notes;
};

TEST_F(Transitions, CallHooksInOrderAndTakeValuesFromCode) {
    // The mark at 2 is written first but called after the move, which runs from 0.5 to 1.5: hooks
    // follow time, not the order in the file.
    Make("",
         R"(<mark at="2" label="over"/><move target="a" at="0.5" time="1" ease="linear" label="go" endLabel="there"/>
        <fade target="b" at="1" from="0"/><set target="b" at="1.8" visible="false"/>)");
    for (const char* label : {"over", "go", "there"}) transition->SetHook(label, Note(label));
    EXPECT_THROW(transition->SetHook("typo", {}), PackageError);
    transition->SetValue("there", {600, 200});
    transition->Play(Note("done"));
    // The fade starts at 1, yet its starting value applies from the moment of playing.
    EXPECT_EQ(screen->GetChild("b")->Alpha(), 0);
    Wait(1);
    // After one second the move is 0.5 into its linear second: half of 600 is 300.
    EXPECT_NEAR(a->X(), 300, 11);
    Wait(1.1f);
    EXPECT_EQ(notes, "go there over done ");
    EXPECT_EQ(a->Position(), Vec2(600, 200));
    EXPECT_EQ(screen->GetChild("b")->Alpha(), 1);
    EXPECT_FALSE(screen->GetChild("b")->Visible());
    EXPECT_FALSE(transition->IsPlaying());
}

TEST_F(Transitions, RepeatAndStop) {
    Make("auto='true' repeat='forever'", "<shift target='a' to='0,40' time='0.5' yoyo='true' label='run'/>");
    transition->SetHook("run", Note("run"));
    // A round takes 0.5 there and 0.5 back, so rounds start at 0, 1 and 2, and 2.5 is the far end
    // of the third. A shift moves the bounds but leaves Y alone.
    Wait(2.5f);
    EXPECT_EQ(notes, "run run run ");
    EXPECT_NEAR(a->RootBounds().y, 40, 1);
    EXPECT_EQ(a->Y(), 0);
    transition->Stop();
    EXPECT_EQ(a->RootBounds().y, 0);

    Make("", "<scale target='a' to='3' time='1'/>");
    transition->Play(Note("done"));
    Wait(0.2f);
    transition->Stop();
    Wait(2);
    // Stopping a fifth of the way through still sets the end value, but the completion is not
    // called.
    EXPECT_EQ(a->Scale(), Vec2(3, 3));
    EXPECT_EQ(notes, "run run run ");
}

TEST_F(Transitions, AMoveEndsWhereTheLayoutNowWantsItsTarget) {
    Make("auto='true'", "<move target='b' from='-100,0'/>");
    Wait(1);
    EXPECT_EQ(screen->GetChild("b")->Position(), Vec2(360, 640));
}

TEST_F(Transitions, AHookMayCloseTheScreenAndACompletionMayPlayAgain) {
    Make("", "<mark at='0.1' label='close'/><mark at='0.1' label='late'/>");
    transition->Play({screen, [this] {
                          transition->SetHook("close", {screen, [this] { screen->Dispose(); }});
                          transition->SetHook("late", Note("late"));
                          // In this second run both marks fall due together. The first disposes of
                          // the screen, which must silence the other hook and the completion.
                          transition->Play(Note("done"));
                      }});
    Wait(1);
    EXPECT_FALSE(screen);
    EXPECT_EQ(notes, "");
}

TEST_F(Transitions, AProgressBarFollowsItsValue) {
    const auto bar = Show("<bar name='p' format='percent'/>")->GetChild<ProgressBar>("p");
    bar->SetMax(200);
    // The second tween replaces the first, whose completion is then never called. Value gives the
    // target at once, while the shown fraction follows over time.
    bar->TweenValue(20, 1).OnComplete(Note("first"));
    bar->TweenValue(200, 1).OnComplete(Note("second"));
    EXPECT_EQ(bar->Value(), 200);
    Wait(0.5f);
    EXPECT_NEAR(bar->ShownFraction(), 0.5f, 0.02f);
    Wait(1);
    EXPECT_EQ(notes, "second ");
    // 199.9 of 200 is 99.95 percent, shown rounded down so that 100 is not claimed too early.
    bar->SetValue(199.9);
    EXPECT_EQ(TextAt("S/p"), "99%");
    bar->SetMax(0);
    EXPECT_EQ(TextAt("S/p"), "0%");
}

}  // namespace
}  // namespace tarvexo
