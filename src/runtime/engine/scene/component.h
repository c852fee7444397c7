// A piece of behaviour or looks on a scene object, which owns it. The engine calls the hooks, each under the frame
// loop's catch, in this order:
//
//     OnCreated   inside AddComponent, also on an inactive object; from a template, once all fields are set
//     OnEnabled   whenever it becomes enabled on an active object
//     OnStart     once, before its first frame
//     OnFixedStep, OnFrame, OnLateFrame
//     OnDisabled, OnDestroyed
//
// To appear in templates and to keep its values when cloned, a component describes its fields (templates/fields.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/lifetime/tracked.h"
#include "runtime/engine/scene/component_type.h"
#include "runtime/engine/scene/routine.h"

namespace tarvexo {

class SceneObject;
struct TemplateOrigin;

class Component : public Tracked {
public:
    // Not yet valid in the constructor.
    SceneObject& Object() const { return *object_; }
    const ComponentType& Type() const { return *type_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the scene.
    bool IsRunning() const { return running_; }

    // Removes this component at the end of the frame; the object stays.
    void Destroy();

    // Runs it up to its first wait. It ends with this component, or when the object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // In scaled time, never within the call. Invokes go on while the object is inactive and end with this component.
    void Invoke(Action action, float delay);
    void InvokeRepeating(Action action, float delay, float interval);
    void CancelInvoke(const Action& action);
    void CancelInvokes();
    bool IsInvoking(const Action& action) const;

    void OnCreated() override {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    // To every component on an active object.
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    // To every component, before anything is destroyed.
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class SceneLoop;
    friend class ObjectBuilder;

    void RunCreationHooks();
    void RefreshRunning();
    void RunDestructionHooks();

    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::shared_ptr<TemplateOrigin> origin_;
    std::vector<RoutineHandle> routines_;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool scheduled_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace tarvexo
