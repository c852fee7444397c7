// The base of a plain object that is made on first access and lives until its Dispose. A disposed object stays in
// memory until the end of the frame, so Dispose may go on using it, but its delegates no longer fire.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "runtime/engine/lifetime/tracked.h"

namespace tarvexo {

template <class T>
class Singleton : public Tracked {
public:
    static T& Instance() {
        if (!m_instance.object) {
            m_instance.object = Create<T>();
            static_cast<Singleton&>(*m_instance.object).New();
        }
        return *m_instance.object;
    }

    // Whether an instance exists, without making one.
    static bool HasInstance() { return m_instance.object != nullptr; }

    // The next Instance() makes a new object. An override calls this first.
    virtual void Dispose() {
        if (m_instance.object.get() == this) {
            Retire(std::move(m_instance.object));
        }
    }

protected:
    // Runs once the object can be reached through Instance().
    virtual void New() {}

private:
    // Never destroyed at exit: the order of static destructors is arbitrary, and singletons use one another.
    union Slot {
        constexpr Slot() : object() {}
        ~Slot() {}
        std::unique_ptr<T> object;
    };

    static inline Slot m_instance;
};

}  // namespace tarvexo
