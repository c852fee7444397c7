// Owns the top of the scene tree and runs the components' hooks and the end-of-frame destruction for the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/call_queue.h"
#include "runtime/engine/scene/scene_object.h"

namespace tarvexo {

class SceneLoop {
public:
    static SceneLoop& Get();

    void RunStartHooks();
    void RunFixedStepHooks() { RunHooks(fixedStepUsers_, &Component::OnFixedStep); }
    void RunFrameHooks() { RunHooks(frameUsers_, &Component::OnFrame); }
    void RunLateFrameHooks() { RunHooks(lateFrameUsers_, &Component::OnLateFrame); }
    // Parents before children.
    void TellAll(bool includeInactive, const std::function<void(Component&)>& tell);

    // Including whatever the destruction hooks doom in turn.
    void DestroyDoomed();
    void DestroyEverything();

    std::string sceneName;
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<Handle<Component>> awaitingStart;
    std::vector<Handle<SceneObject>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
    CallQueue invokes;

private:
    static void RunHooks(const std::vector<Component*>& components, void (Component::*hook)());
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);
    static void ExpireSubtree(SceneObject& object);

    // Started components that override each hook. DestroyDoomed prunes them before anything is freed.
    std::vector<Component*> fixedStepUsers_;
    std::vector<Component*> frameUsers_;
    std::vector<Component*> lateFrameUsers_;
};

}  // namespace tarvexo
