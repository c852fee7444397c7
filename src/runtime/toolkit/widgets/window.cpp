/*
 * Fits a window to the stage's root and hands it over.
 */
#include "runtime/toolkit/widgets/window.h"

#include "runtime/toolkit/stage.h"

namespace tarvexo {

// Only (0, 0) counts as no size: (0, 50) is kept.
Handle<Window> Window::Show(std::unique_ptr<Window> window) {
    Panel& root = Stage::Instance().Root();
    if (window->Size() == Vec2(0, 0)) window->SetSize(root.Size());
    return root.AddChild(std::move(window));
}

}  // namespace tarvexo
