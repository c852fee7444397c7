// Small helpers around scene objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/scene/scene_object.h"

namespace tarvexo {

class Template;

struct EngineUtil {
    static SceneObject& Instantiate(const SceneObject& original) { return original.Clone(); }
    static SceneObject& Instantiate(const Template& original);

    // An object that is absent or already gone is left alone.
    static void Destroy(const Handle<SceneObject>& object, float delay = 0.0f);

    static void SetDontDestroyOnLoad(SceneObject& object) { object.KeepAcrossScenes(); }
    static void SetDontDestroyOnLoad(Component& component) { component.Object().KeepAcrossScenes(); }

    template <class T>
    static T& GetComponentOrAdd(SceneObject& object) {
        return object.GetOrAddComponent<T>();
    }
    template <class T>
    static T& GetComponentOrAdd(Component& component) {
        return component.Object().GetOrAddComponent<T>();
    }

    // Depth first, beginning with the object itself.
    static SceneObject* RecursionFind(SceneObject& object, std::string_view name);
    // Appends the matches, and stops descending once there are as many as there are names.
    static void RecursionFindTransforms(const std::vector<std::string>& names, SceneObject& object,
                                        std::vector<SceneObject*>& found);

    static bool CompareTag(const SceneObject& object, std::string_view tag) { return object.Tag() == tag; }
    // Of every renderer on the object and its active descendants.
    static void SetSortingOrder(SceneObject& object, int order);
};

struct GameObjectExtend {
    static void SetParent(SceneObject& object, SceneObject& parent, bool keepWorldPose = false) {
        object.SetParent(&parent, keepWorldPose);
    }
    // Also of its active descendants.
    static void SetLayer(SceneObject& object, std::string_view layerName);
    static void DestroyAllChild(SceneObject& object) { object.DestroyChildren(); }

    template <class T>
    static T& GetSoleComponent(SceneObject& object) {
        return object.GetOrAddComponent<T>();
    }
};

// Each returns the object, so that calls can be nested.
struct GameObjectChainExtend {
    static SceneObject& Show(SceneObject& object);
    static SceneObject& Hide(SceneObject& object);
    static SceneObject& Name(SceneObject& object, std::string name);
    // These two also reach the active descendants.
    static SceneObject& Layer(SceneObject& object, std::string_view layerName);
    static SceneObject& SortingOrder(SceneObject& object, int order);

    static void DestroySelf(SceneObject& object, float delay = 0.0f) { object.Destroy(delay); }
};

}  // namespace tarvexo
