/*
 * Calls the hooks of started components and carries out the destruction that others have queued as
 * handles. A component enters the per-frame lists in RunStartHooks and leaves them in
 * DestroyDoomed. Destruction runs the hooks first, then unlinks things and hands them to Retire
 * instead of deleting them, so that pointers already collected still hold while further hooks run.
 * Hooks must not call RunStartHooks or DestroyDoomed, which change the lists being walked.
 */
#include "runtime/engine/scene/scene_loop.h"

#include <algorithm>
#include <utility>

#include "runtime/engine/log.h"
#include "runtime/engine/process_wide.h"
#include "runtime/engine/scene/routine_run.h"

namespace tarvexo {

SceneLoop& SceneLoop::Get() {
    return ProcessWide<SceneLoop>();
}

void SceneLoop::RunStartHooks() {
    if (awaitingStart.empty()) return;
    // Taken out whole, so what OnStart adds to the queue waits for the next call.
    for (const Handle<Component>& handle : std::exchange(awaitingStart, {})) {
        Component* component = handle.Get();
        if (!component) continue;
        component->scheduled_ = false;
        if (!component->running_) continue;

        // Marked and listed before OnStart, so a throw there does not keep the component from its
        // per-frame hooks.
        component->started_ = true;
        if (component->Type().hasFixedStep) fixedStepUsers_.push_back(component);
        if (component->Type().hasFrame) frameUsers_.push_back(component);
        if (component->Type().hasLateFrame) lateFrameUsers_.push_back(component);
        RunGuarded([component] { component->OnStart(); });
    }
}

void SceneLoop::RunHooks(const std::vector<Component*>& components, void (Component::*hook)()) {
    for (Component* component : components) {
        // Asked just before each call, as an earlier hook in this pass may have disabled it.
        if (component->running_) RunGuarded([&] { (component->*hook)(); });
    }
}

void SceneLoop::TellAll(bool includeInactive, const std::function<void(Component&)>& tell) {
    std::vector<Component*> components;
    for (const auto& root : roots) root->CollectComponents(includeInactive, components);
    for (Component* component : components) RunGuarded([&] { tell(*component); });
}

void SceneLoop::DestroyDoomed() {
    if (doomedComponents.empty() && doomedObjects.empty()) return;
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        for (const auto& object : std::exchange(doomedObjects, {})) {
            // Empty if an ancestor destroyed earlier in this loop took the object along.
            if (object) DestroyNow(*object);
        }
    }
    for (auto* users : {&fixedStepUsers_, &frameUsers_, &lateFrameUsers_}) {
        std::erase_if(*users, [](const Component* component) { return !component->IsAlive(); });
    }
}

void SceneLoop::DestroyEverything() {
    // Destruction hooks may make new objects; a bound keeps two that revive each other from hanging the quit.
    constexpr int kMostRounds = 16;
    for (int round = 0; round < kMostRounds && !roots.empty(); ++round) {
        for (const auto& root : roots) root->Destroy();
        DestroyDoomed();
        FreeRetired();
    }
    awaitingStart.clear();
    invokes = {};
    // Stopping leaves runs in the list, and no ResumeAll follows here to drop them.
    RoutineRun::Sweep();
}

void SceneLoop::DestroyNow(SceneObject& object) {
    // The whole subtree stays alive until every hook has run, and the hooks may still add to it or take from it.
    for (bool ranAny = true; ranAny;) {
        ranAny = false;
        for (Component* component : object.ComponentsOfSubtree(true)) {
            // Components added by a hook are found in the next round: if A's hook adds C, round
            // one runs A, round two C, and round three ends the loop. What a hook moved out of the
            // subtree is spared.
            if (component->destroyed_ || !component->Object().IsWithin(object)) continue;
            component->RunDestructionHooks();
            ranAny = true;
        }
    }
    ExpireSubtree(object);
    Retire(object.TakeFromSiblings());
}

void SceneLoop::DestroyNow(Component& component) {
    component.RunDestructionHooks();
    component.CancelInvokes();
    component.StopAllRoutines();
    auto& components = component.Object().components_;
    // Sought after the hooks, since they may have added components and moved the list.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    Retire(std::move(*place));
    components.erase(place);
}

void SceneLoop::ExpireSubtree(SceneObject& object) {
    for (const auto& component : object.components_) {
        component->CancelInvokes();
        component->StopAllRoutines();
        component->Expire();
    }
    for (const auto& child : object.children_) ExpireSubtree(*child);
    object.Expire();
}

}  // namespace tarvexo
