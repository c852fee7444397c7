// The base of a plain object that is made on first access and lives until its Dispose. A disposed object stays in
// memory until the end of the frame, so Dispose may go on using it, but its delegates no longer fire.
#pragma once

#include "runtime/engine/lifetime/box.h"
#include "runtime/engine/lifetime/tracked.h"

namespace tarvexo {

template <class T>
class Singleton : public Tracked {
public:
    static T& Instance() {
        if (!HasInstance()) {
            Singleton& made = m_instance.box.template Emplace<T>();
            RunCreationHook(made);
            made.New();
        }
        return *static_cast<T*>(m_instance.box.Get());
    }

    // Whether an instance exists, without making one.
    static bool HasInstance() { return m_instance.box.Get() != nullptr; }

    // The next Instance() makes a new object. An override calls this first.
    virtual void Dispose() {
        if (static_cast<T*>(m_instance.box.Get()) != this) return;
        Expire();
        KeepUntilEndOfFrame(m_instance.box.Release());
    }

protected:
    // Runs once the object can be reached through Instance().
    virtual void New() {}

private:
    // Never destroyed at exit: the order of static destructors is arbitrary, and singletons use one another.
    union Slot {
        constexpr Slot() : box() {}
        ~Slot() {}
        Box box;
    };

    static inline Slot m_instance;
};

}  // namespace tarvexo
