// The frame loop and the owner of everything that lives in it. One exists at a time; it logs an exception from any one
// callback and goes on.
//
// A frame: network and posted work, input, start hooks, fixed steps, frame hooks, invokes, routines, tweens, overlays,
// late hooks, drawing, end-of-frame routines, destruction, the settings flush.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/engine/lifetime/delegate.h"

namespace tarvexo {

class Painter;
class DesktopWindow;

struct EngineOptions {
    // Without a window there is no sound either, and the clipboard is the engine's own.
    bool headless = true;
    std::string title;
    // Holds the settings and whatever the game stores. Made when missing.
    std::filesystem::path dataFolder;
    // Searched in order, before the source and built asset folders.
    std::vector<std::filesystem::path> assetRoots;
    // None takes a fresh one.
    std::optional<std::uint64_t> seed;
    // Real time and the calendar then move only with Step.
    bool virtualClock = false;
    std::optional<std::int64_t> startUnixSeconds;
    std::string sceneName = "0_Main";
};

class Engine {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // Throws when the window or the data folder cannot be made.
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static bool Exists();
    static Engine& Instance();
    const EngineOptions& Options() const { return options_; }

    // Runs paced frames until a quit is requested, then shuts down.
    void Run();
    void Step(float seconds = kFrameSeconds);
    // Runs that many seconds of standard frames, or fewer if a quit is requested.
    void StepFor(double seconds);

    // Tells every component, when the state changes.
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    bool IsFocused() const { return focused_; }
    bool IsPaused() const { return paused_; }

    // The current frame is the last.
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }
    bool IsShuttingDown() const { return shuttingDown_; }
    // Focus is lost, every component is told of the quit, all objects are destroyed, the shutdown work runs and the
    // settings are written, in that order. The destructor does this if nobody has. Not from inside a frame.
    void Shutdown();
    // For services that keep state outside the scene. Runs after the scene is gone, last added first.
    void AtShutdown(std::function<void()> work);

    // Records the world and the overlays as they stand.
    void Draw(Painter& painter);
    // Null when headless.
    DesktopWindow* Window() const { return window_.get(); }

    // Before anything else in a frame; the driver waits for the embedded server here.
    Event<> frameStarting;
    // After the frame's destruction.
    Event<> frameEnded;

private:
    void RunFixedSteps();

    EngineOptions options_;
    std::unique_ptr<DesktopWindow> window_;
    std::vector<std::function<void()>> shutdownWork_;
    float fixedBacklog_ = 0.0f;
    bool focused_ = true;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool shuttingDown_ = false;
};

}  // namespace tarvexo
