// What the click, drag and event families share: how a listener is found on an object, and its colliders.
#pragma once

#include "runtime/engine/input/collider.h"
#include "runtime/engine/input/pointer_event.h"
#include "runtime/engine/lifetime/delegate.h"

namespace tarvexo {

// A listener's callbacks are public lists: Set replaces what is there, Add joins it.
using VoidDataDelegate = Event<const PointerEvent&>;
using VoidBaseDataDelegate = Event<const PointerEvent&>;
using VoidGameObjectDelegate = Event<SceneObject&>;

// Lets an operation take an object or any of its components.
class ObjectOrComponent {
public:
    ObjectOrComponent(SceneObject& object) : object_(object) {}
    ObjectOrComponent(const Component& component) : object_(component.Object()) {}
    SceneObject* operator->() const { return &object_; }

private:
    SceneObject& object_;
};

// A component that hears pointer events, of which an object has at most one.
template <class Self>
class PointerComponent : public Component, public EventReceiver {
public:
    // Added when missing.
    static Self& Get(ObjectOrComponent target) { return target->GetOrAddComponent<Self>(); }
};

template <class Self>
class PointerListener : public PointerComponent<Self> {
public:
    // Get, after giving the object a box collider unless it has one.
    static Self& GetForm2D(ObjectOrComponent target) {
        target->GetOrAddComponent<BoxCollider2D>();
        return PointerListener::Get(target);
    }
    static Self& GetForm3D(ObjectOrComponent target) {
        target->GetOrAddComponent<BoxCollider3D>();
        return PointerListener::Get(target);
    }

    // The listener's own collider, added beside any that the object already has.
    BoxCollider2D& GetBoxCollider2D() { return Own(boxCollider2D); }
    BoxCollider3D& GetBoxCollider() { return Own(boxCollider); }

    virtual void ClearAllEvent() = 0;
    void OnDestroyed() override { ClearAllEvent(); }

private:
    template <class Collider>
    Collider& Own(Handle<Collider>& collider) {
        if (!collider) collider = this->Object().template AddComponent<Collider>();
        return *collider;
    }

    Handle<BoxCollider2D> boxCollider2D;
    Handle<BoxCollider3D> boxCollider;
};

}  // namespace tarvexo
