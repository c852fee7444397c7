// The names of the long-lived root objects, and handles to them. A handle is empty until its object is made.
#pragma once

#include "runtime/engine/lifetime/tracked.h"
#include "runtime/engine/scene/scene_object.h"

namespace tarvexo {

// Keeps the root objects' names and the handles to them in one place, so that code in any layer
// can reach a root without searching the scene for it. The names are compile-time constants, while
// the handles are shared, mutable state that whoever makes an object has to fill in. The event
// system's root has a name here but no handle.
struct AppObjConst {
    static constexpr const char* NorvelFrameGoName = "[NorvelFrame]";
    static constexpr const char* LauncherGoName = "[Launcher]";
    static constexpr const char* EngineEventSystemGoName = "[EngineEventSystem]";
    static constexpr const char* ApplicationGoName = "[Application]";
    static constexpr const char* PlatformOS = "[PlatformOS]";
    static constexpr const char* Channel = "[Channel]";
    static constexpr const char* EngineSingletonGoName = "[EngineSingleton]";
    static constexpr const char* ManagerGoName = "[Manager]";
    static constexpr const char* DispatcherGoName = "[Dispatcher]";
    static constexpr const char* LoaderGoName = "[Loader]";
    static constexpr const char* WorldSpaceGoName = "[WorldSpace]";
    static constexpr const char* CameraGoName = "[Camera]";
    static constexpr const char* UIGoName = "[UI]";
    static constexpr const char* GamePlayGoName = "[GamePlay]";

    // Being static inline, each handle is one variable for the whole program, however many sources
    // include this header. Test it before use, since it starts out empty.
    static inline Handle<SceneObject> NorvelFrameGo;
    static inline Handle<SceneObject> LauncherGo;
    static inline Handle<SceneObject> ApplicationGo;
    static inline Handle<SceneObject> PlatformOSGo;
    static inline Handle<SceneObject> ChannelGo;
    static inline Handle<SceneObject> EngineSingletonGo;
    static inline Handle<SceneObject> ManagerGo;
    static inline Handle<SceneObject> DispatcherGo;
    static inline Handle<SceneObject> LoaderGo;
    static inline Handle<SceneObject> WorldSpaceGo;
    static inline Handle<SceneObject> CameraGo;
    static inline Handle<SceneObject> UIGo;
    static inline Handle<SceneObject> GamePlayGo;
};

}  // namespace tarvexo
