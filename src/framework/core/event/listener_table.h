// Listeners by message id, the part that all dispatchers share. A listener added twice is called twice, removal
// takes its last occurrence, and a chain that is being called is never affected by adding or removing.
#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/event/msg_id.h"
#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/lifetime/payload.h"

namespace tarvexo {

// One chain of listeners per id.
template <class Id, class... Args>
class ListenerChains {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(const Id& id, Listener listener);
    void Remove(const Id& id, const Listener& listener);
    // False when the id has no chain. An exception from a listener ends the chain and reaches the caller.
    bool Call(const Id& id, Args... args) const;

    bool Has(const Id& id) const { return chains_.contains(id); }
    void Erase(const Id& id) { chains_.erase(id); }
    void Clear() { chains_.clear(); }

private:
    using Chain = std::vector<Listener>;

    // Never empty, and replaced rather than changed, so that Call can hold one without copying it.
    std::unordered_map<Id, std::shared_ptr<const Chain>> chains_;
};

// The priority, normal and once chains of each id.
template <class IdType, class... Args>
class ListenerTable {
public:
    using Id = IdType;
    using Listener = Delegate<void(Args...)>;

    void AddPriorityListener(const Id& id, Listener listener) { m_msgPriorityDic.Add(id, std::move(listener)); }
    void AddListener(const Id& id, Listener listener) { m_msgDic.Add(id, std::move(listener)); }
    void AddOnceListener(const Id& id, Listener listener) { m_msgOnceDic.Add(id, std::move(listener)); }

    void RemovePriorityListener(const Id& id, const Listener& listener) { m_msgPriorityDic.Remove(id, listener); }
    void RemoveListener(const Id& id, const Listener& listener) { m_msgDic.Remove(id, listener); }
    void RemoveOnceListener(const Id& id, const Listener& listener) { m_msgOnceDic.Remove(id, listener); }

    bool HasListener(const Id& id) const {
        return m_msgPriorityDic.Has(id) || m_msgDic.Has(id) || m_msgOnceDic.Has(id);
    }

    // Calls the three chains in order, looking each up only when its turn comes. Re-entrant; catches nothing.
    void Deliver(Id id, Args... args) {
        m_msgPriorityDic.Call(id, args...);
        m_msgDic.Call(id, args...);
        if (m_msgOnceDic.Call(id, args...)) {
            m_msgOnceDic.Erase(id);
        }
    }

    void Clear() {
        m_msgPriorityDic.Clear();
        m_msgDic.Clear();
        m_msgOnceDic.Clear();
    }

private:
    ListenerChains<Id, Args...> m_msgPriorityDic;
    ListenerChains<Id, Args...> m_msgDic;
    ListenerChains<Id, Args...> m_msgOnceDic;
};

template <class Id, class... Args>
void ListenerChains<Id, Args...>::Add(const Id& id, Listener listener) {
    auto& stored = chains_[id];
    auto chain = stored ? std::make_shared<Chain>(*stored) : std::make_shared<Chain>();
    std::erase_if(*chain, [](const Listener& each) { return !each; });  // their owners are gone
    chain->push_back(std::move(listener));
    stored = std::move(chain);
}

template <class Id, class... Args>
void ListenerChains<Id, Args...>::Remove(const Id& id, const Listener& listener) {
    const auto entry = chains_.find(id);
    if (entry == chains_.end()) {
        return;
    }
    Chain chain = *entry->second;
    const auto last = std::find(chain.rbegin(), chain.rend(), listener);
    if (last == chain.rend()) {
        return;
    }
    chain.erase(std::next(last).base());
    if (chain.empty()) {
        chains_.erase(entry);
    } else {
        entry->second = std::make_shared<Chain>(std::move(chain));
    }
}

template <class Id, class... Args>
bool ListenerChains<Id, Args...>::Call(const Id& id, Args... args) const {
    const auto entry = chains_.find(id);
    if (entry == chains_.end()) {
        return false;
    }
    const std::shared_ptr<const Chain> taken = entry->second;
    for (const Listener& listener : *taken) {
        listener(args...);
    }
    return true;
}

// Nearly every file uses this one; it is compiled once.
extern template class ListenerChains<MsgId, const Payload&>;

}  // namespace tarvexo
