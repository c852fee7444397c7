// Positions of widgets on the UI root ("UI position") and in the game's world, and scene objects shown among widgets.
#pragma once

#include "framework/ui/ui_layer.h"
#include "runtime/engine/lifetime/tracked.h"
#include "runtime/engine/math.h"

namespace tarvexo {

class Graph;
class ObjectWrapper;
class SceneObject;
class Widget;

struct PlixExtension {
    // A local position is one in the widget's parent, like its own Position().
    static Vec2 GetUIPos(const Widget& widget);
    static Vec2 ToUIPos(const Widget& widget, Vec2 localPos);
    static Vec2 FromUIPos(const Widget& widget, Vec2 uiPos);
    static void SetUIPos(Widget& widget, Vec2 uiPos);

    static Vec3 GetWorldPos(const Widget& widget);
    static Vec3 ToWorldPos(const Widget& widget, Vec2 localPos);
    static Vec2 FromWorldPos(const Widget& widget, Vec3 worldPos);
    static void SetWorldPos(Widget& widget, Vec3 worldPos);

    static Vec2 GetUIPos(const SceneObject& object);
    static void SetUIPos(SceneObject& object, Vec2 uiPos);

    // The pivot when it is the anchor, else (0, 0).
    static Vec2 GetAnchor(const Widget& widget);
    static Rect GetRect(const Widget& widget);
    // Moves the widget inside `bounds`; one that is too large keeps to the right and bottom edges.
    static void ClampPos(Widget& widget, const Widget& bounds);

    // Shows the object in the graph, its scale multiplied by 100 to turn world units into pixels.
    static Handle<ObjectWrapper> WrapSelf(SceneObject& object, Graph& graph);
    // A new graph on that layer that shows the object where it stood in the world.
    static Handle<Graph> CreateHolder(SceneObject& object, UILayerType layer);
    // Disposes the graph and gives back its object, if it had one.
    static Handle<SceneObject> Unwrap(Graph& holder);
};

struct PlixHelper {
    static bool IsPointerOnUI();
};

}  // namespace tarvexo
