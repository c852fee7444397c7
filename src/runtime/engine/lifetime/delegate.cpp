/*
 * Decides whether a delegate can still be called and whether two are the same, without knowing
 * their signature.
 */
#include "runtime/engine/lifetime/delegate.h"

namespace tarvexo {

DelegateBase::DelegateBase() noexcept = default;
DelegateBase::DelegateBase(const DelegateBase&) noexcept = default;
DelegateBase::DelegateBase(DelegateBase&&) noexcept = default;
DelegateBase& DelegateBase::operator=(const DelegateBase&) noexcept = default;
DelegateBase& DelegateBase::operator=(DelegateBase&&) noexcept = default;
DelegateBase::~DelegateBase() = default;

DelegateBase::operator bool() const {
    return callee_.Get() && (!hasOwner_ || owner_);
}

bool DelegateBase::IsSame(const DelegateBase& other) const {
    if (callee_.Get() == other.callee_.Get()) return true;
    // Closures leave the key at zero and so match only by callee above. A delegate whose owner is
    // gone likewise equals only its own copies.
    return operation_ != OperationKey{} && operation_ == other.operation_ && *this && other && owner_ == other.owner_;
}

void DelegateBase::SetOwner(const Tracked* owner) {
    owner_ = owner;
    hasOwner_ = true;
}

}  // namespace tarvexo
