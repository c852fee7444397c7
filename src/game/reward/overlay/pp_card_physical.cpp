/*
 * Switches between two overlay objects, the card panel and the tip window, while a shared water
 * mask lies open. OpenUI opens the mask with the panel; either CloseUI, or CashOut followed by
 * CloseTipUI, takes both away again.
 */
#include "game/reward/overlay/pp_card_physical.h"

#include "framework/core/event/dispatchers.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/reward/overlay/overlay_window.h"
#include "runtime/engine/templates/fields.h"

namespace tarvexo {
namespace {

// Looked up at each use, so no reference outlives a window that was destroyed and created anew.
SceneObject& CardPanel() {
    return OverlayWindow::Root().Require("ppcard_physical");
}

SceneObject& TipWindow() {
    return OverlayWindow::Root().Require("Tip_window");
}

}  // namespace

void PPCardPhysical::Describe(FieldList& fields) {
    fields.Operation("CloseUI", &PPCardPhysical::CloseUI)
        .Operation("CashOut", &PPCardPhysical::CashOut)
        .Operation("CloseTipUI", &PPCardPhysical::CloseTipUI);
}
TARVEXO_COMPONENT(PPCardPhysical);

void PPCardPhysical::OpenUI() {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::WaterMaskUI_Open);
    CardPanel().SetActive(true);
}

void PPCardPhysical::CloseUI() {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::WaterMaskUI_Close);
    CardPanel().SetActive(false);
}

// The mask stays open here because the tip takes the panel's place; CloseTipUI closes it.
void PPCardPhysical::CashOut() {
    CardPanel().SetActive(false);
    TipWindow().SetActive(true);
}

void PPCardPhysical::CloseTipUI() {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::WaterMaskUI_Close);
    TipWindow().SetActive(false);
}

}  // namespace tarvexo
