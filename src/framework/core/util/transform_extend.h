// Setting one axis of a scene object's placement while the others stay, and chainable setters for components.
#pragma once

#include "runtime/engine/scene/scene_object.h"

namespace tarvexo {

// The scene object's setters take a whole vector, so each axis setter reads the current one,
// replaces a single component and writes the result back. Setting x to 5 on a position of (1, 2,
// 3) writes (5, 2, 3). Every call is a full read and write, so several axes are better set with
// one vector.
class TransformExtend {
public:
    static void SetPostionX(SceneObject& t, float v) { t.SetPosition(WithX(t.Position(), v)); }
    static void SetPostionY(SceneObject& t, float v) { t.SetPosition(WithY(t.Position(), v)); }
    static void SetPostionZ(SceneObject& t, float v) { t.SetPosition(WithZ(t.Position(), v)); }

    static void SetLocalPostionX(SceneObject& t, float v) { t.SetLocalPosition(WithX(t.LocalPosition(), v)); }
    static void SetLocalPostionY(SceneObject& t, float v) { t.SetLocalPosition(WithY(t.LocalPosition(), v)); }
    static void SetLocalPostionZ(SceneObject& t, float v) { t.SetLocalPosition(WithZ(t.LocalPosition(), v)); }

    static void SetLocalScaleX(SceneObject& t, float v) { t.SetLocalScale(WithX(t.LocalScale(), v)); }
    static void SetLocalScaleY(SceneObject& t, float v) { t.SetLocalScale(WithY(t.LocalScale(), v)); }
    static void SetLocalScaleZ(SceneObject& t, float v) { t.SetLocalScale(WithZ(t.LocalScale(), v)); }

    // These three pass the angle on as given, without Wrap: 370 reaches SetAngles as 370.
    static void SetEulerAngleX(SceneObject& t, float v) { t.SetAngles(WithX(t.Angles(), v)); }
    static void SetEulerAngleY(SceneObject& t, float v) { t.SetAngles(WithY(t.Angles(), v)); }
    static void SetEulerAngleZ(SceneObject& t, float v) { t.SetAngles(WithZ(t.Angles(), v)); }

    // These first bring the angle into the range from 0 to 360, both included.
    static void SetLocalEulerAngleX(SceneObject& t, float v) { t.SetLocalAngles(WithX(t.LocalAngles(), Wrap(v))); }
    // Only the new angle is wrapped, so -90 is written as 270. The other two axes go back just as
    // LocalAngles gave them.
    static void SetLocalEulerAngleY(SceneObject& t, float v) { t.SetLocalAngles(WithY(t.LocalAngles(), Wrap(v))); }
    static void SetLocalEulerAngleZ(SceneObject& t, float v) { t.SetLocalAngles(WithZ(t.LocalAngles(), Wrap(v))); }

    // For anything with a `color`: a sprite, an image or a text.
    template <class Colored>
    static void SetColorAlpha(Colored& graphic, float alpha) {
        // Red, green and blue stay as they are. The alpha is not clamped here, so the caller keeps
        // it in range.
        graphic.color.a = alpha;
    }

private:
    // The vector comes by value and a new one is returned, so nothing changes until the caller
    // hands the result to a setter.
    static Vec3 WithX(Vec3 vector, float x) { return {x, vector.y, vector.z}; }
    static Vec3 WithY(Vec3 vector, float y) { return {vector.x, y, vector.z}; }
    static Vec3 WithZ(Vec3 vector, float z) { return {vector.x, vector.y, z}; }
    static float Wrap(float degrees);
};

// Each sets a property of the component's object and returns the component. Rotations are Euler angles in degrees.
struct ComponentChainExtend {
    // Returning T& rather than a base type keeps the component's own type through a chain. The
    // functions are static, so calls are nested and the innermost runs first. T only needs an
    // Object() that offers the setter used.
    template <class T>
    static T& Position(T& component, Vec3 position) {
        component.Object().SetPosition(position);
        return component;
    }
    template <class T>
    static T& LocalPosition(T& component, Vec3 position) {
        component.Object().SetLocalPosition(position);
        return component;
    }
    template <class T>
    static T& LocalScale(T& component, Vec3 scale) {
        component.Object().SetLocalScale(scale);
        return component;
    }
    // One factor for all three axes: 2 sets the scale to (2, 2, 2).
    template <class T>
    static T& LocalScale(T& component, float scale) {
        component.Object().SetLocalScale(Vec3(scale));
        return component;
    }
    template <class T>
    static T& Rotation(T& component, Vec3 angles) {
        component.Object().SetAngles(angles);
        return component;
    }
    // Unlike TransformExtend's local angle setters, this does not wrap: 370 is passed on as 370.
    template <class T>
    static T& LocalRotation(T& component, Vec3 angles) {
        component.Object().SetLocalAngles(angles);
        return component;
    }
    // Both arguments go straight to SetParent, which decides what a null parent means.
    template <class T>
    static T& DOSetParent(T& component, SceneObject* parent, bool keepWorldPose) {
        component.Object().SetParent(parent, keepWorldPose);
        return component;
    }
    // The order that changes is that of the component's object among its siblings, not that of
    // components on the object.
    template <class T>
    static T& DOSetAsFirstSibling(T& component) {
        component.Object().MoveToFirst();
        return component;
    }
    template <class T>
    static T& DOSetAsLastSibling(T& component) {
        component.Object().MoveToLast();
        return component;
    }
    // The index is not checked against the number of siblings here.
    template <class T>
    static T& DOSetSiblingIndex(T& component, int index) {
        component.Object().SetSiblingIndex(index);
        return component;
    }
    template <class T>
    static T& DOSetPositionAndRotation(T& component, Vec3 position, Vec3 angles) {
        // The inner call runs first, so the position is set before the angles.
        return Rotation(Position(component, position), angles);
    }
};

}  // namespace tarvexo
