/*
 * Runs the whole engine with a real SDL window and checks what passes between the two: frames
 * drawn, events turned into input, window sizes, letterbox pixels and sound channels. Events are
 * put on SDL's own queue and reach the engine when the window pumps them, and a step then lets the
 * game side see them. The pixel arithmetic rests on a design of 720 x 1280 that is scaled to fit
 * and centred.
 */
#include "runtime/engine/window/desktop_window.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "runtime/engine/audio/audio_source.h"
#include "runtime/engine/display.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/resources/resources.h"
#include "runtime/engine/scene/camera.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/templates/template.h"
#include "runtime/io/files.h"

namespace tarvexo {
namespace {

// A real window and sound device, on SDL's drivers that show and play nothing.
class DesktopWindowTest : public ::testing::Test {
protected:
    // SDL reads both variables when its video and audio start, so they must be set before the
    // engine is built. That is why the engine is an optional filled in here and not a plain
    // member.
    DesktopWindowTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine.emplace(EngineOptions{.headless = false, .title = "Test", .dataFolder = folder.Path()});
    }

    // Steps exactly once after pumping, so a test can ask about presses that went down in that
    // very frame.
    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        engine->Window()->PumpEvents(*engine);
        engine->Step();
    }

    // Declared before the engine so that it is destroyed after it, and the data folder outlives
    // its user.
    TempFolder folder;
    std::optional<Engine> engine;
};

TEST_F(DesktopWindowTest, AStillScreenDrawsNoFrames) {
    Camera& camera = SceneObject::Make("camera").AddComponent<Camera>();
    // Lets the first frames pass, so that the count taken next belongs to a screen at rest.
    engine->StepFor(0.5);
    const auto settled = engine->Window()->RenderStats().framesDrawn;
    engine->StepFor(1.0);
    EXPECT_EQ(engine->Window()->RenderStats().framesDrawn, settled);
    camera.background = Color::Red();
    engine->Step();
    EXPECT_EQ(engine->Window()->RenderStats().framesDrawn, settled + 1);
}

TEST_F(DesktopWindowTest, DesktopEventsBecomeInputFocusAndQuit) {
    // SDL numbers windows from 1, so this finds the engine's window without asking the engine for
    // it.
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 1000, 640);
    // At 1000 x 640 the scale is 0.5 and the design is 360 pixels wide, which leaves bars of 320
    // at each side. So x 100 lies in a bar.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 100}});
    EXPECT_FALSE(Input::PointerWentDown()) << "a press on the letterbox";
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 550, .y = 100}});
    EXPECT_TRUE(Input::PointerWentDown());
    // (550 - 320) / 0.5 gives 460, and y counts from the bottom: 1280 - 100 / 0.5 gives 1080.
    EXPECT_LT(glm::distance(Input::PointerPosition(), Vec2(460, 1080)), 2.0f);

    Send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_TRUE(Input::KeyWentDown(Key::Back));
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // No button release was sent, so losing the focus must itself let go of the pointer.
    EXPECT_FALSE(engine->IsFocused() || Input::PointerIsDown());

    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    // Returns only because the queued quit event ends the loop.
    engine->Run();
    EXPECT_TRUE(engine->IsShuttingDown());
}

TEST_F(DesktopWindowTest, ShrinksNoFurtherThanKeepsTheSmallestTextReadable) {
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    for (const auto& [width, height] : {std::pair{300, 400}, {200, 1200}, {1000, 300}}) {
        SDL_SetWindowSize(window, width, height);
        int shownWidth = 0, shownHeight = 0;
        SDL_GetWindowSize(window, &shownWidth, &shownHeight);
        // The tighter side decides the scale: 1000 x 300, if allowed, would be limited by its
        // height.
        const float scale =
            std::min(static_cast<float>(shownWidth) / kDesignWidth, static_cast<float>(shownHeight) / kDesignHeight);
        EXPECT_GE(kSmallestDesignText * scale, kLeastReadableText) << width << "x" << height;
    }
    SDL_SetWindowSize(window, 360, 640);
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    EXPECT_EQ(std::pair(width, height), std::pair(360, 640)) << "the smallest size itself is allowed";
}

TEST_F(DesktopWindowTest, EffectsWiderThanTheDesignLeaveTheLetterboxAlone) {
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    SceneObject::Make("camera").AddComponent<Camera>();
    // Both areas are wider than the 720 of the design, so particles lie beyond its edges. The
    // first burst stands still and lives 5 s, which outlasts the 1.5 s of the test.
    Template::FromXml(R"(<template path="Rain"><ParticleSystem pictures="box:#ff0000" burst="300" area="2000 1400"
        life="5 5" speed="0 0" size="90 90" fadeOut="0"/><ParticleSystem name="b" position="0 6" pictures="box:#ff0000"
        loop="true" rate="60" area="1400 10" angle="82 98" speed="480 700" life="3 3" size="70 110" spin="-120 120"/>
        </template>)")
        ->Instantiate();
    engine->StepFor(0.5);
    SDL_SetWindowSize(window, 480, 800);  // 450 x 800 of design, and a bar of 15 pixels at each side
    SDL_Event resized{
        .window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_SIZE_CHANGED, .data1 = 480, .data2 = 800}};
    SDL_PushEvent(&resized);
    engine->Window()->PumpEvents(*engine);
    engine->StepFor(1.0);
    // Fetched after the resize, because SDL invalidates a window's surface when the window changes
    // size.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->w, 480);
    const auto pixel = [surface](int x, int y) {
        Uint8 r = 0, g = 0, b = 0;
        // The pitch is in bytes, so dividing by 4 gives the row length in 32-bit pixels.
        SDL_GetRGB(static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x], surface->format, &r, &g,
                   &b);
        return std::array<int, 3>{r, g, b};
    };
    // Without this check, an empty screen would also pass the letterbox test below.
    EXPECT_EQ(pixel(240, 400)[0], 255) << "the rain falls in the design";
    int red = 0;
    for (int y = 0; y < surface->h; ++y) {
        // Columns 14 and 465 are the last ones of the bars, directly beside the design.
        for (const int x : {0, 7, 14, 465, 472, 479}) red += pixel(x, y)[0] > 128;
    }
    EXPECT_EQ(red, 0);
}

TEST_F(DesktopWindowTest, AClipReachesTheSoundDeviceAndLeavesItWhenStopped) {
    AudioSource& source = SceneObject::Make("speaker").AddComponent<AudioSource>();
    source.SetClip(Resources::Load<AudioClip>("Audio/bgm_MainScene"));
    // A looping clip cannot end by itself, so only the destruction can empty the channel.
    source.loop = true;
    source.Play();
    // Channel -1 makes SDL_mixer count the playing channels over all of them.
    EXPECT_EQ(Mix_Playing(-1), 1);
    source.Object().Destroy();
    engine->Step();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace tarvexo
