// A table that makes each value when its key is first seen. A list screen keeps one item controller per cell in it.
#pragma once

#include <functional>
#include <unordered_map>
#include <utility>

namespace tarvexo {

template <class K, class V>
class CompatableValues {
public:
    using Factory = std::function<V(const K&)>;

    explicit CompatableValues(Factory factory) : onNewValueObjFunc(std::move(factory)) {}

    // The factory runs at most once per key. The reference stays valid until Dispose.
    V& Get(const K& key) {
        auto entry = mDict.find(key);
        if (entry == mDict.end()) {
            entry = mDict.emplace(key, onNewValueObjFunc(key)).first;
        }
        return entry->second;
    }

    std::unordered_map<K, V>& GetCompatable() { return mDict; }

    void Dispose() {
        mDict.clear();
        onNewValueObjFunc = nullptr;
    }

private:
    std::unordered_map<K, V> mDict;
    Factory onNewValueObjFunc;
};

}  // namespace tarvexo
