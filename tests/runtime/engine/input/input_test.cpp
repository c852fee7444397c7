/*
 * Sends pointer and key input through a running engine and checks who receives it: overlays first,
 * then scene objects hit by the raycaster. Probe records the events that an object gets, and Sheet
 * does the same for an overlay. The fixture's camera looks at the world origin in the middle of
 * the screen, with 100 pixels to a unit and the world's y pointing up. Events arrive as the
 * fixture steps frames, so the order of presses, moves and changes to the scene is part of each
 * case.
 */
#include "runtime/engine/input/input.h"

#include <gmock/gmock.h>

#include "runtime/engine/input/collider.h"
#include "runtime/engine/input/event_system.h"
#include "runtime/engine/input/raycaster.h"
#include "runtime/engine/overlay.h"
#include "runtime/engine/scene/camera.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum EventKind;

constexpr Vec2 kCenter{360, 640};

// Declares which events it wants, since an event that isn't wanted is offered to the parent object
// instead. The tests write EventKind::Drag in full because Drag alone names the fixture's method
// there.
struct Probe : Component, EventReceiver {
    explicit Probe(std::vector<EventKind> wanted) : wanted(std::move(wanted)) {}

    bool Receives(EventKind kind) const override { return std::ranges::count(wanted, kind) > 0; }
    void Receive(EventKind kind, const PointerEvent& event) override {
        if (kind == Drag) dragged += event.delta;
        // A run of drag events becomes one entry, so tests don't depend on how many moves arrive.
        // It reads the last entry, so a probe that wants Drag must also want an event that comes
        // earlier, such as BeginDrag.
        if (kind != Drag || seen.back() != Drag) seen.push_back(kind);
        // Overwritten by each event, so it holds the count that came with the latest one.
        clickCount = event.clickCount;
    }

    std::vector<EventKind> wanted;
    std::vector<EventKind> seen;
    Vec2 dragged{};
    int clickCount = 0;
};

// Takes part in input from its construction until its destruction, so a test adds or removes an
// overlay through the object's lifetime. It claims just one key, A, and lets the others pass.
struct Sheet : Overlay {
    Sheet(int order, Rect rect) : Overlay(order), rect(rect) {}

    void Draw(Painter&) override {}
    bool Hits(Vec2 point) override { return rect.Contains(point); }
    void OnPointer(const PointerInput& input) override { phases.push_back(input.phase); }
    bool OnKey(const KeyInput& input) override { return input.key == Key::A; }
    void Inspect(Inspection& inspection) override { inspection.targets.push_back({"sheet", rect}); }

    Rect rect;
    std::vector<PointerPhase> phases;
};

class InputTest : public EngineFixture {
protected:
    InputTest() {
        // The raycaster member is initialised before this body runs, so its object already exists.
        raycaster.Object().SetTag(std::string(Camera::kMainTag));
        raycaster.Object().AddComponent<Camera>();
    }

    // One world unit, 100 pixels, square.
    static Probe& MakeBox(std::vector<EventKind> wanted, Vec3 position = {}, SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Make("box", parent);
        object.SetLocalPosition(position);
        object.AddComponent<BoxCollider2D>();
        return object.AddComponent<Probe>(std::move(wanted));
    }

    // Made after the EngineFixture base, so the engine is up by then.
    Raycaster2D& raycaster = SceneObject::Make("camera").AddComponent<Raycaster2D>();
};

TEST_F(InputTest, AClickNeedsTheReleaseOverThePressedObjectAndQuickOnesAreCounted) {
    Probe& box = MakeBox({PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick}, {0, 2, 0});
    // World y = 2 is 200 pixels above the middle: 640 - 200 = 440.
    const Vec2 onBox{360, 440};
    Tap(onBox);
    EXPECT_THAT(box.seen, ElementsAre(PointerEnter, PointerDown, PointerUp, PointerClick, PointerExit));
    Tap("box");
    EXPECT_EQ(box.clickCount, 2);

    // Long enough for the next press to start a new count instead of becoming a third click.
    Wait(1.0);
    box.seen.clear();
    Drag(onBox, kCenter);
    EXPECT_THAT(box.seen, ElementsAre(PointerEnter, PointerDown, PointerExit, PointerUp));
    EXPECT_EQ(box.clickCount, 1);
}

TEST_F(InputTest, ADragLosesNoDistanceAndEndsAfterTheRaycasterGoesOff) {
    Probe& box = MakeBox({BeginDrag, EventKind::Drag, EndDrag});
    Press(kCenter);
    MoveTo(kCenter + Vec2(5, 0));
    // Five pixels are still within the wobble allowed to a tap.
    EXPECT_THAT(box.seen, IsEmpty());
    MoveTo(kCenter + Vec2(20, 0));
    raycaster.SetEnabled(false);
    // Covers the whole screen, yet must not get the release, as the pointer belongs to the box
    // since the press.
    const Sheet popup(OverlayOrder::kStage, kDesignRect);
    Release(kCenter + Vec2(200, 30));
    EXPECT_THAT(box.seen, ElementsAre(BeginDrag, EventKind::Drag, EndDrag));
    // Includes the first 5 pixels from before the drag began. Moving 30 down the screen is -30 in
    // world terms.
    EXPECT_EQ(box.dragged, Vec2(200, -30));
    EXPECT_THAT(popup.phases, IsEmpty());
}

TEST_F(InputTest, TheNearestHitTakesThePressAndUnwantedEventsRiseToAncestors) {
    Probe& list = MakeBox({BeginDrag, EventKind::Drag}, {0, 0, 1});
    // A child at -2 below a parent at 1 stands at z = -1. Lower z is nearer, so the order is row,
    // behind, list.
    Probe& row = MakeBox({PointerUp, PointerClick}, {0, 0, -2}, &list.Object());
    Probe& behind = MakeBox({PointerClick});
    EXPECT_EQ(EventSystem::RaycastAll(kCenter).size(), 3u);
    Drag(kCenter, kCenter + Vec2(30, 0));
    // The list is the farthest hit and still gets the drag, because it's the row's parent and the
    // row doesn't want it.
    EXPECT_THAT(list.seen, ElementsAre(BeginDrag, EventKind::Drag));
    // The release goes to the row, but a drag has taken place, so no click follows.
    EXPECT_THAT(row.seen, ElementsAre(PointerUp));
    EXPECT_THAT(behind.seen, IsEmpty());
}

TEST_F(InputTest, EachPointerHasItsOwnDragAndLosingFocusEndsThemWithoutAClick) {
    const std::vector wanted{BeginDrag, EventKind::Drag, EndDrag, PointerClick};
    Probe& left = MakeBox(wanted, {-2, 0, 0});
    Probe& right = MakeBox(wanted, {2, 0, 0});
    // The boxes at x = -2 and 2 appear at 360 - 200 and 360 + 200.
    Press({160, 640}, 0);
    Press({560, 640}, 1);
    MoveTo({180, 640}, 0);
    MoveTo({530, 640}, 1);
    left.Object().Destroy();
    Step();
    // Pointer 0 moves on after its target has been destroyed, which must not disturb the drag of
    // pointer 1.
    MoveTo({200, 640}, 0);
    GetEngine().SetFocused(false);
    // The drag has already ended with the focus, so this late release must add neither a second
    // EndDrag nor a click.
    Release({530, 640}, 1);
    EXPECT_THAT(right.seen, ElementsAre(BeginDrag, EventKind::Drag, EndDrag));
    EXPECT_EQ(right.dragged, Vec2(-30, 0));
    EXPECT_FALSE(Input::PointerIsDown());
}

TEST_F(InputTest, TheTopmostOverlayKeepsThePressAndCoversWhatIsBeneath) {
    Probe& box = MakeBox({PointerDown, PointerClick});
    // Held by pointer so that it can be destroyed in the middle of a press.
    auto dialog = std::make_unique<Sheet>(OverlayOrder::kHost, Rect::Around(kCenter, {50, 50}));
    const Sheet stage(OverlayOrder::kStage, Rect::Around(kCenter, {80, 80}));
    std::vector<bool> reachable;
    for (const auto& target : Overlay::InspectAll().targets) reachable.push_back(target.reachable);
    // The dialog, 50 units across, lies over the stage with 80 and the box with 100, and is the
    // only one that can be reached.
    EXPECT_THAT(reachable, ElementsAre(false, false, true));

    Press(kCenter);
    EXPECT_TRUE(Input::PointerWentDown());
    // Far outside the dialog, which still gets the move because the press began on it.
    MoveTo({0, 0});
    EXPECT_FALSE(Input::PointerWentDown());
    EXPECT_THAT(dialog->phases, ElementsAre(PointerPhase::Down, PointerPhase::Move));
    dialog.reset();
    // The press dies with its overlay: neither the stage nor the box may see a release without a
    // press.
    Release(kCenter);
    EXPECT_THAT(stage.phases, IsEmpty());
    EXPECT_THAT(box.seen, IsEmpty());

    // 45 units from the middle is outside the stage, which reaches 40, and inside the box, which
    // reaches 50.
    Tap(kCenter + Vec2(45, 0));
    EXPECT_THAT(box.seen, ElementsAre(PointerDown, PointerClick));
}

TEST_F(InputTest, ATapJustAfterAVanishingOverlayWentIsNotTheGames) {
    struct Break : Sheet {
        explicit Break(float linger) : Sheet(OverlayOrder::kHost, kDesignRect), linger(linger) {}
        bool IsShown() const override { return shown; }
        float LingerSeconds() const override { return linger; }
        float linger;
        bool shown = true;
    };
    // With a linger of 0.4 the first tap is swallowed and a second one after the wait gets
    // through; with 0 the first reaches the box directly.
    for (const float linger : {0.4f, 0.0f}) {
        Probe& box = MakeBox({PointerDown, PointerClick});
        Break overlay(linger);
        // Gives the overlay a frame on screen, so that hiding it afterwards is a change.
        Step();
        overlay.shown = false;
        Tap(kCenter);
        EXPECT_THAT(overlay.phases, IsEmpty());
        if (linger > 0) {
            EXPECT_THAT(box.seen, IsEmpty());
            EXPECT_FALSE(Input::PointerIsDown());
            Wait(linger);
            Tap(kCenter);
        }
        EXPECT_THAT(box.seen, ElementsAre(PointerDown, PointerClick)) << "linger " << linger;
        box.Object().Destroy();
        Step();
    }
}

TEST_F(InputTest, TheGameSeesAKeyForOneFrameUnlessAnOverlayTookIt) {
    // Its rectangle is empty, which doesn't matter for keys: they are offered without a hit test.
    const Sheet field(OverlayOrder::kStage, {});
    Input::Inject(KeyInput{Key::A});
    Input::Inject(KeyInput{Key::Back});
    Step();
    EXPECT_FALSE(Input::KeyWentDown(Key::A));
    EXPECT_TRUE(Input::KeyWentDown(Key::Back));
    // A repeat keeps the key down but isn't a new press.
    Input::Inject(KeyInput{.key = Key::Back, .repeat = true});
    Step();
    EXPECT_FALSE(Input::KeyWentDown(Key::Back));
    EXPECT_TRUE(Input::KeyIsDown(Key::Back));
}

}  // namespace
}  // namespace tarvexo
