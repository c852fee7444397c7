/*
 * Runs a controller's set-up and tear-down hooks in a fixed order.
 */
#include "framework/core/app/base_ctrl.h"

#include "framework/net/ws_net_dispatcher.h"

namespace tarvexo {

BaseCtrl::BaseCtrl() = default;
BaseCtrl::~BaseCtrl() = default;

void BaseCtrl::Init() {
    // Comes first because wsNetDispatcher is null until then, and the listener hooks may use it.
    Assignment();
    AddListener();
    AddServerListener();
    OnInit();
}

void BaseCtrl::Assignment() {
    ctrlDispatcher = &CtrlDispatcher::Instance();
    modelDispatcher = &ModelDispatcher::Instance();
    wsNetDispatcher = &WSNetDispatcher::Instance();
}

void BaseCtrl::Dispose() {
    RemoveListener();
    RemoveServerListener();
    StopListening();
    // Runs last, once the listeners are gone.
    OnDispose();
}

}  // namespace tarvexo
