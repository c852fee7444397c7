// A pool of clones of one scene object, each wrapped in an element that knows whether it is handed out. The pool owns
// the elements; a reference to one is good until it is deleted by Clear, ClearNotActive or Dispose.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "framework/core/util/engine_util.h"

namespace tarvexo {

class IReusable {
public:
    virtual ~IReusable() = default;

    virtual void Init() = 0;
    virtual void Destroy() = 0;
    virtual void Get() = 0;
    virtual void Release() = 0;
};

class ReusbleUObject : public IReusable {
public:
    void Init() final { OnInit(); }
    void Destroy() final { OnDestroy(); }
    void Get() final {
        active_ = true;
        OnGet();
    }
    void Release() final {
        active_ = false;
        OnRelease();
    }

    bool IsActive() const { return active_; }

    Handle<SceneObject> gameObject;

protected:
    virtual void OnInit() {}
    virtual void OnDestroy() {}
    virtual void OnGet() {}
    virtual void OnRelease() {}

private:
    bool active_ = false;
};

template <std::derived_from<ReusbleUObject> T>
class UObjectPool {
public:
    // Without a get root, elements are handed out under the original's parent.
    UObjectPool(SceneObject& prefab, SceneObject* releaseRoot, SceneObject* getRoot)
        : m_prefab(prefab), m_prefabRoot(prefab.Parent()), m_releaseRoot(releaseRoot), m_getRoot(getRoot) {}
    UObjectPool(Component& prefab, SceneObject* releaseRoot, SceneObject* getRoot)
        : UObjectPool(prefab.Object(), releaseRoot, getRoot) {}

    // The first free element, or a new one.
    T& Get() {
        const auto free = std::ranges::find_if(m_objects, [](const auto& element) { return !element->IsActive(); });
        T& element = free == m_objects.end() ? Add() : **free;
        Place(element, m_getRoot ? m_getRoot : m_prefabRoot, true);
        element.Get();
        return element;
    }

    // An element of another pool is ignored.
    void Release(T& element) {
        if (!Contains(element)) return;
        Place(element, m_releaseRoot, false);
        element.Release();
    }

    bool Contains(const T& element) const {
        return std::ranges::any_of(m_objects, [&](const auto& own) { return own.get() == &element; });
    }

    void ReleaseAll() {
        for (std::size_t index = 0; index < m_objects.size(); ++index) {
            if (m_objects[index]->IsActive()) Release(*m_objects[index]);
        }
    }

    void ClearNotActive() {
        for (auto index = std::ssize(m_objects) - 1; index >= 0; --index) {
            if (m_objects[index]->IsActive()) continue;
            DelObj(*m_objects[index]);
            m_objects.erase(m_objects.begin() + index);
        }
    }

    void Clear() {
        for (const auto& element : std::exchange(m_objects, {})) DelObj(*element);
    }

    void Dispose() {
        Clear();
        m_prefab.Reset();
    }

private:
    T& Add() {
        auto element = std::make_unique<T>();
        element->gameObject = EngineUtil::Instantiate(*m_prefab);
        element->Init();
        return *m_objects.emplace_back(std::move(element));
    }

    static void Place(T& element, const Handle<SceneObject>& root, bool active) {
        if (root) element.gameObject->SetParent(root.Get(), false);
        element.gameObject->SetActive(active);
    }

    static void DelObj(T& element) {
        EngineUtil::Destroy(element.gameObject);
        element.Destroy();
    }

    std::vector<std::unique_ptr<T>> m_objects;
    Handle<SceneObject> m_prefab;
    Handle<SceneObject> m_prefabRoot;
    Handle<SceneObject> m_releaseRoot;
    Handle<SceneObject> m_getRoot;
};

}  // namespace tarvexo
