#include "game/reward/cashout/offer_email.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/debug/log_util.h"
#include "framework/core/event/app_msg.h"
#include "framework/platform/channel/base_channel.h"
#include "framework/platform/channel/channel.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/login/login_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/records/money_records.h"
#include "game/app/tables/card_tables.h"
#include "game/app/tables/reward_tables.h"
#include "game/redeem/giftcard/dollars.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/cashcard/pp_card_ctrl.h"
#include "game/reward/cashout/email_form.h"
#include "game/reward/core/countdown.h"
#include "game/reward/core/modal_dialog.h"
#include "game/reward/core/spec_coin_change.h"
#include "game/reward/pages/zq_ui_tool_ctrl.h"
#include "game/reward/redeem/order_timeline.h"
#include "runtime/io/crypto.h"
#include "ui/ZQ666_PaypalByTimer.h"

namespace tarvexo {
namespace {

constexpr int kGiftCardPage = 1;

// The debit of a whole-balance cash-out is reserved before the cash-out leaves, under an id that the cash-out names, so
// that the server, which takes the balance as it books the cash-out, tells that debit from any other of its amount. It
// is released when the cash-out is accepted and dropped when it is refused; one whose answer was lost is settled at
// the next login, which names the debit that the server took with a cash-out and still awaits (`due_cash_out`).
constexpr const char* kAwaitsCashOut = "cash-out";
constexpr const char* kDebitIdPrefix = "cash-out-";
constexpr std::size_t kDebitIdBytes = 16;

void ShowOutOfStock() {
    ZqUIToolCtrl::Instance().OpenPrefab(ZqPrefabPathConst::PpCardRedeemWaitPrefab);
}

ReservedChanges AwaitingDebit() {
    const ReservedChanges awaiting = PreferencesMgr::Instance().Awaiting(kAwaitsCashOut);
    if (awaiting.IsEmpty()) return {};
    return ReservedChanges(std::vector{awaiting.Ids().front()});
}

// The id of the debit, or nothing when it cannot be taken (a spend needs the link).
std::optional<std::string> ReserveDebit(float amount) {
    if (const ReservedChanges earlier = AwaitingDebit(); !earlier.IsEmpty()) return earlier.Ids().front();
    const BaseVO* row = ZQGpCardConstVOModel::Instance().GetVO(SpecCoinChange::kFixedAmountRowId);
    if (!row) return std::nullopt;
    const std::string id = kDebitIdPrefix + HexEncode(SecureRandomBytes(kDebitIdBytes));
    ReservedChanges reserved;
    const PreferencesMgr::Reserving reserving(reserved, id, kAwaitsCashOut);
    if (!GpCardCtrl::Instance().SavePPSpecCoin(-amount, *row, SpecCoinChange::kFixedAmountColumn)) return std::nullopt;
    return id;
}

// The mark and the debit reach the disk together; the debit leaves under the id that the cash-out named.
void PayForWholeBalance(ReservedChanges& debit, float amount) {
    const PreferencesMgr::Claim claim;
    PreferencesMgr::Instance().SetFirstRedeem(true);
    const PreferencesMgr::Releasing releasing(debit);
    GpCardCtrl::Instance().FetchReward(-amount);
}

}  // namespace

class PaypalinputEmailUI final : public ScreenView<ZQ666_PaypalByTimer::com_paypalinputEmail, PaypalinputEmailUICtrl> {
public:
    PaypalinputEmailUI() : ScreenView(ModalDialog()) {}

private:
    void OnOpenBefore(const Payload& /*args*/) override {
        if (FirstRedeemOffer::IsForGiftCard()) ui->isAuto->SetSelectedIndex(kGiftCardPage);
        ui->btn_close->OnClick({this, &PaypalinputEmailUI::CtrlCloseUI});
        EmailForm::Bind(*ui, {&Ctrl(), &PaypalinputEmailUICtrl::Submit});
    }
};

class EmailDescUI final : public ScreenView<ZQ666_PaypalByTimer::com_emailDesc, EmailDescUICtrl> {
public:
    EmailDescUI() : ScreenView(ModalDialog()) {}

private:
    void OnOpenBefore(const Payload& /*args*/) override {
        const float balance = FirstRedeemOffer::Balance();
        if (FirstRedeemOffer::IsForGiftCard()) {
            ui->isInputEmail->SetSelectedIndex(kGiftCardPage);
            ui->inputFinish->SetText(
                Format("You Have Earned ${0} Amazon,\n\n Please Confirem your Amazon Account:", balance));
        } else {
            ui->inputFinish->SetText(Format("You Have Earned {0} Paypal,\n\n Please Confirem your Paypal Account:",
                                            Dollars::InCents(balance)));
        }
        ui->emailValue->SetText(FirstRedeemOffer::Email());
        ui->btn_close->OnClick({this, &EmailDescUI::CtrlCloseUI});
        ui->btn_email->OnClick({&Ctrl(), &EmailDescUICtrl::ChangeEmail});
        ui->btn_cashOut->OnClick({&Ctrl(), &EmailDescUICtrl::CashOut});
    }
};

PaypalinputEmailUICtrl::PaypalinputEmailUICtrl()
    : ScreenCtrl(UICtrlMsg::PaypalinputEmailUI_Open, UICtrlMsg::PaypalinputEmailUI_Close) {}

void PaypalinputEmailUICtrl::OpenUI(const Payload& args) {
    finishTask = args.GetOr(finishTask);
    ScreenCtrl::OpenUI(args);
}

void PaypalinputEmailUICtrl::Submit(const std::string& email) {
    FirstRedeemOffer::SetEmail(email);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::EmailDescUI_Open, finishTask);
    CloseUI();
}

EmailDescUICtrl::EmailDescUICtrl() : ScreenCtrl(UICtrlMsg::EmailDescUI_Open, UICtrlMsg::EmailDescUI_Close) {}

void EmailDescUICtrl::AddListener() {
    Listen(uiCtrlDispatcher, UICtrlMsg::UpdateUI_PpCardRedeemStatus,
           {this, &EmailDescUICtrl::On_UpdateUI_PpCardRedeemStatus});
    // No answer comes over a new link.
    Listen(AppDispatcher::Instance(), AppMsg::WebSocketServer_Disconnect, {this, [this] { awaitedOrder_.reset(); }});
    for (const MsgId login : {CtrlMsg::Preferences_Inited, CtrlMsg::Login_ReloginSucceed}) {
        Listen(ctrlDispatcher, login, {this, &EmailDescUICtrl::SettleLostCashOut});
    }
}

// The server takes the whole balance as it books the cash-out, and its debit then takes nothing more: so the debit
// that the login names is paid, which also marks the cash-out made; any other was not booked, and is given back. A
// request that was on an older link may still be booked after this login was answered. It then takes the balance with
// its booking, once, and the debit given back is not missed; the next login names a debit that the game no longer
// holds, and a later try of the cash-out replaces the booking, as a repeat does.
void EmailDescUICtrl::SettleLostCashOut() {
    const std::optional<S2C_reg_login_data>& login = LoginModel::Instance().loginData;
    if (awaitedOrder_ || !login) return;
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    const ReservedChanges awaiting = prefs.Awaiting(kAwaitsCashOut);
    for (const std::string& id : awaiting.Ids()) {
        ReservedChanges debit(std::vector{id});
        const Outbox::Change* change = prefs.PendingChanges().Find(id);
        if (!change || id != login->due_cash_out) {
            LogUtil::LogWarningFormat("[EmailDescUICtrl]Gave back the debit {0}: its cash-out was not booked", id);
            prefs.Drop(debit);
            continue;
        }
        LogUtil::LogFormat("[EmailDescUICtrl]The cash-out of the debit {0} was booked; its answer was lost", id);
        PayForWholeBalance(debit, -FromJson<C2S_update_spec_coin_data>(change->data).change);
    }
}

void EmailDescUICtrl::OpenUI(const Payload& args) {
    finishTask = args.GetOr(finishTask);
    ScreenCtrl::OpenUI(args);
}

void EmailDescUICtrl::CloseUI(const Payload& args) {
    ScreenCtrl::CloseUI(args);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::PaypalinputUpdateState);
}

void EmailDescUICtrl::ChangeEmail() {
    CloseUI();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::PaypalinputEmailUI_Open, finishTask);
}

void EmailDescUICtrl::CashOut() {
    if (finishTask == OfferProgress::TargetNotMet)
        return Channel::Current().toast("wait until countdown is over or get enough cash");

    const float balance = FirstRedeemOffer::Balance();
    if (!FirstRedeemOffer::IsForGiftCard()) {
        SendCashOrder({.kind = CashOutResult::WholeBalance,
                       .id = kFirstRedeemOrderId,
                       .amount = balance,
                       .processingDays = NewModelVOStatic::newGiftCardProcessingTime},
                      FirstRedeemOffer::Email());
    } else if (!AwsCardCtrl::Instance().DoAWSRedeem(balance, FirstRedeemOffer::Email())) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::AWSOops_Open);
    }
    CloseUI();
}

bool EmailDescUICtrl::SendCashOrder(const CashOrder& order, const std::string& email) {
    if (awaitedOrder_) return false;
    const RedeemHistoryTime record{.id = order.id,
                                   .time = static_cast<int>(Countdown::Now()),
                                   .type = PpCardType::kCash,
                                   .reward = Dollars::InCents(order.amount)};
    const bool isWholeBalance = order.kind == CashOutResult::WholeBalance;
    const bool hadDebit = !AwaitingDebit().IsEmpty();
    const std::optional<std::string> debitId = isWholeBalance ? ReserveDebit(order.amount) : std::nullopt;
    if ((isWholeBalance && !debitId) || !PPCardCtrl::Instance().DoRedeem(email, record, debitId)) {
        // A debit reserved for an earlier try may still be due for it.
        if (debitId && !hadDebit) {
            ReservedChanges debit = AwaitingDebit();
            PreferencesMgr::Instance().Drop(debit);
        }
        ShowOutOfStock();
        return false;
    }
    awaitedOrder_ = order;
    return true;
}

void EmailDescUICtrl::On_UpdateUI_PpCardRedeemStatus(const Payload& isAccepted) {
    const std::optional<CashOrder> order = std::exchange(awaitedOrder_, std::nullopt);
    if (!order) return;
    const bool isWholeBalance = order->kind == CashOutResult::WholeBalance;
    ReservedChanges debit = isWholeBalance ? AwaitingDebit() : ReservedChanges();
    if (!isAccepted.GetOr(false)) {
        PreferencesMgr::Instance().Drop(debit);
        return ShowOutOfStock();
    }

    CloseUI();
    AwsCardCtrl::Instance().SetResult(order->kind, order->amount, order->processingDays);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::PaypalSuccess_Open);
    if (!isWholeBalance) return;
    PayForWholeBalance(debit, order->amount);
}

}  // namespace tarvexo
