/*
 * Builds small canvas pages from XML, drives them with simulated pointer, wheel and key input, and
 * checks the result through the overlay's inspection, single pixels and a record of clicks. Open
 * puts a page under the shared canvas, hooks its buttons to that record and steps once before a
 * test looks at it. The expected numbers assume a canvas of 720 by 1280 with y pointing down,
 * while world positions have y pointing up.
 */
#include "runtime/engine/canvas/canvas.h"

#include <gmock/gmock.h>

#include "runtime/engine/canvas/canvas_button.h"
#include "runtime/engine/canvas/canvas_drag.h"
#include "runtime/engine/canvas/canvas_group.h"
#include "runtime/engine/canvas/canvas_image.h"
#include "runtime/engine/canvas/canvas_input.h"
#include "runtime/engine/canvas/canvas_scroll_view.h"
#include "runtime/engine/canvas/canvas_slider.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/templates/template.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;

// Whole pixels, for readable failures.
std::vector<int> Numbers(const Rect& rect) {
    return {RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width), RoundToInt(rect.height)};
}

class CanvasTest : public EngineFixture, public Tracked {
protected:
    CanvasTest() { canvas_.AddComponent<Canvas>(); }

    // Elements without a name become components of the object around them, and named ones become
    // child objects; the tests rely on both, as in a CanvasImage holding a bare CanvasButton.
    SceneObject& Open(const std::string& content) {
        SceneObject& page =
            Template::FromXml("<template path='Page'>" + content + "</template>")->Instantiate(&canvas_);
        for (CanvasButton* button : page.GetComponentsInChildren<CanvasButton>(true)) {
            button->onClick.Add({this, [this, button] { clicks_.push_back(button->Object().Name()); }});
        }
        Step();
        return page;
    }

    // Inspects the overlay afresh on each call, so the rectangle is current; nullopt means that no
    // listed target has the path.
    static std::optional<Inspection::Target> Target(std::string_view path) {
        for (const Inspection::Target& target : Overlay::InspectAll().targets) {
            if (target.path == path) return target;
        }
        return std::nullopt;
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Inspection::Text& text : Overlay::InspectAll().texts) texts.push_back(text.path + "=" + text.text);
        return texts;
    }

    SceneObject& canvas_ = SceneObject::Make("Canvas");
    std::vector<std::string> clicks_;
};

TEST_F(CanvasTest, RectanglesFollowTheirAnchorsAndTheirParentsSize) {
    SceneObject& page = Open(R"(<CanvasRect name="box" rect="100 200 400 300" pivot="0 1">
        <CanvasButton name="a" rect="10 20 50 40"/>
        <CanvasButton name="b" rect="10 20 50 40" anchor="bottom-right" pivot="0 0"/>
        <object name="plain"><CanvasButton name="c" rect="10 20 -100 40" anchor="center"/></object>
        </CanvasRect>)");
    EXPECT_THAT(Numbers(Target("Page/a")->rect), ElementsAre(110, 220, 50, 40));
    // Offsets from a bottom-right anchor run inwards: 500 - 10 - 50 = 440 across and 500 - 20 - 40
    // = 440 down.
    EXPECT_THAT(Numbers(Target("Page/b")->rect), ElementsAre(440, 440, 50, 40));
    // A negative width is taken off the parent's: 400 - 100 = 300, centred at 300 + 10, so it
    // starts at 160. The plain object in between has no rectangle of its own and is passed over.
    EXPECT_THAT(Numbers(Target("Page/c")->rect), ElementsAre(160, 350, 300, 40));
    EXPECT_EQ(page.Require("box/a").Position(), Vec3(135, 1280 - 240, 0)) << "world positions are screen positions";

    page.Require<CanvasRect>("box").SetPlacement({0, 0, 200, 100});
    EXPECT_THAT(Numbers(Target("Page/b")->rect), ElementsAre(140, 40, 50, 40));
    EXPECT_THAT(Numbers(Target("Page/c")->rect), ElementsAre(60, 50, 100, 40));

    // World y 640 is also 640 from the top, so a, centred there, starts at 360 - 25 and 640 - 20.
    // The copy of b is anchored to the whole page instead of the box: 720 - 10 - 50 = 660.
    page.Require("box/a").SetPosition({360, 640, 0});
    page.Require("box/b").Clone(&page).SetName("copy");
    Step(2);
    EXPECT_THAT(Numbers(Target("Page/a")->rect), ElementsAre(335, 620, 50, 40)) << "a move by code stays";
    EXPECT_THAT(Numbers(Target("Page/copy")->rect), ElementsAre(660, 1220, 50, 40));
}

TEST_F(CanvasTest, NativeSizeKeepsTheImageWhereItIs) {
    SceneObject& page =
        Open(R"(<CanvasImage name="face" rect="20 20 100 100" anchor="top-right"><CanvasButton/></CanvasImage>)");
    CanvasImage& image = page.Require<CanvasImage>("face");
    image.graphic = Picture::FromBitmap(Bitmap(40, 60));
    image.SetNativeSize();
    page.Require("face").Clone(&page).SetName("copy");
    // The 100 by 100 image spans 600 to 700 across and 20 to 120 down; 40 by 60 about the same
    // centre (650, 70) starts at 630, 40.
    EXPECT_THAT(Numbers(Target("Page/face")->rect), ElementsAre(630, 40, 40, 60));
    EXPECT_THAT(Numbers(Target("Page/copy")->rect), ElementsAre(630, 40, 40, 60));
}

TEST_F(CanvasTest, AButtonShrinksSoundsAndClicksOnlyWhenReleasedOverIt) {
    SceneObject& page = Open(R"(<CanvasImage name="ok" rect="100 100 400 100" picture="box:#f00">
        <CanvasButton sound="ding"/><CanvasImage name="icon" rect="0 0 50 50" anchor="center"/></CanvasImage>)");
    std::vector<std::string> sounds;
    CanvasButton::SoundHook() = {this, [&](const std::string& sound) { sounds.push_back(sound); }};

    // Two pixels inside the left edge, the shrunk button no longer paints, yet a release there
    // must still count as over it.
    Press({102, 150});
    EXPECT_NE(PixelAt(102, 150), 0xFFFF0000);
    Release({102, 150});
    EXPECT_EQ(PixelAt(102, 150), 0xFFFF0000);
    Tap({300, 150});
    EXPECT_THAT(clicks_, ElementsAre("ok", "ok")) << "at the very edge, and through a child";

    Drag({300, 150}, {300, 400});
    Press({300, 150});
    Input::Inject(PointerInput{PointerPhase::Cancel, {300, 150}});
    Step();
    page.Require<CanvasButton>("ok").interactable = false;
    Tap({300, 150});
    EXPECT_THAT(sounds, ElementsAre("ding", "ding"));
    EXPECT_EQ(clicks_.size(), 2u);
    EXPECT_EQ(PixelAt(102, 150), 0xFF4C4C4C);
}

TEST_F(CanvasTest, AButtonMayCloseItsOwnPageOrLoseItMidPress) {
    Handle<SceneObject> page = Open("<CanvasButton name='ok'/>");
    page->Require<CanvasButton>("ok").onClick.Add({this, [&] { page->Destroy(); }});
    Tap("Page/ok");
    EXPECT_FALSE(page);

    page = Open("<CanvasButton name='ok'/>");
    Press({10, 10});
    page->Destroy();
    Step();
    // The new button lies under the held pointer, but the press began on the destroyed one, so the
    // release must click nothing.
    Open("<CanvasButton name='next'/>");
    Release({10, 10});
    EXPECT_THAT(clicks_, ElementsAre("ok"));
}

TEST_F(CanvasTest, ImagesAndGroupsDecideWhatAPressReaches) {
    SceneObject& page = Open(R"(<CanvasButton name="under" rect="0 0 200 200"/><CanvasText name="note" text="Hi"/>
        <CanvasGroup name="top" alpha="0.5"><CanvasImage name="over" rect="0 0 200 200" picture="box"><CanvasButton/></CanvasImage></CanvasGroup>)");
    CanvasGroup& group = page.Require<CanvasGroup>("top");
    EXPECT_EQ(PixelAt(50, 50), 0xFF808080);
    EXPECT_FALSE(Target("Page/under")->reachable);
    EXPECT_EQ(Overlay::TopmostAt({360, 640}), nullptr) << "text lets presses through to the world";

    Tap({50, 50});
    // A group that is not interactable still stops the press, so nothing is clicked; once it does
    // not block, the press reaches the button under it. That leaves one click each for the first
    // and last taps.
    group.interactable = false;
    Tap({50, 50});
    EXPECT_FALSE(Target("Page/over")->reachable);
    group.blocks = false;
    Tap({50, 50});
    EXPECT_THAT(clicks_, ElementsAre("over", "under"));
}

TEST_F(CanvasTest, ACardTurnedEdgeOnIsNeitherSeenNorHit) {
    SceneObject& card =
        Open("<CanvasImage name='card' rect='100 100 200 200' picture='box'><CanvasButton/></CanvasImage>")
            .Require("card");
    card.SetLocalAngles({0, 60, 0});
    // The cosine of 60 degrees is 0.5, so 200 pixels narrow to 100 about the centre line at 200.
    EXPECT_THAT(Numbers(Target("Page/card")->rect), ElementsAre(150, 100, 100, 200));
    card.SetLocalAngles({0, 90, 0});
    Tap({200, 200});
    EXPECT_TRUE(clicks_.empty());
    EXPECT_EQ(PixelAt(200, 200), 0xFF000000);
}

TEST_F(CanvasTest, AListScrollsClipsAndTellsADragFromATap) {
    std::string rows;
    for (int i = 0; i < 10; ++i) rows += "<include template='Theme/Row' picture='box'><CanvasButton/></include>";
    SceneObject& page = Open("<include template='Theme/List' rect='0 100 400 300'>" + rows + "</include>");
    CanvasScrollView& list = page.Require<CanvasScrollView>("list");
    EXPECT_THAT(Numbers(Target("Page/row[1]")->rect), ElementsAre(172, 220, 376, 104));
    // Row 1 starts at 220 and rows are 104 high, so row 3 starts at 428 or later, past the list's
    // lower edge at 400.
    EXPECT_FALSE(Target("Page/row[3]"));
    EXPECT_EQ(PixelAt(360, 399), 0xFFFFFFFF);
    EXPECT_EQ(PixelAt(360, 400), 0xFF000000);
    Tap({360, 420});

    Press({360, 300});
    MoveTo({360, 260});
    // Holding still before the release leaves no speed to glide on, so the offset stays at the 40
    // pixels dragged.
    Wait(0.5);
    Release({360, 260});
    Wait(1);
    EXPECT_NEAR(list.Offset().y, 40, 1);
    EXPECT_TRUE(clicks_.empty());

    Wheel({360, 300}, -50);
    Wait(2);
    EXPECT_THAT(Numbers(Target("Page/row[9]")->rect), ElementsAre(172, 292, 376, 104));
    Tap("Page/row[9]");
    EXPECT_EQ(clicks_.size(), 1u);

    // The rising index works only because Destroy leaves the children in place until the step. The
    // one row left is shorter than the list, so the offset has to return to 0.
    for (int i = 1; i < 10; ++i) list.content->Child(i).Destroy();
    Step();
    EXPECT_EQ(list.Offset().y, 0);
}

TEST_F(CanvasTest, AGridFillsItsColumnsAndSkipsHiddenChildren) {
    Open(R"(<CanvasGrid name="grid" rect="0 0 330 1" columns="2" cell="0 50" spacing="10 20" padding="10 5">
        <CanvasButton name="a"/><CanvasButton name="hidden" active="false"/><CanvasButton name="b"/><CanvasButton name="c"/>
        </CanvasGrid>)");
    // A cell width of 0 shares out the space: (330 - 2 * 10 - 10) / 2 = 150. The hidden child
    // takes no cell, so b stands in column two at 10 + 150 + 10, and c in the next row at 5 + 50 +
    // 20.
    EXPECT_THAT(Numbers(Target("Page/b")->rect), ElementsAre(170, 5, 150, 50));
    EXPECT_THAT(Numbers(Target("Page/c")->rect), ElementsAre(10, 75, 150, 50));
}

TEST_F(CanvasTest, AFieldHasTheKeyboardFromATapUntilTheEditEnds) {
    SceneObject& page = Open("<include template='Theme/Input' prompt='E-mail'><CanvasInput maxLength='5'/></include>");
    CanvasInput& field = page.Require<CanvasInput>("input");
    std::vector<std::string> ended;
    field.onEndEdit.Add({this, [&](std::string text) { ended.push_back(text); }});
    Type("lost");
    EXPECT_THAT(Texts(), ElementsAre("Page/input=E-mail"));

    Tap("input");
    Type("a@b.org");
    PressKey(Key::Backspace);
    Input::Inject(KeyInput{Key::Back});
    Step();
    EXPECT_FALSE(Input::KeyWentDown(Key::Back)) << "the key that ends an edit does not also close the page";
    Type("lost");
    Tap("input");
    Type("c");
    Tap({360, 900});
    Type("lost");
    EXPECT_THAT(ended, ElementsAre("a@b.", "a@b.c"));
    EXPECT_THAT(Texts(), ElementsAre("Page/input=a@b.c"));
}

TEST_F(CanvasTest, SlidersAndDragHandlersFollowThePointer) {
    SceneObject& page =
        Open(R"(<CanvasSlider name="volume" rect="0 0 260 60" max="100" wholeNumbers="true" interactable="true"/>
        <CanvasDrag name="bubble" rect="0 500 100 100"><CanvasButton/></CanvasDrag>)");
    CanvasSlider& slider = page.Require<CanvasSlider>("volume");
    Tap({80, 30});
    // The numbers fit a track inset by half the height at both ends, 30 to 230, so x = 80 gives
    // (80 - 30) / 200, or 25 of 100.
    EXPECT_EQ(slider.Value(), 25);
    Drag({80, 30}, {700, 300});
    EXPECT_EQ(slider.Value(), 100);

    Vec2 travel(0);
    int ends = 0;
    page.Require<CanvasDrag>("bubble").onDrag.Add({this, [&](const PointerEvent& event) { travel += event.delta; }});
    page.Require<CanvasDrag>("bubble").onEndDrag.Add({this, [&] { ++ends; }});
    Drag({20, 520}, {60, 550});
    // Pointer y grows downwards but the delta's y grows upwards, so moving 30 down counts as -30.
    EXPECT_EQ(travel, Vec2(40, -30));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(CanvasTest, AThemedDialogReadsAndTapsByShortPaths) {
    SceneObject& pages = SceneObject::Make("RootUI", &canvas_);
    pages.AddComponent<CanvasPages>();
    Open("<include template='Theme/Button' name='behind'/>");
    Open(R"(<include template="Theme/Shade"/><include template="Theme/Dialog" title="Redeem">
        <include template="Theme/Button" name="btn_ok" text="&lt;color=red>Go&lt;/color>"/><include template="Theme/Footnote"/></include>)")
        .SetParent(&pages);
    // RootUI was made first and so lies behind; moving it last puts the dialog in front and makes
    // the other page child 0, which is then renamed to keep the paths apart.
    pages.MoveToLast();
    canvas_.Child(0).SetName("First");
    EXPECT_THAT(Texts(), ElementsAre("Page/btn_ok/label=Go", "Page/footnote=Play money. Nothing is paid out.",
                                     "Page/title=Redeem"));
    EXPECT_FALSE(Target("First/behind")->reachable);
    Tap("Page/btn_close");
    EXPECT_THAT(clicks_, ElementsAre("btn_close"));
}

TEST_F(CanvasTest, AWrappedSubtreeTakesInputWhereItsViewPutsIt) {
    // The nameless CanvasRect sizes the page itself to 100 by 100, which flip then fills.
    SceneObject& card = Open("<CanvasRect rect='0 0 100 100' anchor='center'/><CanvasButton name='flip'/>");
    {
        SubtreeView view;
        view.SetRoot(&card);
        view.SetPlacement(Affine::Translation({200, 300}) * Affine::Scaling({2, -2}));
        EXPECT_EQ(Overlay::TopmostAt({360, 640}), nullptr) << "its canvas no longer shows it";
        // Undoing the placement, x 305 becomes 52.5, outside the card's half width of 50, while
        // (295, 395) below becomes (47.5, -47.5), just inside.
        EXPECT_FALSE(view.Hits({305, 300}));
        view.OnPointer({PointerPhase::Down, {295, 395}});
        view.OnPointer({PointerPhase::Up, {295, 395}});
        EXPECT_THAT(clicks_, ElementsAre("flip"));
    }
    EXPECT_NE(Overlay::TopmostAt({360, 640}), nullptr);
}

}  // namespace
}  // namespace tarvexo
