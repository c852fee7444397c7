#include "framework/platform/bridge/host_bridge.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace tarvexo {
namespace {

std::atomic<HostApplication*> attachedHost = nullptr;

struct ReceiverSlot {
    // Held while a callback runs, so that the receiver cannot go away under another thread.
    // Recursive because a callback logs, and a log line can reach the host again.
    std::recursive_mutex mutex;
    const void* owner = nullptr;
    HostBridge::Receiver receiver;
};

ReceiverSlot& Slot() {
    static ReceiverSlot slot;
    return slot;
}

}  // namespace

void HostBridge::Attach(HostApplication* host) {
    attachedHost = host;
}

bool HostBridge::IsAttached() {
    return attachedHost != nullptr;
}

HostApplication& HostBridge::Host() {
    HostApplication* host = attachedHost;
    if (host == nullptr) throw std::logic_error("No host application is attached");
    return *host;
}

void HostBridge::SendCallback(std::string_view callback, const std::string& text) {
    const std::scoped_lock lock(Slot().mutex);
    if (Slot().receiver) Slot().receiver(callback, text);
}

void HostBridge::SetReceiver(const void* owner, Receiver receiver) {
    const std::scoped_lock lock(Slot().mutex);
    Slot().owner = owner;
    Slot().receiver = std::move(receiver);
}

void HostBridge::RemoveReceiver(const void* owner) {
    const std::scoped_lock lock(Slot().mutex);
    if (Slot().owner != owner) return;
    Slot().owner = nullptr;
    Slot().receiver = nullptr;
}

}  // namespace tarvexo
