/*
 * Checks how touches, clicks and keys reach widgets on the stage. Record appends the name of a
 * clicked widget to a string, so one comparison covers both which handlers ran and in what order.
 * Other handlers write their own words into the same string. Most screens hold a single centred
 * widget, which lets a test press the middle of the stage without looking up a position.
 */
#include "runtime/engine/audio/audio_source.h"
#include "runtime/engine/canvas/canvas_button.h"
#include "runtime/engine/resources/resources.h"
#include "runtime/engine/scene/scene.h"
#include "runtime/toolkit/toolkit_fixture.h"

namespace tarvexo {
namespace {

// Widgets without a stated position are centred here by the screens of these tests.
constexpr Vec2 kCentre{360, 640};

class StageInputs : public ToolkitFixture {
protected:
    void Record(const Handle<Widget>& widget) {
        widget->OnClick({widget, [this](const ClickEvent& event) { clicks += event.sender->Name() + " "; }});
    }

    std::string clicks;
};

TEST_F(StageInputs, OnlySomeWidgetsKeepATouch) {
    // The flag tells whether a touch at the centre is kept by the interface. A list keeps it when
    // its content is larger than itself: 500 in 200 can scroll, 50 cannot. A button outside its
    // 50-wide panel still counts unless the panel clips it.
    const std::pair<std::string, bool> cases[] = {
        {"<text>Words</text><image src='slab:sun' size='200'/><panel size='200'/>", false},
        {"<list size='200'><graph size='50'/></list>", false},
        {"<list size='200'><graph size='500'/></list>", true},
        {"<panel size='200' opaque='true'/>", true},
        {"<graph size='200' color='clear'/>", true},
        {"<dialog/>", true},
        {"<button greyed='true'/>", true},
        {"<button enabled='false'/>", false},
        {"<group touchable='false'><row><button/></row></group>", false},
        {"<panel size='50' x='0'><button x='200'/></panel>", true},
        {"<panel size='50' x='0' clip='true'><button x='200'/></panel>", false},
        {"<button scale='0'/>", false},
    };
    for (const auto& [children, keeps] : cases) {
        const auto screen = Show(children);
        EXPECT_EQ(Stage::Instance().Hits(kCentre), keeps) << children;
        screen->Dispose();
    }
}

TEST_F(StageInputs, AClickBubblesThroughGroupsAndPanels) {
    const auto screen = Show("<row name='g'><panel name='p'><button name='b'/></panel></row>");
    for (const char* name : {"g", "p", "b"}) Record(screen->GetChild(name));
    Tap("S/p/b");
    // The exchange also empties the record, so the next comparison covers the second tap alone.
    EXPECT_EQ(std::exchange(clicks, ""), "b p g ");
    // This is the panel's second handler. Its first one still runs, but the click goes no further,
    // so 'g' is missing.
    screen->GetChild("p")->OnClick([](const ClickEvent& event) { event.StopBubbling(); });
    Tap("S/p/b");
    EXPECT_EQ(clicks, "b p ");
}

TEST_F(StageInputs, APressIsShownAndClicksOnlyIfItEndsOnItsButton) {
    Record(Show("<button name='b'/>")->GetChild("b"));
    const Bitmap resting = Capture();
    Press(kCentre);
    EXPECT_FALSE(Capture() == resting);
    MoveTo({10, 10});
    EXPECT_TRUE(Capture() == resting);
    Release({10, 10});

    // The finger lifts at the point where it pressed, but a shade has come between, so the button
    // gets no click.
    Press(kCentre);
    const auto cover = Show("<shade/>");
    Release(kCentre);
    cover->Dispose();
    EXPECT_EQ(clicks, "");

    // Two fingers on one button make one click.
    Press(kCentre);
    Press(kCentre, 1);
    Release(kCentre, 1);
    Release(kCentre);
    EXPECT_EQ(clicks, "b ");

    Scene::Find("Stage")->GetComponent<StageInput>()->SetEnabled(false);
    Tap(kCentre);
    EXPECT_EQ(clicks, "b ");
}

TEST_F(StageInputs, TogglesAndTabsChangeBeforeTheirHandlersAndSound) {
    const auto screen = Show(R"(<controller name="c" pages="a,b"/><column><toggle name="t" sound="none"/>
        <tab name="a" select="c:a"/><tab name="b" select="c:b"/></column>)");
    int sounds = 0;
    Audio::ClipStarted().Add({screen, [&] { ++sounds; }});
    Stage::Instance().SetButtonSound(Resources::Load<AudioClip>("Audio/ui_ButtonDefault"));
    const auto toggle = screen->GetChild<Button>("t");
    // The handler reads the state itself, so "on off" proves that the toggle had already changed
    // when it was called.
    toggle->OnClick({toggle, [&] { clicks += toggle->Selected() ? "on " : "off "; }});
    Tap("S/t");
    Tap("S/t");
    EXPECT_EQ(clicks, "on off ");

    Tap("S/b");
    EXPECT_EQ(screen->GetController("c")->SelectedPage(), "b");
    EXPECT_FALSE(screen->GetChild<Button>("a")->Selected());
    Stage::Instance().SetSoundVolume(0);
    Tap("S/a");
    EXPECT_TRUE(screen->GetChild<Button>("a")->Selected());
    // The toggle is silent by its own setting and the last tap by the volume, which leaves the tap
    // on 'b'.
    EXPECT_EQ(sounds, 1);
}

TEST_F(StageInputs, AFieldHasTheKeyboardOnlyWhileItIsFocusedAndShown) {
    const auto field = Show("<input name='i' password='true'/>")->GetChild<TextInput>("i");
    field->OnChanged({field, [&] { clicks += "changed "; }});
    field->OnSubmit({field, [&] { clicks += "submitted "; }});
    // Nothing is focused yet, so 'a' is lost. Of the later keys 'b' arrives, 'c' follows an Enter
    // that ended the focus, and 'd' follows the hiding of the field.
    Type("a");
    Tap("S/i");
    Type("b");
    EXPECT_NE(TextAt("S/i"), "b");
    PressKey(Key::Enter);
    Type("c");
    Tap("S/i");
    field->SetVisible(false);
    Step();
    Type("d");
    EXPECT_EQ(field->Text(), "b");
    EXPECT_EQ(clicks, "changed submitted ");
}

TEST_F(StageInputs, AWrappedObjectTakesClicksAboveAMaskAndEndsWithItsGraph) {
    const auto screen = Show("<shade name='mask'/><graph name='holder' x='100' y='200'/>");
    Record(screen->GetChild("mask"));
    const Handle<SceneObject> card = SceneObject::Make("card");
    card->AddComponent<CanvasRect>().SetSize({80, 80});
    card->AddComponent<CanvasButton>().onClick.Add({screen, [&] {
                                                        clicks += "card ";
                                                        screen->Dispose();
                                                    }});
    screen->GetChild<Graph>("holder")->Wrap(*card);
    Step();
    // The canvas counts y upwards, so the card's centre is at (100 + 200, 200 + 300) = (300, 500).
    // It is 80 high and ends at 540: a tap at 560 meets the mask, one at 530 the card.
    card->SetLocalPosition({200, -300, 0});
    Tap(Vec2(300, 560));
    Tap(Vec2(300, 530));
    Step();
    EXPECT_EQ(clicks, "mask card ");
    EXPECT_FALSE(card);
}

}  // namespace
}  // namespace tarvexo
