// How the game gets control from the engine, and hands the project's constants to the framework.
#pragma once

namespace tarvexo {

struct MainLauncher {
    // Runs the whole start of the application, up to the entry into the first logical scene. The engine and the host
    // must exist. Does nothing unless the engine's scene is the main one.
    static void Main();
    // The overlay window and the canvas of the pages. A restart destroys both, so it makes them again.
    static void CreateCanvases();
    // The framework's entry hook: it knows the game only through this.
    static void InvokeAppMain();
};

// Copies the project's constants into the framework, one holder at a time.
struct AppInfoRedirection {
    static void RedirectionStaticField();
    static void AppProjectInfo_Redirection();
    static void AppConst_Redirection();
    static void EncryptConst_Redirection();
    static void NetConst_Redirection();
};

struct AppRedirection {
    // The version of the tables built into the application.
    static void AppConst_Redirection();
};

struct AppMain {
    // Hands the project's constants and its application object to the framework.
    static void Main();
};

}  // namespace tarvexo
