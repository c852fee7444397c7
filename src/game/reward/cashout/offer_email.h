// The first-redeem offer's two e-mail windows: the entry, which stores the address, and the confirmation, which cashes
// out the whole balance. Both take an OfferProgress as their payload and hand it on to each other.
#pragma once

#include <optional>
#include <string>

#include "framework/ui/screen/screen_ctrl.h"
#include "game/redeem/giftcard/aws_card_ctrl.h"
#include "game/reward/cashout/first_redeem.h"

namespace tarvexo {

class EmailDescUI;
class PaypalinputEmailUI;

class PaypalinputEmailUICtrl final : public ScreenCtrl<PaypalinputEmailUI> {
public:
    PaypalinputEmailUICtrl();
    void OpenUI(const Payload& args = {}) override;

    void Submit(const std::string& email);

private:
    OfferProgress finishTask = OfferProgress::TargetNotMet;
};

class EmailDescUICtrl final : public ScreenCtrl<EmailDescUI> {
public:
    // A cash order outside the card list.
    struct CashOrder {
        CashOutResult kind = CashOutResult::None;
        int id = 0;
        float amount = 0;
        int processingDays = 0;
    };

    EmailDescUICtrl();
    void OpenUI(const Payload& args = {}) override;
    void CloseUI(const Payload& args = {}) override;

    void ChangeEmail();
    void CashOut();
    // Sends it, unless another is under way. Nothing is shown, spent or marked as done before the server has accepted;
    // a refusal or a failed send opens the out-of-stock dialog. True when it left.
    bool SendCashOrder(const CashOrder& order, const std::string& email);

private:
    void AddListener() override;
    void On_UpdateUI_PpCardRedeemStatus(const Payload& isAccepted);
    // At each login, a whole-balance debit still reserved from a cash-out whose answer was lost is paid when the login
    // names it as due, and given back when it does not.
    void SettleLostCashOut();

    OfferProgress finishTask = OfferProgress::TargetNotMet;
    std::optional<CashOrder> awaitedOrder_;
};

}  // namespace tarvexo
