// The loaded scene: the objects at the top of the tree, and searches over all of it. Searches see active objects only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/scene/scene_object.h"

namespace tarvexo {

struct Scene {
    static const std::string& Name();
    // Destroys every top object that is not kept across scenes, at the end of the frame, and instantiates the template
    // "Scenes/<name>" if there is one.
    static void Load(std::string name);

    // Active or not, in order.
    static std::vector<SceneObject*> Roots();
    // Parents before children.
    static std::vector<SceneObject*> ActiveObjects();

    // By name or by a path that starts at any depth ("/a/b" starts at the top). The shallowest match wins.
    static SceneObject* Find(std::string_view path);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

    template <class T>
    static T* FindComponent() {
        for (SceneObject* object : ActiveObjects()) {
            if (T* component = object->GetComponent<T>()) return component;
        }
        return nullptr;
    }
};

}  // namespace tarvexo
