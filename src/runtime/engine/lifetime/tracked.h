// The lifetime rules that everything else relies on: an object is built by `Create`, owned by exactly one parent,
// watched through `Handle`s, and handed to `Retire` when it must go while its own code may still be running.
// Main thread only, though a handle may be copied or dropped anywhere.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

namespace tarvexo {

// A share of one object's "still alive" mark. The templates below keep their work in plain classes like this one,
// because nearly every file instantiates them dozens of times.
class Liveness {
public:
    // Of nothing, and so never alive.
    Liveness() noexcept;
    Liveness(const Liveness& other) noexcept;
    Liveness(Liveness&& other) noexcept;
    Liveness& operator=(const Liveness& other) noexcept;
    Liveness& operator=(Liveness&& other) noexcept;
    ~Liveness();

    bool IsAlive() const noexcept;

private:
    friend class Tracked;

    std::shared_ptr<bool> alive_;
};

// The base of everything that can be watched by a handle or own a delegate.
class Tracked {
public:
    Tracked();
    // A copy is a new object: handles keep watching the original.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    bool IsAlive() const { return liveness_.IsAlive(); }
    // From now on handles are empty and delegates do nothing, although the memory is still there.
    void Expire();

protected:
    // Run by `Create` right after construction, when virtual calls reach the whole object.
    virtual void OnCreated() {}

private:
    friend Liveness LivenessOf(const Tracked* object);
    friend void RunCreationHook(Tracked& object);

    Liveness liveness_;
};

Liveness LivenessOf(const Tracked* object);

class DeadHandleError : public std::logic_error {
public:
    DeadHandleError();
    [[noreturn]] static void Throw();
};

// Watches an object without owning it. Using a handle whose target is gone throws instead of touching freed memory.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), liveness_(LivenessOf(target)) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : target_(other.Get()), liveness_(other.liveness_) {}

    // Null when empty or gone.
    T* Get() const { return liveness_.IsAlive() ? target_ : nullptr; }
    explicit operator bool() const { return liveness_.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!liveness_.IsAlive()) DeadHandleError::Throw();
        return target_;
    }
    void Reset() { *this = Handle(); }

    // Empty when the target is not a U.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Handle<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Handle;

    T* target_ = nullptr;
    Liveness liveness_;
};

inline void RunCreationHook(Tracked& object) {
    object.OnCreated();
}

// Constructs, then initialises: no constructor needs to call a virtual.
template <std::derived_from<Tracked> T, class... Args>
std::unique_ptr<T> Create(Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    RunCreationHook(*object);
    return object;
}

// The same for an object that must stay while anybody still holds it.
template <std::derived_from<Tracked> T, class... Args>
std::shared_ptr<T> CreateShared(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    RunCreationHook(*object);
    return object;
}

// The object is gone for its handles and delegates at once; its memory stays until `FreeRetired`.
void Retire(std::unique_ptr<Tracked> object);
// Holds a share of the object until `FreeRetired`, without expiring it.
void KeepUntilEndOfFrame(std::shared_ptr<const void> object);
// Called by the frame loop at the end of each frame and at shutdown.
void FreeRetired();

}  // namespace tarvexo
