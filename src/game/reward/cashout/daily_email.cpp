/*
 * Takes the email address for a daily reward and turns the pending request into a gift-card or a
 * cash order. OpenUI stores the request, the view picks its page from it, and Submit sends it by
 * one of two routes. CloseUI wipes the request, so whatever depends on it has to run before that.
 */
#include "game/reward/cashout/daily_email.h"

#include <algorithm>

#include "framework/core/app/module_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "game/activities/five_day/five_day_ladder.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/records/money_records.h"
#include "game/app/tables/card_tables.h"
#include "game/redeem/giftcard/order_book.h"
#include "game/reward/cashout/email_form.h"
#include "game/reward/cashout/offer_email.h"
#include "game/reward/core/modal_dialog.h"
#include "game/reward/core/return_to_game.h"
#include "game/reward/redeem/order_timeline.h"
#include "runtime/io/text_format.h"
#include "ui/ZQ666_PaypalByTimer.h"

namespace tarvexo {
namespace {

constexpr int kFirstDayCard = 1;
constexpr int kFirstFreeCard = 12;

bool IsGiftCard(const Reward& request) {
    return request.type == SpecCoinType::kGiftCard;
}

}  // namespace

class AwsinputEmailUI final : public ScreenView<ZQ666_PaypalByTimer::com_awsinputEmail, AwsinputEmailUICtrl> {
public:
    AwsinputEmailUI() : ScreenView(ModalDialog()) {}

private:
    void OnOpenBefore(const Payload& /*args*/) override {
        const Reward& request = Ctrl().request;
        if (request.isFirst) {
            ui->isAuto->SetSelectedPage(IsGiftCard(request) ? "firstGift" : "firstCash");
            ui->text_value->SetText(FiveDayLadder::RangeText(1));
        } else {
            ui->isAuto->SetSelectedPage(IsGiftCard(request) ? "gift" : "cash");
        }
        ui->btn_close->OnClick({&Ctrl(), &AwsinputEmailUICtrl::Decline});
        EmailForm::Bind(*ui, {&Ctrl(), &AwsinputEmailUICtrl::Submit});
    }
};

AwsinputEmailUICtrl::AwsinputEmailUICtrl()
    : ScreenCtrl(UICtrlMsg::AwsinputEmailUI_Open, UICtrlMsg::AwsinputEmailUI_Close) {}

void AwsinputEmailUICtrl::OpenUI(const Payload& args) {
    // Without a payload the stored request stays, which after a close is the empty default.
    request = args.GetOr(request);
    ScreenCtrl::OpenUI(args);
}

void AwsinputEmailUICtrl::CloseUI(const Payload& args) {
    request = {};
    ScreenCtrl::CloseUI(args);
}

void AwsinputEmailUICtrl::Decline() {
    // Only a first request leads back to the game; for a later one the form just closes.
    if (request.isFirst) {
        PreferencesMgr::Instance().SetIsRedeemEmail(false);
        ReturnToGame();
    }
    CloseUI();
}

void AwsinputEmailUICtrl::Submit(const std::string& email) {
    // A failed send leaves the form's request in place, so the player can submit again.
    if (!(IsGiftCard(request) ? AwsRedeem(email) : CashRedeem(email))) return;
    // RedeemSuccessUICtrl reads this flag when it closes and then opens the gift-card page instead
    // of the daily activity.
    if (request.isFirst) PreferencesMgr::Instance().SetIsRedeemEmail(true);
    CloseUI();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::DailyActivityUI_Close);
}

bool AwsinputEmailUICtrl::AwsRedeem(const std::string& email) {
    const int cardId = request.isFirst ? GetId_Inverted(request.reward) : GetId(request.reward);
    const RedeemMainItemData order = OrderBook::NewOrder(cardId, FloatToDouble(request.reward), true);
    if (!AwsCardCtrl::Instance().DoAWSRedeem(order, email, true)) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::AWSOops_Open);
        return false;
    }
    if (request.isFirst) uiCtrlDispatcher->Dispatch(UICtrlMsg::AWSRedeemGetId);
    return true;
}

bool AwsinputEmailUICtrl::CashRedeem(const std::string& email) const {
    // The id is the base plus the day, so an id of base + 3 reads row 3 of the ladder for its
    // processing time.
    const int day = request.id - kDailyMoneyOrderBase;
    return ModuleMgr::UICtrl<EmailDescUICtrl>().SendCashOrder(
        {.kind = CashOutResult::DailyCash,
         .id = request.id,
         .amount = request.reward,
         .processingDays = FiveDayLadder::Row(day).PpProcessingTime},
        email);
}

int AwsinputEmailUICtrl::GetId(float amount) {
    const auto& cards = AzCardVOModel::Instance().GetList();
    // Takes the first card in table order whose reward equals the amount exactly; without a match
    // the result is card 1.
    const auto card = std::ranges::find(cards, amount, &AzCardVO::reward);
    return card == cards.end() ? kFirstDayCard : card->id;
}

int AwsinputEmailUICtrl::GetId_Inverted(float amount) {
    const auto& cards = AzCardVOModel::Instance().GetList();
    // Searches from the end of the table. If cards 3 and 14 stood there in that order with the
    // same reward, this would return 14 and GetId 3. Without a match the result is card 12.
    const auto card = std::ranges::find(cards.rbegin(), cards.rend(), amount, &AzCardVO::reward);
    return card == cards.rend() ? kFirstFreeCard : card->id;
}

}  // namespace tarvexo
