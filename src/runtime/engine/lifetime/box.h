// Shared ownership of one object of any type. It does what std::make_shared does, at a small share of the compile
// time for each type; every closure in a delegate and every singleton is such a type.
#pragma once

#include <cstddef>
#include <memory>

namespace tarvexo {

class Box {
public:
    // Lets go of the object held so far, once the new one is made.
    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        Box made = Allocate(sizeof(T));
        T* object = std::construct_at(static_cast<T*>(made.object_), static_cast<Args&&>(args)...);
        Adopt(made, &Destroy<T>);
        return *object;
    }

    // Null when empty.
    void* Get() const { return storage_ ? object_ : nullptr; }
    // Hands this share over and becomes empty.
    std::shared_ptr<const void> Release();

private:
    struct Storage;

    template <class T>
    static void Destroy(void* object) {
        static_cast<T*>(object)->~T();
    }
    static Box Allocate(std::size_t size);
    void Adopt(Box& made, void (*destroy)(void*));

    std::shared_ptr<void> storage_;
    void* object_ = nullptr;
};

}  // namespace tarvexo
