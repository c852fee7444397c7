// A singleton dispatcher whose callbacks take their own typed arguments. Unlike the other dispatchers it contains
// failures: a callback that throws, or whose parameters are not exactly those of the call, is logged and skipped.
#pragma once

#include <algorithm>
#include <any>
#include <exception>
#include <iterator>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/core/app/singleton.h"
#include "framework/core/debug/log_util.h"
#include "runtime/engine/lifetime/delegate.h"

namespace tarvexo {

// Each id maps to a chain of std::any values, each holding a Delegate of one exact signature. That
// lets callbacks with different parameters share one table; the type is recovered by any_cast when
// a message is sent or a listener removed.
template <class T>
class BaseGenericDispatcher : public Singleton<T> {
public:
    template <class... Args>
    void AddListener(int id, Delegate<void(Args...)> callback) {
        listeners[id].emplace_back(std::move(callback));
    }

    // Removes the last occurrence.
    template <class... Args>
    void RemoveListener(int id, const Delegate<void(Args...)>& callback) {
        // For an unknown id this makes an empty chain, which the check at the end erases again.
        std::vector<std::any>& chain = listeners[id];
        const auto last = std::find_if(chain.rbegin(), chain.rend(), [&](const std::any& method) {
            const auto* typed = std::any_cast<Delegate<void(Args...)>>(&method);
            return typed != nullptr && *typed == callback;
        });
        // The base of a reverse iterator lies one past its element, so it is advanced first. In
        // the chain A, B, A the last A has base 3, and the advanced iterator has base 2, the index
        // to erase.
        if (last != chain.rend()) {
            chain.erase(std::next(last).base());
        }
        if (chain.empty()) {
            listeners.erase(id);
        }
    }

    // Arguments are deduced by value, and the cast needs an exact match: Dispatch(id, 1) reaches a
    // Delegate<void(int)> but neither a void(long) nor a void(const int&) one.
    template <class... Args>
    void Dispatch(int id, Args... args) {
        // The loop runs over a copy of the chain, so a callback may add or remove listeners; the
        // change counts from the next Dispatch.
        for (const std::any& method : GetMethods(id)) {
            try {
                const auto* typed = std::any_cast<Delegate<void(Args...)>>(&method);
                if (typed == nullptr) {
                    throw std::invalid_argument("the callback's parameters do not match the call");
                }
                (*typed)(args...);
            } catch (const std::exception& error) {
                LogUtil::LogErrorFormat("[BaseGenericDispatcher]Message {0}: {1}", id, error.what());
            }
        }
    }

    void Dispose() override {
        Singleton<T>::Dispose();
        listeners.clear();
    }

private:
    std::vector<std::any> GetMethods(int id) const {
        const auto chain = listeners.find(id);
        return chain == listeners.end() ? std::vector<std::any>() : chain->second;
    }

    std::map<int, std::vector<std::any>> listeners;
};

}  // namespace tarvexo
