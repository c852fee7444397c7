/*
 * Plays skeleton animations from a small two-bone file and checks bone positions, events and
 * painting. The fixture writes the file, loads it into a skeleton component and listens for its
 * events, noting their names in order. Tests advance in quarter seconds and read where the hand
 * bone has ended up. Broken files are loaded at the end to check their messages.
 */
#include "runtime/engine/visual/skeleton.h"

#include <gmock/gmock.h>

#include "runtime/engine/draw/painter.h"
#include "runtime/engine/resources/asset_files.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/templates/template_node.h"
#include "runtime/engine/visual/skeleton_data.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;

// The hand rests at 10 + 100 = 110. Track values are added to that pose, so Reach moves it from
// 110 to 210 and Back holds it at 10.
constexpr std::string_view kArm = R"(<skeleton>
  <bone name="arm" at="10 0" alpha="0.5"><bone name="hand" at="100 0"><part picture="box" size="8"/></bone></bone>
  <animation name="Reach" seconds="1">
    <track bone="hand" x="0:0 1:100" ease="linear"/>
    <event time="0" name="go"/><sound time="0.5" name="swish"/><event time="1" name="there"/>
  </animation>
  <animation name="Back" seconds="1" plays="0"><track bone="hand" x="0:-100"/></animation>
  <animation name="Drop" seconds="1" plays="0"><track bone="arm" angle="0:90"/></animation>
</skeleton>)";

// Tracked as well, so that the fixture can be the owner of its own listeners.
class SkeletonTest : public EngineFixture, public Tracked {
public:
    SkeletonTest() {
        WriteAsset("skeletons/arm.xml", kArm);
        skeleton_.SetSource("arm");
        for (const char* type : {"start", "loopComplete", "complete", "frameEvent", "soundEvent"}) {
            skeleton_.AddListener(type, {this, &SkeletonTest::Note});
        }
    }
    // Named events are noted by name and the rest by type, which lets one list show both in order.
    void Note(const SkeletonEvent& event) { events_.emplace_back(event.name.empty() ? event.type : event.name); }
    // Rounded so that positions can be compared exactly despite rotation and blending.
    Vec2 Hand() const { return glm::round(skeleton_.BoneTransform("hand").Apply({0, 0})); }
    // In quarters of a second, which add up exactly.
    void Quarters(int count) {
        while (count-- > 0) GetEngine().Step(0.25f);
    }

    Skeleton& skeleton_ = SceneObject::Make("arm").AddComponent<Skeleton>();
    std::vector<std::string> events_;
};

TEST_F(SkeletonTest, PlaysItsCountWithEventsInOrderAndHoldsTheLastPose) {
    EXPECT_EQ(skeleton_.AnimationCount(), 3);
    const auto state = skeleton_.Play("Reach", 2);
    Quarters(5);
    // 1.25 s is a quarter into the second play: 110 + 25 = 135.
    EXPECT_EQ(Hand(), Vec2(135, 0));
    EXPECT_TRUE(state->IsPlaying());
    Quarters(8);
    // At the turn between plays the event at the very end comes before loopComplete, and the one
    // at time 0 fires again. The last play reports loopComplete and then complete.
    EXPECT_THAT(events_, ElementsAre("start", "go", "swish", "there", "loopComplete", "go", "swish", "there",
                                     "loopComplete", "complete"));
    EXPECT_TRUE(state->IsCompleted());
    EXPECT_FALSE(skeleton_.IsPlaying());
    EXPECT_EQ(Hand(), Vec2(210, 0));
}

TEST_F(SkeletonTest, StopsGoesOnReplaysAndScalesTime) {
    skeleton_.Play("Reach");
    Quarters(1);
    skeleton_.Stop();
    // An unknown name gives null and leaves the stopped animation where it was.
    EXPECT_EQ(skeleton_.Play("Unknown"), nullptr);
    Quarters(2);
    EXPECT_EQ(Hand().x, 135);
    // Without a name the stopped animation goes on from 0.25 s, reaching 0.5 s and x = 160.
    skeleton_.Play();
    Quarters(1);
    EXPECT_EQ(Hand().x, 160);

    skeleton_.timeScale = 10;
    // While it is playing, the same empty name starts it over. A quarter second at scale 10 is 2.5
    // s: two full plays and half of a third.
    skeleton_.Play("", Skeleton::kEndless);
    Quarters(1);
    EXPECT_EQ(skeleton_.State("Reach")->CompletedPlays(), 2);
    EXPECT_EQ(Hand().x, 160);
}

TEST_F(SkeletonTest, FadesWithinALayerAndAddsAcrossLayers) {
    skeleton_.Play("Reach");
    Quarters(4);
    skeleton_.FadeIn("Back", 0.5f);
    Quarters(1);
    // Halfway through the fade the offsets 100 and -100 cancel out, leaving 110. Once the fade is
    // over, the old animation's state is removed.
    EXPECT_EQ(Hand().x, 110);
    Quarters(1);
    EXPECT_EQ(Hand().x, 10);
    EXPECT_EQ(skeleton_.State("Reach"), nullptr);

    skeleton_.Play("Reach");
    // On its own layer Drop adds to Reach and does not replace it. The arm turns by 90 degrees,
    // carrying the hand from (160, 0) to (10, 150), and flipping negates x.
    skeleton_.FadeIn("Drop", 0, Skeleton::kDefaultCount, 1);
    skeleton_.flipX = true;
    Quarters(2);
    EXPECT_EQ(Hand(), Vec2(-10, 150));

    Painter painter;
    painter.Translate({100, 100});
    skeleton_.Paint(painter);
    ASSERT_EQ(painter.Commands().size(), 1u);
    // The middle of the 8 by 8 picture lies on the bone, moved by the painter's offset: -10 + 100
    // = 90 and 150 + 100 = 250. The hand takes its alpha of 0.5 from the arm.
    EXPECT_EQ(glm::round(painter.Commands()[0].transform.Apply({4, 4})), Vec2(90, 250));
    EXPECT_EQ(painter.Commands()[0].color.a, 0.5f);
}

TEST_F(SkeletonTest, AListenerMayStartAnotherAnimationOrLeave) {
    // The listener is matched by an equal delegate, and just for this type: go and there vanish,
    // while the sound event still arrives.
    skeleton_.RemoveListener(SkeletonEventType::kFrame, {this, &SkeletonTest::Note});
    // Starts the next animation while complete is still being delivered. It was added after the
    // noting listener, so complete is noted before the new start.
    skeleton_.AddListener(SkeletonEventType::kComplete, {this, [this] { skeleton_.Play("Back"); }});
    skeleton_.Play("Reach");
    Quarters(5);
    EXPECT_THAT(events_, ElementsAre("start", "swish", "loopComplete", "complete", "start"));
    EXPECT_EQ(Hand().x, 10);
}

TEST_F(SkeletonTest, ABrokenFileIsNamedWithItsLineAndTheInstalledOnesLoad) {
    // Taken by value because replace_extension changes the path in place.
    for (AssetFiles::Entry entry : AssetFiles::List("skeletons", ".xml")) {
        EXPECT_NO_THROW(SkeletonData::Load(entry.relative.replace_extension().native())) << entry.file;
    }
    for (const std::string fault : {
             "<bone name='root'/>",
             "<bone name='a' angel='3'/>",
             "<part picture='box'/>",
             "<part picture='no/such'/>",
             "<animation name='a'/>",
             "<animation name='a' seconds='1'><track bone='leg' x='0:0'/></animation>",
             "<animation name='a' seconds='1'><track bone='root' x='1:0 0:1'/></animation>",
             "<animation name='a' seconds='1'><track bone='root' x='5'/></animation>",
             "<animation name='a' seconds='1'><event time='2' name='late'/></animation>",
         }) {
        WriteAsset("skeletons/bad.xml", "<skeleton>\n" + fault + "</skeleton>");
        EXPECT_THAT([this] { skeleton_.SetSource("bad"); },
                    testing::ThrowsMessage<TemplateError>(testing::HasSubstr("bad.xml:2")))
            << fault;
    }
    // A failed load leaves the skeleton with its previous source.
    EXPECT_EQ(skeleton_.Source(), "arm");
}

}  // namespace
}  // namespace tarvexo
