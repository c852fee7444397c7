// Pools of copies of scene objects. A copy is handed out while it is active and free while it is inactive.
#pragma once

#include <string>
#include <vector>

#include "runtime/engine/scene/scene_object.h"
#include "runtime/io/ordered_map.h"

namespace tarvexo {

// The copies of one template object.
class GObjectPool {
public:
    // Without a `getRoot` copies are handed out under the template's parent; without a `releaseRoot` they stay there.
    explicit GObjectPool(SceneObject& prefab, SceneObject* releaseRoot = nullptr, SceneObject* getRoot = nullptr);

    // The oldest free copy, or a new one.
    SceneObject& Get();
    // An object of another pool is ignored.
    void Release(SceneObject& object);
    void ReleaseAll();
    bool Contains(const SceneObject& object) const;

    // These destroy one copy, the free ones, or all.
    void DelObj(SceneObject& object);
    void ClearNotActive();
    void Clear();
    void Dispose();

private:
    std::vector<Handle<SceneObject>> m_objects;
    Handle<SceneObject> m_prefab;
    Handle<SceneObject> m_prefabRoot;
    Handle<SceneObject> m_releaseRoot;
    Handle<SceneObject> m_getRoot;
};

// One pool for each template, by the template's name.
class GObjectsPool {
public:
    // For the pools that are made afterwards.
    void InitRoot(SceneObject* releaseRoot, SceneObject* getRoot);
    void RegisterNew(SceneObject& prefab);

    SceneObject& Get(SceneObject& prefab);
    // An object that no pool holds is ignored.
    void Release(SceneObject& object);
    void ReleaseAll();

    void ClearPool(const SceneObject& prefab);
    void Clear();
    void Dispose() { Clear(); }

private:
    Handle<SceneObject> m_releaseRoot;
    Handle<SceneObject> m_getRoot;
    OrderedMap<std::string, GObjectPool> m_pools;
};

}  // namespace tarvexo
