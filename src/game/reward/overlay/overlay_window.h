// The scene object "window", which holds the canvases that lie above every screen.
#pragma once

namespace tarvexo {

class SceneObject;

struct OverlayWindow {
    // At launch, and again after a restart of the application has destroyed it.
    static void Create();
    // Throws before that.
    static SceneObject& Root();
};

}  // namespace tarvexo
