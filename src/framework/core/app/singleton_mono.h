// Singletons that are components, each on a scene object of its class's name below "[EngineSingleton]". One is made on
// first access and lives until its object is destroyed; the next access then makes a new one, except after the quit.
#pragma once

#include <stdexcept>
#include <string>

#include "framework/core/app/app_obj_const.h"
#include "framework/core/app/base_mgr.h"
#include "runtime/engine/lifetime/payload.h"
#include "runtime/engine/scene/component.h"
#include "runtime/engine/scene/scene_object.h"

namespace tarvexo {

// Hangs the object under the root of that name, which is made when needed. Without "[EngineSingleton]" it stays put.
void SetSelfParentRoot(SceneObject& object, const std::string& rootName);

template <class T>
class SingletonMono : public Component {
public:
    // Null once the quit has reached the instance and its object is gone.
    static T* TryInstance() {
        if (!m_instance && !IsAppQuit) {
            SceneObject& object = SceneObject::Make(TypeName<T>());
            SingletonMono& made = object.AddComponent<T>();
            m_instance = &made;
            SetSelfParentRoot(object, made.ParentRootName());
            made.New();
        }
        return static_cast<T*>(m_instance.Get());
    }

    static T& Instance() {
        if (T* instance = TryInstance()) return *instance;
        throw std::logic_error(TypeName<T>() + " was asked for after the quit");
    }

    // Whether an instance exists, without making one.
    static bool HasInstance() { return static_cast<bool>(m_instance); }

    virtual void Dispose() {}

    // An override calls this too.
    void OnQuit() override {
        IsAppQuit = true;
        Object().Destroy();
    }

protected:
    // Empty means directly under "[EngineSingleton]".
    virtual std::string ParentRootName() const { return {}; }
    // Runs once the object is in its place and can be reached through Instance().
    virtual void New() {}

private:
    static inline Handle<Component> m_instance;
    static inline bool IsAppQuit = false;
};

// A manager with a scene object, under "[Manager]".
template <class T>
class BaseMonoMgr : public SingletonMono<T>, public IMgr {
public:
    void Dispose() override {}

protected:
    std::string ParentRootName() const override { return AppObjConst::ManagerGoName; }
};

// A component that somebody else adds and that everybody can then reach.
template <class T>
class SingletonMonoSimple : public Component {
public:
    // Null when there is none; it never makes one.
    static T* Instance() { return static_cast<T*>(m_instance.Get()); }

    // An override calls this first.
    void OnCreated() override { m_instance = this; }

private:
    static inline Handle<Component> m_instance;
};

}  // namespace tarvexo
