/*
 * Opens the SDL window, passes the desktop's events to Input and the engine, and presents frames.
 * PumpEvents drains the queue through Translate; Show has the engine draw into the painter and
 * hands the recorded commands to the renderer. Member order matters: SDL's video starts before the
 * window opens, and on destruction the renderer goes first, then the window, then SDL.
 */
#include "runtime/engine/window/desktop_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "runtime/engine/display.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/window/lost_window.h"

namespace tarvexo {
namespace {

constexpr float kShareOfDisplayHeight = 0.9f;

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_ESCAPE, Key::Back},   {SDLK_AC_BACK, Key::Back}, {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},       {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},       {SDLK_SPACE, Key::Space},  {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
};

Key ToKey(SDL_Keycode code) {
    // Needs Key's letters to be consecutive from A: SDLK_c lands two after Key::A.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    for (const auto& [named, key] : kNamedKeys) {
        if (named == code) return key;
    }
    return Key::None;
}

KeyInput ToKeyInput(const SDL_KeyboardEvent& event) {
    return {.key = ToKey(event.keysym.sym),
            .down = event.state == SDL_PRESSED,
            .repeat = event.repeat != 0,
            .control = (event.keysym.mod & KMOD_CTRL) != 0,
            .shift = (event.keysym.mod & KMOD_SHIFT) != 0};
}

[[noreturn]] void FailToOpen(std::string_view reason) {
    throw std::runtime_error("cannot open a window: " + std::string(reason));
}

SDL_Window* OpenWindow(const std::string& title) {
    int height = kDesignHeight;
    // If the usable bounds cannot be read, the design height stands. A usable height of 1000
    // allows at most 900.
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        height = std::min(height, static_cast<int>(static_cast<float>(usable.h) * kShareOfDisplayHeight));
    }
    // Exactly the design's proportions, so that no sliver of letterbox shows.
    height -= height % (kDesignHeight / std::gcd(kDesignWidth, kDesignHeight));
    // The height is now a multiple of the reduced proportion, so this division is exact. For a
    // design of, say, 720 by 1280 the step is 16: 900 drops to 896, and the width is 504.
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          height * kDesignWidth / kDesignHeight, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) FailToOpen(SDL_GetError());
    // Rounded up, as a cut fraction would allow a window slightly below the limit.
    const Vec2 smallest = glm::ceil(Display::SmallestWindow());
    SDL_SetWindowMinimumSize(window, static_cast<int>(smallest.x), static_cast<int>(smallest.y));
    return window;
}

}  // namespace

DesktopWindow::VideoSystem::VideoSystem() {
    // Hints come before the video start because SDL reads the screensaver one during it. The
    // click-through hint lets the click that focuses the window also arrive as a press.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen(SDL_GetError());

    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Without a display SDL falls back to a window that nobody can see.
    if (driver == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER")) {
        // A constructor that throws gets no destructor call, so the subsystem is shut down here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        FailToOpen("there is no display");
    }
    // X11 shows a plain surface directly; going through OpenGL would cost far more where that is emulated.
    if (driver != "wayland") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

DesktopWindow::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

// If the renderer's constructor throws, the window is destroyed and then SDL quits, as both
// members are already complete.
DesktopWindow::DesktopWindow(const std::string& title)
    : window_(OpenWindow(title), &LostWindow::Destroy), renderer_(std::make_unique<Renderer>(window_.get())) {
    LostWindow::Watch(window_.get());
    SDL_StartTextInput();
}

DesktopWindow::~DesktopWindow() = default;

bool DesktopWindow::PumpEvents(Engine& engine) {
    bool hadInput = false;
    // `|=` does not short-circuit, so events after the first input are still translated.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) hadInput |= Translate(event, engine);
    // The loss may have come from an X error rather than an event, so it is asked for after the
    // queue is empty.
    if (LostWindow::IsLost()) engine.RequestQuit();
    return hadInput;
}

void DesktopWindow::WaitForInput(double seconds) const {
    constexpr double kMillisecondsPerSecond = 1000.0;
    // With a null pointer SDL leaves the event in the queue for PumpEvents. Rounding up keeps a
    // short wait from becoming none: 0.0004 seconds waits 1 ms, not 0.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * kMillisecondsPerSecond)));
}

void DesktopWindow::Show(Engine& engine) {
    // Cleared first, so that the early return for a minimized window reports no change.
    lastFrameChanged_ = false;
    if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) return;
    painter_.Reset();
    engine.Draw(painter_);
    lastFrameChanged_ = renderer_->Render(painter_.Commands());
}

// Not every window manager heeds the least size that the window asks for.
void DesktopWindow::KeepLeastSize() {
    int least[2] = {0, 0};
    int size[2] = {0, 0};
    SDL_GetWindowMinimumSize(window_.get(), &least[0], &least[1]);
    SDL_GetWindowSize(window_.get(), &size[0], &size[1]);
    // Raises only the side that is too small: 300 by 900 with a least size of 400 by 600 becomes
    // 400 by 900. Once both sides are large enough no resize is asked for, which ends the chain of
    // size events.
    if (size[0] < least[0] || size[1] < least[1])
        SDL_SetWindowSize(window_.get(), std::max(size[0], least[0]), std::max(size[1], least[1]));
}

bool DesktopWindow::Translate(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            Input::Inject(PointerInput{event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                                       renderer_->ToDesign({event.button.x, event.button.y})});
            return true;
        case SDL_MOUSEMOTION:
            // Moves are passed on whether or not a button is held.
            Input::Inject(PointerInput{PointerPhase::Move, renderer_->ToDesign({event.motion.x, event.motion.y})});
            return true;
        case SDL_MOUSEWHEEL:
            Input::InjectWheel(renderer_->ToDesign({event.wheel.mouseX, event.wheel.mouseY}), event.wheel.preciseY);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A key without a mapping is not injected but still counts as activity.
            if (const KeyInput input = ToKeyInput(event.key); input.key != Key::None) Input::Inject(input);
            return true;
        case SDL_TEXTINPUT:
            Input::InjectText(event.text.text);
            return true;
        case SDL_WINDOWEVENT:
            OnWindowEvent(event.window, engine);
            return true;
        case SDL_QUIT:
            engine.RequestQuit();
            return true;
        case SDL_SYSWMEVENT:
            LostWindow::Hear(event);
            return false;
        default:
            return false;
    }
}

void DesktopWindow::OnWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            engine.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // Maximizing lifts the pause as well, since a minimized window may come back that way.
        case SDL_WINDOWEVENT_MAXIMIZED:
            engine.SetPaused(false);
            renderer_->Invalidate();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            KeepLeastSize();
            renderer_->Invalidate();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            renderer_->Invalidate();
            break;
        default:
            break;
    }
}

}  // namespace tarvexo
