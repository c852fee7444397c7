// Dispatchers that take messages from any thread and deliver them all, in order, in their next update on the main
// thread. Only Dispatch may be called from another thread, and only on an instance that the main thread has made.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <unordered_set>

#include "framework/core/app/singleton_mono.h"
#include "framework/core/event/listener_table.h"
#include "framework/core/event/msg_id.h"
#include "runtime/engine/lifetime/payload.h"

namespace tarvexo {

class MainThreadQueue {
public:
    using Id = MsgId;
    using Listener = Delegate<void(const Payload&)>;

    MainThreadQueue();
    ~MainThreadQueue();

    void AddPriorityListener(MsgId id, Listener listener);
    void AddListener(MsgId id, Listener listener);
    void AddOnceListener(MsgId id, Listener listener);
    void RemovePriorityListener(MsgId id, const Listener& listener);
    void RemoveListener(MsgId id, const Listener& listener);
    void RemoveOnceListener(MsgId id, const Listener& listener);

    // A message whose id has no listener at this moment is dropped.
    void Dispatch(MsgId id, Payload param = {});
    // Drops every queued message and every listener.
    void Clear();

protected:
    // When a listener throws, the messages behind it stay queued.
    void DeliverQueued();

private:
    struct MainThreadMsgClass {
        MsgId currMsgId;
        Payload currParam;
    };

    void AutoDispatch(MsgId id, const Payload& param);
    void NoteWhetherHeard(MsgId id);

    ListenerTable<MsgId, const Payload&> listeners_;  // main thread only

    std::mutex m_lock;  // guards the two below; never held while a listener runs
    std::unordered_set<MsgId> heardIds_;
    std::deque<MainThreadMsgClass> m_msgQueue;
};

template <class T>
class BaseMainThreadDispatcher : public SingletonMono<T>, public MainThreadQueue {
protected:
    std::string ParentRootName() const override { return AppObjConst::DispatcherGoName; }
    void OnFrame() override { DeliverQueued(); }
};

// MainThreadMsg ids.
class MainThreadDispatcher final : public BaseMainThreadDispatcher<MainThreadDispatcher> {};
// The host's callbacks, by ChannelRawMsg id.
class ChannelDispatcher final : public BaseMainThreadDispatcher<ChannelDispatcher> {};

}  // namespace tarvexo
