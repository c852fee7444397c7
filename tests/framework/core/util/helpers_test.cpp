/*
 * Covers small helpers around cameras, devices, scene objects, effects, colours, values and cell
 * controllers. Most tests attach a component to the fixture's object, let frames pass where the
 * component needs them, and read the result from the object or the journal. Device state such as
 * the network is global, so the test that changes it puts it back.
 */
#include <gtest/gtest.h>

#include "framework/core/app/base_g_ctrl.h"
#include "framework/core/event/dispatchers.h"
#include "framework/core/journal.h"
#include "framework/core/util/allocation_util.h"
#include "framework/core/util/bindable_property.h"
#include "framework/core/util/bit_field_flags.h"
#include "framework/core/util/camera_adaptive.h"
#include "framework/core/util/color_util.h"
#include "framework/core/util/compatable_values.h"
#include "framework/core/util/device_const.h"
#include "framework/core/util/effect_components.h"
#include "framework/core/util/engine_util.h"
#include "framework/core/util/enum_extend.h"
#include "framework/core/util/shake_position_data.h"
#include "framework/core/util/transform_extend.h"
#include "runtime/engine/visual/sprite_renderer.h"
#include "support/engine_fixture.h"

namespace tarvexo {

// Stands outside the unnamed namespace because the table below specialises a template of
// `tarvexo`, which has to happen in an enclosing namespace. Green is left without a description on
// purpose of the check for a missing one.
enum class Ripeness { Green, Ripe };
template <>
inline const EnumDescriptionTable<Ripeness> kEnumDescriptions<Ripeness> = {{Ripeness::Ripe, "ready"}};

namespace {

struct HelpersTest : EngineFixture {
    Journal journal;
    SceneObject& object = SceneObject::Make("A");
};

// The design is 720x1280 with a size of 6.4. A taller screen scales it by the ratio of the
// aspects: 2340/1080 over 1280/720 is 1.21875, giving 7.8. Wider screens such as 1536x2048 keep
// 6.4. The field of view grows by the same factor, 60 * 1.21875 = 73.125.
TEST_F(HelpersTest, ACameraKeepsTheDesignWidthOnTallerScreens) {
    const Camera& camera = object.AddComponent<Camera>();
    CameraAdaptive& adaptive = object.AddComponent<CameraAdaptive>();
    adaptive.isOrthographic = true;
    adaptive.orthographicSize = ScreenConst::OrthographicSize_1280H;
    // The first element fixes the pair type; the braced ones after it are converted to that type.
    for (const auto& [screen, size] :
         {std::pair{Vec2(1080, 2340), 7.8f}, {{1440, 3200}, 8.0f}, {{1080, 1920}, 6.4f}, {{1536, 2048}, 6.4f}}) {
        adaptive.DoAdaptive(screen);
        EXPECT_FLOAT_EQ(camera.orthographicSize, size);
    }
    adaptive.isOrthographic = false;
    adaptive.DoAdaptive({1080, 2340});
    EXPECT_FLOAT_EQ(camera.fieldOfView, 73.125f);
    adaptive.DoAdaptive({1080, 1920});
    EXPECT_FLOAT_EQ(camera.fieldOfView, 60);
    EXPECT_EQ(ScreenConst::GetCurrResolutionInfo(), "720x1280");
}

TEST_F(HelpersTest, TheDevicePassesForAnAndroidPhoneWithItsNetwork) {
    EXPECT_TRUE(PlatformUtil::IsAndroid && PlatformUtil::IsMobilePlatform && !PlatformUtil::IsEditor);
    EXPECT_EQ(PlatformUtil::PlatformName(), "android");
    // A platform without a name of its own gives an empty text.
    EXPECT_EQ(PlatformUtil::PlatformName(DevicePlatform::MacEditor), "");
    // Reachability outlives the test, so the old value is restored at the end. The loop uses
    // EXPECT, which does not return early and skip that.
    const Reachability before = Device::NetworkReachability();
    const std::tuple<Reachability, bool, bool, bool> networks[] = {
        {Reachability::None, false, false, false},
        {Reachability::CarrierData, true, true, false},
        {Reachability::LocalNetwork, true, false, true},
    };
    for (const auto& [reachability, any, carrier, local] : networks) {
        Device::SetNetworkReachability(reachability);
        EXPECT_EQ(DeviceConst::IsCanNetAvailable(), any);
        EXPECT_EQ(DeviceConst::IsCarrierDataNetwork(), carrier);
        EXPECT_EQ(DeviceConst::IsLocalAreaNetwork(), local);
    }
    Device::SetNetworkReachability(before);
}

TEST_F(HelpersTest, LocalAnglesWrapAndLeaveTheOtherAxes) {
    Camera& component = ComponentChainExtend::LocalRotation(object.AddComponent<Camera>(), {1, 2, 3});
    // One full turn at most is added or taken away: 370 becomes 10, but 720 becomes 360 and not 0.
    for (const auto& [given, set] : {std::pair{-30.0f, 330.0f}, {370.0f, 10.0f}, {720.0f, 360.0f}, {-360.0f, 0.0f}}) {
        TransformExtend::SetLocalEulerAngleZ(component.Object(), given);
        EXPECT_EQ(object.LocalAngles(), Vec3(1, 2, set)) << given;
    }
}

TEST_F(HelpersTest, SearchesStopWhenSatisfiedAndLayersSkipInactiveChildren) {
    // The tree is A > A > B, so a search that visited children first, or went on after a match,
    // would give a different result.
    SceneObject& child = SceneObject::Make("A", &object);
    SceneObject& grandchild = SceneObject::Make("B", &child);
    EXPECT_EQ(EngineUtil::RecursionFind(object, "A"), &object);
    EXPECT_EQ(EngineUtil::RecursionFind(object, "B"), &grandchild);
    std::vector<SceneObject*> found;
    // The outer A satisfies the one wanted name, so the inner A is not collected.
    EngineUtil::RecursionFindTransforms({"A"}, object, found);
    EXPECT_EQ(found, std::vector{&object});

    // An inactive child is passed over and keeps its old layer.
    grandchild.SetActive(false);
    GameObjectExtend::SetLayer(object, LayerMaskConst::UI_Name);
    EXPECT_EQ(child.Layer(), LayerMaskConst::UI);
    EXPECT_EQ(grandchild.Layer(), LayerMaskConst::Default);
}

TEST_F(HelpersTest, AnEffectTaskRunsOnceAndDeactivationRewindsIt) {
    EffectTask& task = object.AddComponent<EffectTask>();
    task.taskFunc = {&journal, [&](SceneObject& own) { journal.Note(own.Name()); }};
    Wait(1.5);
    // Throws away the first 1.5 s. Another 1.5 s after the restart still bring nothing, and 3 more
    // bring a single run, although Execute was called on top of the reactivation.
    object.SetActive(false);
    object.SetActive(true);
    task.Execute();
    Wait(1.5);
    EXPECT_EQ(journal.Take(), "");
    Wait(3);
    EXPECT_EQ(journal.Take(), "A");
}

TEST_F(HelpersTest, EffectComponentsActOnTheirSprite) {
    SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
    sprite.size = {200, 100};
    MPBFillColor& fill = object.AddComponent<MPBFillColor>();
    fill.SetProperty(Color::Red());
    // Half way from white to red: green and blue drop from 1 to 0.5, red stays 1.
    fill.ApplyPropertyBlock(0.5f);
    EXPECT_EQ(sprite.materialColor, (Color{1, 0.5f, 0.5f, 1}));

    const PosSortingOrder2D& measure = object.AddComponent<PosSortingOrder2D>();
    // The width is measured once a frame has passed, not when the component is added. 200 wide
    // gives a half width of 1.
    Step();
    EXPECT_FLOAT_EQ(measure.m_spriteHalfWidth, 1);

    object.AddComponent<Rotate>();
    Wait(0.5);
    // Half a second at the default speed turns about 50 degrees around y; the tolerance absorbs
    // the frame steps.
    EXPECT_NEAR(object.Angles().y, 50, 2);
    EXPECT_FLOAT_EQ(ShakePositionData().shakeCurve.Evaluate(1), 1);
}

TEST_F(HelpersTest, ColoursRoundTripAndABadTextIsLogged) {
    Color color;
    ColorUtil::HtmlParseColor("#ff4348", color);
    ExpectError("[ColorConst]Parse Html String Fairly: #12");
    // A text that cannot be read logs an error and leaves the colour untouched, so the check below
    // still sees the first one.
    ColorUtil::HtmlParseColor("#12", color);
    EXPECT_EQ(ColorUtil::ColorToHex(color), "FF4348FF");
    EXPECT_EQ(ColorUtil::ColorToHex(ColorUtil::HexToColor("0a0B0c80")), "0A0B0C80");
    // Unlike the HTML parser, this one throws on a bad length.
    EXPECT_THROW(ColorUtil::HexToColor("FFF"), std::invalid_argument);
}

TEST_F(HelpersTest, ValuesAreMadeOncePerKeyAndNotifyOnlyOfChanges) {
    int made = 0;
    // The factory's counter shows how often it ran: the second Get("a") returns the stored 1
    // instead of making a 3.
    CompatableValues<std::string, int> values([&](const std::string&) { return ++made; });
    EXPECT_EQ(values.Get("a"), 1);
    EXPECT_EQ(values.Get("b"), 2);
    EXPECT_EQ(values.Get("a"), 1);

    BindableProperty<int> property(
        1, {&journal, [&](int before, int after) { journal.Note(Format("{0}>{1}", before, after)); }});
    // Assigning an equal value is silent. SetValue stores 3 without notifying, and UpdateCurrValue
    // then reports the current value as both old and new, "3>3".
    property = 1;
    property = 2;
    property.SetValue(3);
    property.UpdateCurrValue();
    EXPECT_EQ(journal.Take(), "1>2 3>3");
    EXPECT_EQ(BindableProperty<std::optional<int>>().ToString(), "null");

    BitFieldFlags flags{0b0101};
    // One shared bit is enough: 0101 and 0110 have 0100 in common.
    EXPECT_TRUE(flags.HasFlag(0b0110));
    // Passing true here clears the given bits: 0101 without 1100 leaves 0001.
    EXPECT_EQ(flags.ModifyFlag(true, 0b1100), 0b0001);

    EXPECT_EQ(EnumExtend::GetEnumDescription(Ripeness::Ripe), "ready");
    EXPECT_FALSE(EnumExtend::GetEnumDescription(Ripeness::Green));

    // The reference points to one reused box for ints, so the next GetInt overwrites what it
    // shows. Floats have a box of their own. Read the value before asking for another.
    const Payload& held = BoxingGCUtil::GetInt(1);
    BoxingGCUtil::GetInt(2);
    BoxingGCUtil::GetFloat(3);
    EXPECT_EQ(held.Get<int>(), 2);
}

// Connects a bus to the controller's data: event 1 calls SetData, and the refresh that follows
// copies the data into `shown`.
struct CellCtrl : BaseGCtrl<Widget> {
    using BaseGCtrl::BaseGCtrl;
    void AddListener() override { Listen(bus, 1, {this, &CellCtrl::SetData}); }
    void OnRefreshUI() override { shown = data.Get<int>(); }

    Dispatcher<int> bus;
    int shown = 0;
};

TEST_F(HelpersTest, ACellControllerListensFromItsCreationToItsDisposal) {
    // Create registers the listener, so the first event arrives without any further call. An empty
    // widget handle is enough here.
    const auto cell = Create<CellCtrl>(Handle<Widget>());
    cell->bus.Dispatch(1, 5);
    cell->Dispose();
    // After disposal the event finds no listener, and `shown` keeps 5.
    cell->bus.Dispatch(1, 6);
    EXPECT_EQ(cell->shown, 5);
}

}  // namespace
}  // namespace tarvexo
