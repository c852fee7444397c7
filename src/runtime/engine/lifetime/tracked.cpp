#include "runtime/engine/lifetime/tracked.h"

#include <vector>

namespace tarvexo {
namespace {

// Constant-initialised, so that it outlives the statics whose destructors still retire something.
constinit std::vector<std::shared_ptr<const void>> retired;

}  // namespace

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
        auto batch = std::exchange(retired, {});
        for (auto& object : batch) object.reset();
    }
}

}  // namespace tarvexo
