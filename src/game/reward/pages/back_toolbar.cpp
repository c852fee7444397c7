/*
 * Keeps the diamond count current and handles the way back from a page. The count follows the
 * player's data through a message, while the toolbar passes on the values its page hands it and
 * leaves the closing to the page's backAction.
 */
#include "game/reward/pages/back_toolbar.h"

#include "game/app/messages/ctrl_msg.h"
#include "game/reward/cashcard/cash_card_buttons.h"
#include "game/reward/cashcard/pp_card_ctrl.h"
#include "game/reward/core/return_to_game.h"
#include "game/reward/core/zq_global_ctrl.h"
#include "runtime/engine/templates/fields.h"

namespace tarvexo {

void CoinSlotButton::Describe(FieldList& fields) {
    fields.Add("coinsText", &CoinSlotButton::coinsText);
}

void CoinSlotButton::OnStart() {
    Listen(CtrlDispatcher::Instance(), CtrlMsg::Info_Updated, {this, &CoinSlotButton::Refresh});
    Refresh();
}

// Until the player's basic data is there, the label keeps the text it has.
void CoinSlotButton::Refresh() {
    const ZqGlobalCtrl* global = ZqGlobalCtrl::TryInstance();
    if (global && global->basic()) SetCoins(global->credit());
}

void CoinSlotButton::SetCoins(int coins) {
    ShowText(coinsText, std::to_string(coins));
}

void BackToolbar::Describe(FieldList& fields) {
    fields.Add("backBtn", &BackToolbar::backBtn)
        .Add("titleText", &BackToolbar::titleText)
        .Add("coinSlotButton", &BackToolbar::coinSlotButton)
        .Add("giftCardButton", &BackToolbar::giftCardButton);
}

void BackToolbar::OnStart() {
    OnClick(backBtn, {this, &BackToolbar::OnBackBtnClick});
}

void BackToolbar::OnBackBtnClick() {
    if (PPCardCtrl* cards = PPCardCtrl::TryInstance()) cards->SetStageEventSystem(true);
    ReturnToGame(GameType::Common);
    // Must stay last: BasePrefab sets this action to Finish, which destroys the page that holds
    // this toolbar.
    backAction();
}

void BackToolbar::SetTitle(std::string_view tilte) {
    ShowKey(titleText, tilte);
}

// The slot is optional in the template. A value set here lasts until the next Info_Updated.
void BackToolbar::SetCoins(int coins) {
    if (coinSlotButton) coinSlotButton->SetCoins(coins);
}

void BackToolbar::SetPpCardValues(float values) {
    if (giftCardButton) giftCardButton->SetPpCardValues(values);
}

TARVEXO_COMPONENT(CoinSlotButton);
TARVEXO_COMPONENT(BackToolbar);

}  // namespace tarvexo
