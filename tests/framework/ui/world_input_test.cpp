/*
 * Boots the app and checks what objects in the 2D world hear of presses, taps and drags. Boxes are
 * placed by UI position and mapped to the world by the camera, so several can share one spot, with
 * z deciding which is nearest. Callbacks append words to one shared log, which the tests compare
 * in order, so sequence matters as much as count. The camera's own mapping and shake are checked
 * last.
 */
#include <gmock/gmock.h>

#include "framework/core/event/app_msg.h"
#include "framework/core/event/dispatchers.h"
#include "framework/ui/camera/camera_mgr.h"
#include "framework/ui/input/connectors.h"
#include "framework/ui/input/event_util.h"
#include "framework/ui/input/penetraters.h"
#include "framework/ui/ui_mgr.h"
#include "runtime/engine/time.h"
#include "support/hosted_app_fixture.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kHere{360, 640};
constexpr Vec2 kElsewhere{100, 200};

class WorldInputTest : public HostedAppFixture {
protected:
    void SetUp() override {
        Boot();
        CameraMgr::Instance().SetWorldRaycasterEnabled(true);
    }

    // A smaller z is nearer.
    static SceneObject& Box(Vec2 uiPos, float z = 0) {
        SceneObject& box = SceneObject::Make("box");
        // Only x and y come from the camera's mapping; the caller's z decides the depth.
        box.SetPosition(Vec3(Vec2(CameraMgr::Instance().UIPosToWorldPos(uiPos)), z));
        box.AddComponent<BoxCollider2D>();
        return box;
    }
    template <class Callback>
    void Record(Callback& callback, const std::string& name) {
        callback.Set({&owner, [this, name] { heard.push_back(name); }});
    }
    ClickListener& Clickable(Vec2 uiPos) {
        ClickListener& listener = ClickListener::GetForm2D(Box(uiPos));
        Record(listener.onClickUp, "up");
        Record(listener.onClick, "click");
        Record(listener.onDblClick, "double");
        Record(listener.onLongPress, "long");
        Record(listener.onLongPressUp, "longUp");
        return listener;
    }
    // Empties the log as it returns it, so the next hold starts clean.
    std::vector<std::string> Hold(double seconds) {
        Press(kHere);
        Wait(seconds);
        Release(kHere);
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST_F(WorldInputTest, ALongPressFiresOnceAndSwallowsTheClickOnlyWhenItIsWanted) {
    ClickListener& listener = Clickable(kHere);
    EXPECT_EQ(listener.Object().GetComponentsInChildren<BoxCollider2D>().size(), 1u);
    EXPECT_THAT(Hold(0.9), ElementsAre("up", "click"));
    EXPECT_THAT(Hold(2.5), ElementsAre("long", "up", "longUp"));

    // With the time scale at 0, a hold of 1.5 seconds stays a plain click.
    Time::SetScale(0);
    EXPECT_THAT(Hold(1.5), ElementsAre("up", "click"));
    Time::SetScale(1);

    // Leaving the box and coming back cancels the long press, although the pointer then rests
    // there for 1.5 seconds.
    Press(kHere);
    MoveTo(kElsewhere);
    MoveTo(kHere);
    Wait(1.5);
    EXPECT_THAT(heard, IsEmpty());
    Release(kHere);

    heard.clear();
    listener.onLongPress.Clear();
    // Without a long-press callback the same hold still gives longUp, but the click is no longer
    // swallowed.
    EXPECT_THAT(Hold(1.5), ElementsAre("up", "longUp", "click"));
}

TEST_F(WorldInputTest, OnlyTheSecondOfThreeQuickClicksIsADoubleClick) {
    Clickable(kHere).onClickUp.Clear();
    for (int i = 0; i < 3; ++i) Tap(kHere);
    // The double click is reported before the second tap's own click, and the third tap does not
    // pair with the second.
    EXPECT_THAT(heard, ElementsAre("click", "double", "click", "click"));
}

TEST_F(WorldInputTest, APenetraterPassesAClickToTheFirstOrEveryObjectBeneath) {
    SceneObject& top = Box(kHere, -2);
    Record(ClickListener::Get(Box(kHere, 0)).onClick, "far");
    Record(ClickListener::Get(Box(kHere, -1)).onClick, "near");
    // The top box has no click listener. Its penetrater hands the first tap to z -1 alone and,
    // with isPenetrateOnce off, the second tap to z -1 and then z 0.
    ClickPenetrater& penetrater = ClickPenetrater::Add(top);
    Tap(kHere);
    penetrater.isPenetrateOnce = false;
    Tap(kHere);
    EXPECT_THAT(heard, ElementsAre("near", "near", "far"));

    ClickPenetrater::Remove(top);
    Step();
    Tap(kHere);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(WorldInputTest, ADragReachesItsListenerDirectlyThroughAConnectorAndThroughAPenetrater) {
    DragListener& listener = DragListener::GetForm2D(Box(kHere));
    Record(listener.onBeginDrag, "begin");
    Record(listener.onEndDrag, "end");
    Drag(kHere, kHere + Vec2(30, 0));
    DragConnector::Get(Box(kElsewhere)).listener = listener;
    Drag(kElsewhere, kElsewhere + Vec2(30, 0));
    // This box lies in front of the listener's box, so the third drag arrives only if it is passed
    // on.
    DragPenetrater::Add(Box(kHere, -1));
    Drag(kHere, kHere + Vec2(30, 0));
    EXPECT_THAT(heard, ElementsAre("begin", "end", "begin", "end", "begin", "end"));
}

TEST_F(WorldInputTest, TheTouchQueriesSayWhetherSomethingIsHit) {
    SceneObject& box = Box(kHere);
    EXPECT_TRUE(EventUtil::HasRaycastResult());
    Press(kHere);
    EXPECT_FALSE(EventUtil::HasRaycastResult());
    EXPECT_EQ(EventUtil::GetTopRaycastResult(), &box);
    MoveTo(kElsewhere);
    EXPECT_TRUE(EventUtil::HasRaycastResult());
    EXPECT_EQ(EventUtil::GetTopRaycastResult(), nullptr);
}

TEST_F(WorldInputTest, EitherSwitchKeepsPointersFromTheWorld) {
    Record(EventListener::Get(Box(kHere)).onClick, "click");
    AppDispatcher::Instance().AddListener(
        AppMsg::WorldRaycast_EnableChange,
        {&owner, [this](const Payload& enabled) { heard.push_back(enabled.Get<bool>() ? "on" : "off"); }});
    CameraMgr::Instance().SetWorldRaycasterEnabled(false);
    // Repeating the same value still sends a message, hence two "off" entries. The event system's
    // switch adds none.
    CameraMgr::Instance().SetWorldRaycasterEnabled(false);
    Tap(kHere);
    CameraMgr::Instance().SetWorldRaycasterEnabled(true);
    UIMgr::Instance().EnableEventSystem(false);
    Tap(kHere);
    UIMgr::Instance().EnableEventSystem(true);
    Tap(kHere);
    EXPECT_THAT(heard, ElementsAre("off", "off", "on", "click"));
}

TEST_F(WorldInputTest, TheCameraMapsTheWorldToTheUiAndReturnsFromAShake) {
    CameraMgr& cameras = CameraMgr::Instance();
    EXPECT_LT(glm::distance(cameras.WorldPosToUIPos({101, 102, 0}), Vec2(460, 440)), 0.01f);
    EXPECT_LT(glm::distance(cameras.UIPosToWorldPos({460, 440}), Vec3(101, 102, 0)), 0.001f);
    EXPECT_EQ(cameras.UIPosToViewportPoint(CameraConst::UICameraPos), Vec3(0));
    cameras.CreateUICamera();
    EXPECT_LT(glm::distance(Vec2(cameras.UIPosToViewportPoint(CameraConst::UICameraPos)), Vec2(0.5f)), 0.001f);

    cameras.ShakeGamePlayCamera();
    Wait(0.5);
    EXPECT_NE(cameras.mainCameraGo->LocalPosition(), Vec3(0));
    // This call comes in mid-shake, when the camera is displaced. Taking that displaced position
    // as the one to return to would fail the exact zero below.
    cameras.ShakeGamePlayCamera();
    Wait(0.6);
    EXPECT_FALSE(cameras.isInGamePlayShake);
    EXPECT_EQ(cameras.mainCameraGo->LocalPosition(), Vec3(0));
}

}  // namespace
}  // namespace tarvexo
