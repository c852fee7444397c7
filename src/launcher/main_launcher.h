// How the game gets control from the engine.
#pragma once

namespace tarvexo {

struct MainLauncher {
    // Runs the whole start of the application, up to the entry into the first logical scene. The engine and the host
    // must exist. Does nothing unless the engine's scene is the main one.
    static void Main();
    // The overlay window and the canvas of the pages. A restart destroys both, so it makes them again.
    static void CreateCanvases();
};

struct AppMain {
    // Hands the project's constants and its application object to the framework.
    static void Main();
};

}  // namespace tarvexo
