// The scene object "window", which holds the canvases that lie above every screen.
#pragma once

namespace tarvexo {

class SceneObject;

struct OverlayWindow {
    // Once, at launch; it stays for the whole run.
    static void Create();
    // Throws before that.
    static SceneObject& Root();
};

}  // namespace tarvexo
