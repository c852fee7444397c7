// Pools of plain objects. Elements are handed out as their last user left them, unless a callback resets them.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/core/debug/log_util.h"
#include "runtime/engine/lifetime/payload.h"
#include "runtime/io/ordered_map.h"

namespace tarvexo {

template <class T>
class ObjectPool {
public:
    using Callback = std::function<void(T&)>;

    ObjectPool() = default;
    ObjectPool(Callback actionOnGet, Callback actionOnRelease)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    // The element released last, or a new one.
    std::shared_ptr<T> Get() {
        std::shared_ptr<T> element;
        if (m_Stack.empty()) {
            element = std::make_shared<T>();
            ++countAll_;
        } else {
            element = std::move(m_Stack.back());
            m_Stack.pop_back();
        }
        if (m_ActionOnGet) {
            m_ActionOnGet(*element);
        }
        return element;
    }

    // An element that is already free is not taken a second time.
    void Release(const std::shared_ptr<T>& element) {
        for (const auto& free : m_Stack) {
            if (free == element) {
                LogUtil::LogError("[ObjectPool]error. Trying to destroy object that is already released to pool.");
                return;
            }
        }
        if (m_ActionOnRelease) {
            m_ActionOnRelease(*element);
        }
        m_Stack.push_back(element);
    }

    void Clear() { m_Stack.clear(); }

    void Dispose() {
        Clear();
        m_ActionOnGet = nullptr;
        m_ActionOnRelease = nullptr;
    }

    int countAll() const { return countAll_; }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll() - countInactive(); }

private:
    std::vector<std::shared_ptr<T>> m_Stack;
    Callback m_ActionOnGet;
    Callback m_ActionOnRelease;
    int countAll_ = 0;
};

// One shared pool per kind of collection; each comes back empty.
template <class Collection>
class CollectionPool {
public:
    static std::shared_ptr<Collection> Get() { return Shared().Get(); }
    static void Release(const std::shared_ptr<Collection>& collection) { Shared().Release(collection); }
    static void Clear(Collection& collection) { collection.clear(); }

private:
    static ObjectPool<Collection>& Shared() {
        static ObjectPool<Collection> pool(nullptr, Clear);
        return pool;
    }
};

template <class T>
using ListPool = CollectionPool<std::vector<T>>;
template <class K, class V>
using DictionaryPool = CollectionPool<OrderedMap<K, V>>;
using ArrayListPool = ListPool<Payload>;

}  // namespace tarvexo
