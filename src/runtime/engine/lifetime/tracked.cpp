/*
 * Gives each Tracked object a heap bool that Liveness copies share, so a watcher can still ask
 * after the object's memory is gone. Expire clears that bool, early through Retire or at the
 * latest in the destructor. Retired objects and kept shares wait in one unlocked list until
 * FreeRetired drops them.
 */
#include "runtime/engine/lifetime/tracked.h"

#include <vector>

namespace tarvexo {
namespace {

// Constant-initialised, so that it outlives the statics whose destructors still retire something.
constinit std::vector<std::shared_ptr<const void>> retired;

}  // namespace

Liveness::Liveness() noexcept = default;
Liveness::Liveness(const Liveness&) noexcept = default;
Liveness::Liveness(Liveness&&) noexcept = default;
Liveness& Liveness::operator=(const Liveness&) noexcept = default;
Liveness& Liveness::operator=(Liveness&&) noexcept = default;
Liveness::~Liveness() = default;

bool Liveness::IsAlive() const noexcept {
    // A default Liveness has no bool at all, hence the null test first.
    return alive_ && *alive_;
}

Tracked::Tracked() {
    liveness_.alive_ = std::make_shared<bool>(true);
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    *liveness_.alive_ = false;
}

Liveness LivenessOf(const Tracked* object) {
    return object ? object->liveness_ : Liveness();
}

DeadHandleError::DeadHandleError() : std::logic_error("use of an empty handle or of one whose target is gone") {}

void DeadHandleError::Throw() {
    throw DeadHandleError();
}

void Retire(std::unique_ptr<Tracked> object) {
    if (!object) return;
    object->Expire();
    retired.push_back(std::move(object));
}

void KeepUntilEndOfFrame(std::shared_ptr<const void> object) {
    if (object) retired.push_back(std::move(object));
}

void FreeRetired() {
    // A destructor may retire more.
    while (!retired.empty()) {
        // Emptying the list before destroying anything lets a destructor append to it; what it
        // adds forms the next batch.
        auto batch = std::exchange(retired, {});
        for (auto& object : batch) object.reset();
    }
}

}  // namespace tarvexo
