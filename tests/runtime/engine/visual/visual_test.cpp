/*
 * Draws sprites, texts and particles through the engine and checks the outcome by reading single
 * pixels, comparing whole draw lists or counting live particles. Scene content comes from small
 * inline templates, and a camera created with the fixture views it. The expected pixels follow
 * from the world origin lying at pixel (360, 640), with 100 pixels to a unit and y pointing up.
 * The tests change objects between readings, so each check depends on the changes above it.
 */
#include <gmock/gmock.h>

#include "runtime/engine/draw/renderer.h"
#include "runtime/engine/scene/camera.h"
#include "runtime/engine/templates/template.h"
#include "runtime/engine/templates/template_node.h"
#include "runtime/engine/visual/particle_system.h"
#include "runtime/engine/visual/sprite_renderer.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

constexpr uint32_t kBlack = 0xFF000000, kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

class VisualTest : public EngineFixture {
protected:
    static SceneObject& Make(const std::string& content) {
        return Template::FromXml("<template path='Thing'>" + content + "</template>")->Instantiate();
    }
    DrawList Frame() {
        Painter painter;
        GetEngine().Draw(painter);
        return painter.Commands();
    }

    // Initialised after the base fixture has been constructed, so every test starts with a camera
    // already in the scene.
    Camera& camera_ = SceneObject::Make("camera").AddComponent<Camera>();
};

TEST_F(VisualTest, ASpriteStandsUprightAtItsWorldPosition) {
    WriteAsset("art/flag.svg", R"(<svg viewBox="0 0 40 40"><rect width="40" height="20" fill="#f00"/>
                                  <rect y="20" width="40" height="20" fill="#00f"/></svg>)");
    // Position (1, 2) is pixel (460, 440). Pivot (0, 1) puts the lower left corner there, so the
    // 40 pixel picture covers x 460 to 499 and y 400 to 439.
    SceneObject& thing = Make("<SpriteRenderer name='flag' position='1 2' picture='flag' pivot='0 1'/>");
    EXPECT_EQ(PixelAt(460, 400), kRed);
    EXPECT_EQ(PixelAt(499, 439), kBlue);
    EXPECT_EQ(PixelAt(459, 420), kBlack);
    // Flipping mirrors about the pivot, not the picture's middle, so the sprite moves to x 420 to
    // 459.
    thing.Require<SpriteRenderer>("flag").flipX = true;
    EXPECT_EQ(PixelAt(420, 400), kRed);
    thing.Require("flag").SetLocalAngles({0, 0, 90});
    EXPECT_EQ(PixelAt(425, 460), kRed) << "angles are anticlockwise";
}

TEST_F(VisualTest, SortsByOrderThenDepthThenTreeAcrossRoots) {
    SceneObject& red = Make("<SpriteRenderer picture='box:#f00' size='50'/>");
    SceneObject& green = Make("<SpriteRenderer picture='box:#0f0' size='50'/>");
    SceneObject& blue = Make("<SpriteRenderer picture='box:#00f' size='50'/>");
    // With equal order and depth, the root made last is drawn on top.
    EXPECT_EQ(PixelAt(360, 640), kBlue);
    green.SetLocalPosition({0, 0, -1});
    EXPECT_EQ(PixelAt(360, 640), kGreen);
    red.GetComponent<Visual>()->sortingOrder = 1;
    EXPECT_EQ(PixelAt(360, 640), kRed);

    red.SetLayer(SceneLayer::kUi);
    // Red still has the highest order, but the camera no longer draws its layer.
    camera_.cullingMask = SceneLayer::Mask(SceneLayer::kDefault);
    green.SetActive(false);
    EXPECT_EQ(PixelAt(360, 640), kBlue);
    blue.GetComponent<Visual>()->SetEnabled(false);
    EXPECT_EQ(PixelAt(360, 640), kBlack);
}

TEST_F(VisualTest, ACloneLooksTheSameAndFadesOnItsOwn) {
    SceneObject& original = Make(R"(<SpriteRenderer picture="box:#f00" size="50"/>
        <WorldText name="score" position="0 2" text="+10" size="44" outline="3" color="sun"/>)");
    const DrawList alone = Frame();
    SceneObject& copy = original.Clone();
    original.SetActive(false);
    EXPECT_TRUE(Frame() == alone);
    copy.GetComponent<Visual>()->SetMaterialAlpha(0.5f);
    // Half of 255 over black rounds to 0x80.
    EXPECT_EQ(PixelAt(360, 640), 0xFF800000);
    original.SetActive(true);
    // Had the fade reached the original too, two half-clear reds would give about 191 here instead
    // of 255.
    EXPECT_EQ(PixelAt(360, 640), kRed);
}

TEST_F(VisualTest, ABadPictureNamesTheTemplatesLine) {
    EXPECT_THAT([] { Make("\n<SpriteRenderer picture='icons/none'/>"); },
                testing::ThrowsMessage<TemplateError>(testing::ContainsRegex("inline.xml:2.*icons/none")));
}

TEST_F(VisualTest, ABurstFliesEndsAndReplaysWhenReactivated) {
    SceneObject& effect = Make(R"(<ParticleSystem burst="12" delay="0.2" duration="0.1" life="1" speed="200" angle="-90"
        colors="#f00" fadeOut="0"/>)");
    ParticleSystem& particles = *effect.GetComponent<ParticleSystem>();
    Wait(0.1);
    EXPECT_EQ(particles.ParticleCount(), 0);
    Wait(0.6);
    EXPECT_EQ(particles.ParticleCount(), 12);
    // The burst starts at 0.2 s, so by 0.7 s it has flown 0.5 s at speed 200: 100 pixels up from
    // 640.
    EXPECT_EQ(PixelAt(360, 540), kRed);
    Wait(0.6);
    EXPECT_FALSE(particles.IsPlaying());

    effect.SetActive(false);
    effect.SetActive(true);
    Wait(0.3);
    EXPECT_EQ(particles.ParticleCount(), 12);
}

TEST_F(VisualTest, AStreamKeepsItsRateUntilStoppedAndLeavesTheGamesChanceAlone) {
    // A particle system that draws on the game's random source makes the test fail with this
    // exception.
    Random::Replace([]() -> double { throw std::logic_error("a particle drew on the game's random source"); });
    SceneObject& effect = Make(R"(<ParticleSystem autoPlay="false" loop="true" duration="0.25" rate="20" life="1"/>
        <ParticleSystem name="inner" autoPlay="false" burst="1000" maxParticles="7" life="9"/>)");
    ParticleSystem& particles = *effect.GetComponent<ParticleSystem>();
    Wait(0.5);
    EXPECT_FALSE(particles.IsPlaying());
    // Playing the outer system starts the inner one as well, which has autoPlay off and is never
    // played directly.
    particles.Play();
    Wait(3);
    // A rate of 20 a second and a life of 1 s keep about 20 alive. Half a second after the stop,
    // only the younger half remains.
    EXPECT_NEAR(particles.ParticleCount(), 20, 1);
    EXPECT_EQ(effect.Require<ParticleSystem>("inner").ParticleCount(), 7);
    particles.Stop();
    Wait(0.5);
    EXPECT_NEAR(particles.ParticleCount(), 10, 1);
    Random::Replace({});
}

}  // namespace
}  // namespace tarvexo
