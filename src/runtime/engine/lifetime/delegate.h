// The one callback type. A delegate belongs to an owner and does nothing once that owner is gone, so a timer, tween
// or reply can never call into a closed screen.
//
//     {this, &PauseUI::Resume}       equal to every other delegate of that owner and operation
//     {this, [this, n] { Pay(n); }}  equal only to its own copies
//     &FreeFunction, [] { ... }      no owner: only for code that captures nothing
//     Action::Unowned([x] { ... })   no owner: the closure must hold by value all that it uses
//
// The callee takes either all of the delegate's arguments or none.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "runtime/engine/lifetime/box.h"
#include "runtime/engine/lifetime/tracked.h"

namespace tarvexo {

// Who a delegate belongs to and what makes two of them the same, whatever their signature.
class DelegateBase {
public:
    DelegateBase() noexcept;
    DelegateBase(const DelegateBase& other) noexcept;
    DelegateBase(DelegateBase&& other) noexcept;
    DelegateBase& operator=(const DelegateBase& other) noexcept;
    DelegateBase& operator=(DelegateBase&& other) noexcept;
    ~DelegateBase();

    // Set, and its owner (if it has one) still lives.
    explicit operator bool() const;
    bool IsOwnedBy(const Tracked* owner) const { return owner && owner_ == owner; }
    const Handle<const Tracked>& Owner() const { return owner_; }

    // Closures are the same by identity, operations and free functions by name.
    bool IsSame(const DelegateBase& other) const;

protected:
    // Large enough for a pointer to a member function.
    using OperationKey = std::array<std::byte, 2 * sizeof(void*)>;

    void SetOwner(const Tracked* owner);
    template <class Pointer>
    void SetOperation(Pointer operation) {
        static_assert(sizeof(Pointer) <= sizeof(OperationKey));
        std::memcpy(operation_.data(), &operation, sizeof(Pointer));
    }

    Box callee_;

private:
    Handle<const Tracked> owner_;
    OperationKey operation_{};
    bool hasOwner_ = false;
};

template <class Signature>
class Delegate;

template <class Result, class... Args>
class Delegate<Result(Args...)> : public DelegateBase {
    template <class F, class... Bound>
    static constexpr bool kAccepts = std::is_invocable_v<F&, Bound..., Args...> || std::is_invocable_v<F&, Bound...>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <std::derived_from<Tracked> OwnerType, class Operation>
    requires(std::is_member_function_pointer_v<Operation>&& kAccepts<Operation, OwnerType*>)
        Delegate(OwnerType* owner, Operation operation) {
        SetOwner(owner);
        SetOperation(operation);
        Store(BoundOperation<OwnerType, Operation>{owner, operation});
    }

    template <class Closure>
    requires(!std::is_member_function_pointer_v<Closure> && kAccepts<Closure>)
        Delegate(const Tracked* owner, Closure closure) {
        SetOwner(owner);
        Store(std::move(closure));
    }

    template <std::derived_from<Tracked> OwnerType, class Callee>
    requires(kAccepts<Callee> || (std::is_member_function_pointer_v<Callee> && kAccepts<Callee, OwnerType*>))
        Delegate(const Handle<OwnerType>& owner, Callee callee)
        : Delegate(owner.Get(), std::move(callee)) {}

    template <class Function>
    requires((std::is_pointer_v<Function> || std::is_empty_v<Function>)&&kAccepts<Function>)
        Delegate(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            if (!function) return;
            SetOperation(function);
        }
        Store(function);
    }

    template <class Closure>
    requires kAccepts<Closure>
    static Delegate Unowned(Closure closure) {
        Delegate delegate;
        delegate.Store(std::move(closure));
        return delegate;
    }

    // An empty or orphaned delegate returns a default value.
    Result operator()(Args... args) const {
        if (!*this) return Result();
        // The callee may overwrite or destroy this very delegate.
        const Box callee = callee_;
        return invoke_(callee.Get(), std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const { return IsSame(other); }

private:
    template <class OwnerType, class Operation>
    struct BoundOperation {
        OwnerType* owner;
        Operation operation;

        Result operator()([[maybe_unused]] Args... args) const {
            if constexpr (std::is_invocable_v<Operation, OwnerType*, Args...>) {
                return static_cast<Result>((owner->*operation)(std::forward<Args>(args)...));
            } else {
                return static_cast<Result>((owner->*operation)());
            }
        }
    };

    template <class Callee>
    void Store(Callee callee) {
        callee_.Emplace<Callee>(std::move(callee));
        invoke_ = [](void* stored, [[maybe_unused]] Args... args) -> Result {
            Callee& target = *static_cast<Callee*>(stored);
            if constexpr (std::is_invocable_v<Callee&, Args...>) {
                return static_cast<Result>(target(std::forward<Args>(args)...));
            } else {
                return static_cast<Result>(target());
            }
        };
    }

    Result (*invoke_)(void*, Args...) = nullptr;
};

using Action = Delegate<void()>;

// An ordered list of listeners. A raise calls those that were there when it began, whatever they add or remove.
template <class... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(Listener listener) {
        std::erase_if(listeners_, [](const Listener& each) { return !each; });
        if (listener) listeners_.push_back(std::move(listener));
    }
    // Replaces all listeners with this one.
    void Set(Listener listener) {
        Clear();
        Add(std::move(listener));
    }
    // Removes the last occurrence.
    void Remove(const Listener& listener) {
        const auto found = std::find(listeners_.rbegin(), listeners_.rend(), listener);
        if (found != listeners_.rend()) listeners_.erase(std::next(found).base());
    }
    bool Contains(const Listener& listener) const {
        return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
    }
    void Clear() { listeners_.clear(); }
    // Whether a raise would reach anybody.
    explicit operator bool() const {
        return std::any_of(listeners_.begin(), listeners_.end(), [](const Listener& each) { return bool(each); });
    }

    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(listeners_)) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace tarvexo
