/*
 * Keeps an object of any type as raw bytes plus a function that destroys it, shared by all copies
 * of the Box.
 */
#include "runtime/engine/lifetime/box.h"

#include <utility>

namespace tarvexo {

struct Box::Storage {
    ~Storage() {
        if (destroy) destroy(bytes.get());
    }

    std::unique_ptr<std::byte[]> bytes;
    // Null until the object's constructor has returned.
    void (*destroy)(void*) = nullptr;
};

Box Box::Allocate(std::size_t size) {
    auto storage = std::make_shared<Storage>();
    storage->bytes = std::make_unique_for_overwrite<std::byte[]>(size);
    Box box;
    box.object_ = storage->bytes.get();
    box.storage_ = std::move(storage);
    return box;
}

void Box::Adopt(Box& made, void (*destroy)(void*)) {
    static_cast<Storage*>(made.storage_.get())->destroy = destroy;
    // The old object leaves in made and, if no other share remains, is destroyed only after the
    // new one is in place.
    std::swap(*this, made);
}

std::shared_ptr<const void> Box::Release() {
    return std::move(storage_);
}

}  // namespace tarvexo
