/*
 * Disposing the manager calls Clear on nine dispatchers, in the order listed, and passes over
 * those that have no instance at that moment.
 */
#include "framework/core/event/dispatcher_mgr.h"

#include "framework/core/event/dispatchers.h"
#include "framework/core/event/main_thread_dispatcher.h"
#include "framework/core/event/red_dot.h"
#include "framework/net/ws_net_dispatcher.h"

namespace tarvexo {
namespace {

// The fold runs from left to right and tests HasInstance before each Instance call, so a restart
// never touches a dispatcher that was not in use.
template <class... Dispatchers>
void ClearThoseThatExist() {
    ((Dispatchers::HasInstance() ? Dispatchers::Instance().Clear() : void()), ...);
}

}  // namespace

void DispatcherMgr::Dispose() {
    BaseMgr::Dispose();
    ClearAllDispatcher();
}

void DispatcherMgr::ClearAllDispatcher() {
    ClearThoseThatExist<AppDispatcher, ChannelDispatcher, CtrlDispatcher, GamePlayDispatcher, MainThreadDispatcher,
                        ModelDispatcher, RedDotDispatcher, UICtrlDispatcher, WSNetDispatcher>();
}

}  // namespace tarvexo
