#include "runtime/engine/engine.h"

#include <cmath>
#include <random>
#include <stdexcept>

#include "runtime/engine/audio/audio_source.h"
#include "runtime/engine/audio/mixer.h"
#include "runtime/engine/calendar.h"
#include "runtime/engine/device.h"
#include "runtime/engine/display.h"
#include "runtime/engine/draw/painter.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/log.h"
#include "runtime/engine/main_thread.h"
#include "runtime/engine/overlay_stack.h"
#include "runtime/engine/random.h"
#include "runtime/engine/resources/asset_files.h"
#include "runtime/engine/resources/resources.h"
#include "runtime/engine/scene/camera.h"
#include "runtime/engine/scene/routine_run.h"
#include "runtime/engine/scene/scene.h"
#include "runtime/engine/scene/scene_loop.h"
#include "runtime/engine/settings.h"
#include "runtime/engine/time.h"
#include "runtime/engine/tween/tween.h"
#include "runtime/engine/window/desktop_window.h"
#include "runtime/engine/window/frame_pacer.h"
#include "runtime/io/network.h"

namespace tarvexo {
namespace {

constexpr std::string_view kSettingsFile = "device_settings.json";

Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    if (current) throw std::logic_error("an engine is already running");
    if (!options_.dataFolder.empty()) std::filesystem::create_directories(options_.dataFolder);
    if (!options_.headless) {
        window_ = std::make_unique<DesktopWindow>(options_.title);
        Mixer::Open();
    }
    current = this;

    Time::Reset(options_.virtualClock);
    Calendar::Reset(options_.virtualClock, options_.startUnixSeconds);
    Random::Seed(options_.seed ? *options_.seed : std::random_device()());
    Display::Preferences() = {};
    AssetFiles::SetExtraRoots(options_.assetRoots);
    Resources::Reset();
    if (!options_.dataFolder.empty()) Settings::Open(options_.dataFolder / kSettingsFile);
    SceneLoop::Get().sceneName = options_.sceneName;
}

Engine::~Engine() {
    Shutdown();
    current = nullptr;
}

bool Engine::Exists() {
    return current != nullptr;
}

Engine& Engine::Instance() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

void Engine::Run() {
    FramePacer pacer;
    while (!quitRequested_) {
        const bool hadInput = window_ && window_->PumpEvents(*this);
        Step(pacer.BeginFrame());
        const bool isBusy = !window_ || hadInput || window_->LastFrameChanged();
        const double wait = pacer.SecondsUntilNextFrame(isBusy, Display::Preferences().targetFrameRate);
        if (window_ && pacer.IsResting()) {
            window_->WaitForInput(wait);
        } else {
            FramePacer::Sleep(wait);
        }
    }
    Shutdown();
}

void Engine::Step(float seconds) {
    if (shuttingDown_) return;
    Time::Advance(seconds);
    Calendar::Advance(seconds);
    if (frameStarting) RunGuarded(frameStarting);
    RunGuarded(&Network::Poll);
    MainThread::RunDue();
    Input::Route();

    SceneLoop& scene = SceneLoop::Get();
    scene.RunStartHooks();
    RunFixedSteps();
    scene.RunFrameHooks();
    scene.invokes.RunDue(Time::PreciseNow());
    RoutineRun::ResumeAll(RoutineRun::Pass::Frame);
    Tween::AdvanceAll();
    OverlayStack::Get().ForEach([](Overlay& overlay) { overlay.Advance(); });
    scene.RunLateFrameHooks();
    // Once more, so that what this frame has made is set up before it is drawn.
    scene.RunStartHooks();

    if (window_) RunGuarded([this] { window_->Show(*this); });
    RoutineRun::ResumeAll(RoutineRun::Pass::EndOfFrame);
    scene.DestroyDoomed();
    FreeRetired();
    Settings::FlushWhenDue();
    if (frameEnded) RunGuarded(frameEnded);
}

void Engine::RunFixedSteps() {
    for (fixedBacklog_ += Time::Delta(); fixedBacklog_ >= Time::kFixedStep; fixedBacklog_ -= Time::kFixedStep) {
        SceneLoop::Get().RunFixedStepHooks();
        RoutineRun::ResumeAll(RoutineRun::Pass::FixedStep);
    }
}

void Engine::StepFor(double seconds) {
    constexpr double kRoundingSlack = 1e-3;
    const auto frames = static_cast<std::int64_t>(std::ceil(seconds / kFrameSeconds - kRoundingSlack));
    for (std::int64_t frame = 0; frame < frames && !quitRequested_; ++frame) Step();
}

void Engine::SetFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    if (!focused) Input::CancelPointers();
    SceneLoop::Get().TellAll(false, [focused](Component& component) { component.OnFocusChanged(focused); });
    if (!focused) Settings::Flush();
}

void Engine::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    SceneLoop::Get().TellAll(false, [paused](Component& component) { component.OnPauseChanged(paused); });
    if (paused) Settings::Flush();
}

void Engine::Shutdown() {
    if (shuttingDown_) return;
    shuttingDown_ = true;
    quitRequested_ = true;

    SceneLoop& scene = SceneLoop::Get();
    SetFocused(false);
    scene.TellAll(true, [](Component& component) { component.OnQuit(); });
    scene.DestroyEverything();
    while (!shutdownWork_.empty()) {
        const auto work = std::move(shutdownWork_.back());
        shutdownWork_.pop_back();
        RunGuarded(work);
    }
    // The shutdown work may have made objects of its own.
    scene.DestroyEverything();

    Tween::KillAll();
    Input::Reset();
    MainThread::Reset();
    FreeRetired();
    Settings::Close();
    Mixer::Close();
    Audio::ClipStarted().Clear();
    Resources::Reset();
    Device::Reset();
    Random::Replace({});
    window_.reset();
}

void Engine::AtShutdown(std::function<void()> work) {
    shutdownWork_.push_back(std::move(work));
}

void Engine::Draw(Painter& painter) {
    for (const Camera* camera : Camera::AllRunning()) {
        const Painter::Scope scope(painter);
        RunGuarded([&] { camera->Draw(painter); });
    }
    OverlayStack::Get().ForEach([&painter](Overlay& overlay) {
        const Painter::Scope scope(painter);
        if (overlay.IsShown()) overlay.Draw(painter);
    });
}

}  // namespace tarvexo
