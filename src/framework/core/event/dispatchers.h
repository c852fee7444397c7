// The dispatchers through which modules talk, one per space of message ids. Listeners run inside Dispatch, on the
// main thread: first the priority ones, then the normal ones, then the once-listeners.
#pragma once

#include "framework/core/app/singleton.h"
#include "framework/core/event/listener_table.h"
#include "framework/core/event/msg_id.h"
#include "runtime/engine/lifetime/payload.h"

namespace tarvexo {

template <class T, class Msg = MsgId, class Param = Payload>
class BaseDispatcher : public Singleton<T>, public ListenerTable<Msg, const Param&> {
public:
    using OnEvent = typename ListenerTable<Msg, const Param&>::Listener;

    void Dispatch(const Msg& id, const Param& param = {}) { this->Deliver(id, param); }

    void Dispose() override {
        Singleton<T>::Dispose();
        this->Clear();
    }
};

// AppMsg ids.
class AppDispatcher final : public BaseDispatcher<AppDispatcher> {};
// The game's controller messages.
class CtrlDispatcher final : public BaseDispatcher<CtrlDispatcher> {};
// The game's model messages.
class ModelDispatcher final : public BaseDispatcher<ModelDispatcher> {};
// The board's messages.
class GamePlayDispatcher final : public BaseDispatcher<GamePlayDispatcher> {};
// The ids that open and close screens.
class UICtrlDispatcher final : public BaseDispatcher<UICtrlDispatcher> {};

// A dispatcher that belongs to whoever makes it.
template <class Msg>
class Dispatcher final : public Tracked, public ListenerTable<Msg, const Payload&> {
public:
    void Dispatch(const Msg& id, const Payload& param = {}) { this->Deliver(id, param); }
    void Dispose() { this->Clear(); }
};

}  // namespace tarvexo
