#include "runtime/engine/window/desktop_window.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "runtime/engine/audio/audio_source.h"
#include "runtime/engine/display.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/resources/resources.h"
#include "runtime/engine/scene/camera.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/io/files.h"

namespace tarvexo {
namespace {

// A real window and sound device, on SDL's drivers that show and play nothing.
class DesktopWindowTest : public ::testing::Test {
protected:
    DesktopWindowTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine.emplace(EngineOptions{.headless = false, .title = "Test", .dataFolder = folder.Path()});
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        engine->Window()->PumpEvents(*engine);
        engine->Step();
    }

    TempFolder folder;
    std::optional<Engine> engine;
};

TEST_F(DesktopWindowTest, AStillScreenDrawsNoFrames) {
    Camera& camera = SceneObject::Make("camera").AddComponent<Camera>();
    engine->StepFor(0.5);
    const auto settled = engine->Window()->RenderStats().framesDrawn;
    engine->StepFor(1.0);
    EXPECT_EQ(engine->Window()->RenderStats().framesDrawn, settled);
    camera.background = Color::Red();
    engine->Step();
    EXPECT_EQ(engine->Window()->RenderStats().framesDrawn, settled + 1);
}

TEST_F(DesktopWindowTest, DesktopEventsBecomeInputFocusAndQuit) {
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 1000, 640);
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 100}});
    EXPECT_FALSE(Input::PointerWentDown()) << "a press on the letterbox";
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 550, .y = 100}});
    EXPECT_TRUE(Input::PointerWentDown());
    EXPECT_LT(glm::distance(Input::PointerPosition(), Vec2(460, 1080)), 2.0f);

    Send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_TRUE(Input::KeyWentDown(Key::Back));
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_FALSE(engine->IsFocused() || Input::PointerIsDown());

    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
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
        const float scale =
            std::min(static_cast<float>(shownWidth) / kDesignWidth, static_cast<float>(shownHeight) / kDesignHeight);
        EXPECT_GE(kSmallestDesignText * scale, kLeastReadableText) << width << "x" << height;
    }
    SDL_SetWindowSize(window, 360, 640);
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    EXPECT_EQ(std::pair(width, height), std::pair(360, 640)) << "the smallest size itself is allowed";
}

TEST_F(DesktopWindowTest, AClipReachesTheSoundDeviceAndLeavesItWhenStopped) {
    AudioSource& source = SceneObject::Make("speaker").AddComponent<AudioSource>();
    source.SetClip(Resources::Load<AudioClip>("Audio/bgm_MainScene"));
    source.loop = true;
    source.Play();
    EXPECT_EQ(Mix_Playing(-1), 1);
    source.Object().Destroy();
    engine->Step();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace tarvexo
