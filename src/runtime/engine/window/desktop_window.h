// The resizable window: shows the engine's frames and turns the desktop's events into input, focus, pause and quit.
// The mouse is a finger and Escape is the back key.
#pragma once

#include <memory>
#include <string>

#include "runtime/engine/draw/painter.h"
#include "runtime/engine/draw/renderer.h"

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace tarvexo {

class Engine;

class DesktopWindow {
public:
    // Throws when there is no display.
    explicit DesktopWindow(const std::string& title);
    ~DesktopWindow();

    // Returns whether the player did anything.
    bool PumpEvents(Engine& engine);
    void WaitForInput(double seconds) const;

    void Show(Engine& engine);
    bool LastFrameChanged() const { return lastFrameChanged_; }
    Renderer::Stats RenderStats() const { return renderer_->GetStats(); }

private:
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
    };

    bool Translate(const SDL_Event& event, Engine& engine);
    void OnWindowEvent(const SDL_WindowEvent& event, Engine& engine);
    void KeepLeastSize();

    VideoSystem video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<Renderer> renderer_;
    Painter painter_;
    bool lastFrameChanged_ = true;
};

}  // namespace tarvexo
