/*
 * Messages go from Dispatch, on any thread, through a locked queue to DeliverQueued, which hands
 * them one at a time to the listener table. The table has no lock, so Dispatch must not look into
 * it. It asks heardIds_ instead, a copy under the lock of which ids have listeners, and
 * NoteWhetherHeard refreshes that copy after each add, removal and completed delivery.
 */
#include "framework/core/event/main_thread_dispatcher.h"

#include <utility>

namespace tarvexo {

MainThreadQueue::MainThreadQueue() = default;
MainThreadQueue::~MainThreadQueue() = default;

void MainThreadQueue::AddPriorityListener(MsgId id, Listener listener) {
    listeners_.AddPriorityListener(id, std::move(listener));
    NoteWhetherHeard(id);
}

void MainThreadQueue::AddListener(MsgId id, Listener listener) {
    listeners_.AddListener(id, std::move(listener));
    NoteWhetherHeard(id);
}

void MainThreadQueue::AddOnceListener(MsgId id, Listener listener) {
    listeners_.AddOnceListener(id, std::move(listener));
    NoteWhetherHeard(id);
}

void MainThreadQueue::RemovePriorityListener(MsgId id, const Listener& listener) {
    listeners_.RemovePriorityListener(id, listener);
    NoteWhetherHeard(id);
}

void MainThreadQueue::RemoveListener(MsgId id, const Listener& listener) {
    listeners_.RemoveListener(id, listener);
    NoteWhetherHeard(id);
}

void MainThreadQueue::RemoveOnceListener(MsgId id, const Listener& listener) {
    listeners_.RemoveOnceListener(id, listener);
    NoteWhetherHeard(id);
}

void MainThreadQueue::Dispatch(MsgId id, Payload param) {
    const std::lock_guard lock(m_lock);
    if (heardIds_.contains(id)) {
        m_msgQueue.push_back({id, std::move(param)});
    }
}

void MainThreadQueue::Clear() {
    {
        const std::lock_guard lock(m_lock);
        m_msgQueue.clear();
        heardIds_.clear();
    }
    listeners_.Clear();
}

void MainThreadQueue::DeliverQueued() {
    // The queue is looked at afresh on each turn, so a message that a listener sends during
    // delivery goes out in this same call, behind those already waiting.
    while (true) {
        std::unique_lock lock(m_lock);
        if (m_msgQueue.empty()) {
            return;
        }
        // The message leaves the queue before the lock is released and its listeners run. A
        // listener can therefore call Dispatch or Clear without deadlock, and a message whose
        // listener throws is not delivered again.
        const MainThreadMsgClass message = std::move(m_msgQueue.front());
        m_msgQueue.pop_front();
        lock.unlock();
        AutoDispatch(message.currMsgId, message.currParam);
    }
}

void MainThreadQueue::AutoDispatch(MsgId id, const Payload& param) {
    listeners_.Deliver(id, param);
    NoteWhetherHeard(id);  // its once-listeners are gone now
}

void MainThreadQueue::NoteWhetherHeard(MsgId id) {
    const std::lock_guard lock(m_lock);
    if (listeners_.HasListener(id)) {
        heardIds_.insert(id);
    } else {
        heardIds_.erase(id);
    }
}

}  // namespace tarvexo
