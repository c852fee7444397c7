/*
 * Hands out copies of template objects, reusing inactive ones before cloning new ones. There is no
 * separate free list: the active flag alone says whether a copy is in use, so switching a copy off
 * elsewhere frees it too. GObjectsPool keeps one GObjectPool for each template name and passes
 * requests on to it.
 */
#include "framework/platform/graphics/g_object_pool.h"

#include <algorithm>

namespace tarvexo {

GObjectPool::GObjectPool(SceneObject& prefab, SceneObject* releaseRoot, SceneObject* getRoot)
    : m_prefab(prefab), m_prefabRoot(prefab.Parent()), m_releaseRoot(releaseRoot), m_getRoot(getRoot) {}

SceneObject& GObjectPool::Get() {
    // Somebody may have destroyed a copy, or its parent.
    std::erase_if(m_objects, [](const Handle<SceneObject>& object) { return !object || object->IsDoomed(); });
    // Needs the purge above, because the test dereferences each handle without checking it.
    const auto free = std::ranges::find_if(m_objects, [](const auto& object) { return !object->IsActive(); });
    SceneObject& object = free != m_objects.end() ? **free : *m_objects.emplace_back(m_prefab->Clone());
    // The parent is set before activation, so the copy becomes active already in its place. A copy
    // released under the release root is moved back here.
    if (const auto& root = m_getRoot ? m_getRoot : m_prefabRoot) object.SetParent(root.Get(), false);
    object.SetActive(true);
    return object;
}

void GObjectPool::Release(SceneObject& object) {
    if (!Contains(object)) return;
    if (m_releaseRoot) object.SetParent(m_releaseRoot.Get(), false);
    object.SetActive(false);
}

void GObjectPool::ReleaseAll() {
    // Walks a snapshot, so that a change to m_objects during deactivation cannot invalidate the
    // loop.
    for (const Handle<SceneObject>& object : std::vector(m_objects)) {
        if (object && object->IsActive()) Release(*object);
    }
}

bool GObjectPool::Contains(const SceneObject& object) const {
    return std::ranges::any_of(m_objects, [&object](const auto& each) { return each.Get() == &object; });
}

void GObjectPool::DelObj(SceneObject& object) {
    std::erase_if(m_objects, [&object](const auto& each) { return each.Get() == &object; });
    object.Destroy();
}

void GObjectPool::ClearNotActive() {
    // DelObj erases from m_objects, so the loop must run over a copy of the list.
    for (const Handle<SceneObject>& object : std::vector(m_objects)) {
        if (object && !object->IsActive()) DelObj(*object);
    }
}

void GObjectPool::Clear() {
    for (const Handle<SceneObject>& object : m_objects) {
        if (object) object->Destroy();
    }
    m_objects.clear();
}

// Unlike Clear, this also lets go of the template, so Get must not be called afterwards.
void GObjectPool::Dispose() {
    Clear();
    m_prefab.Reset();
}

void GObjectsPool::InitRoot(SceneObject* releaseRoot, SceneObject* getRoot) {
    m_releaseRoot = releaseRoot;
    m_getRoot = getRoot;
}

void GObjectsPool::RegisterNew(SceneObject& prefab) {
    // The name is the identity: a second template with a name already registered is served copies
    // of the first.
    if (m_pools.contains(prefab.Name())) return;
    m_pools.Append(prefab.Name(), GObjectPool(prefab, m_releaseRoot.Get(), m_getRoot.Get()));
}

SceneObject& GObjectsPool::Get(SceneObject& prefab) {
    RegisterNew(prefab);
    return m_pools.at(prefab.Name()).Get();
}

void GObjectsPool::Release(SceneObject& object) {
    for (auto& [name, pool] : m_pools) {
        if (pool.Contains(object)) return pool.Release(object);
    }
}

void GObjectsPool::ReleaseAll() {
    for (auto& [name, pool] : m_pools) pool.ReleaseAll();
}

void GObjectsPool::ClearPool(const SceneObject& prefab) {
    // Erasing the pool only drops its handles, so the copies have to be destroyed first.
    if (GObjectPool* pool = m_pools.Find(prefab.Name())) pool->Clear();
    m_pools.erase(prefab.Name());
}

void GObjectsPool::Clear() {
    for (auto& [name, pool] : m_pools) pool.Clear();
    m_pools.clear();
}

}  // namespace tarvexo
