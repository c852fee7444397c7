// Gift-card orders, the first-redeem offer and the five-day panel.
#include "driver/samples.h"
#include "game/activities/five_day/five_day_ladder.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/tables/card_tables.h"
#include "game/redeem/giftcard/aws_card_ctrl.h"
#include "game/redeem/giftcard/order_book.h"
#include "game/reward/cashout/first_redeem.h"

namespace tarvexo {
namespace {

// Starts from an order made by OrderBook, with the reward from the card's table row, and then
// forces the status. Fields that go with a status must be set here too: a pending order gets its
// Pending value, and a successful one its code, flag and time. Other statuses keep what NewOrder
// gave.
RedeemMainItemData Order(int card, int status) {
    RedeemMainItemData order = OrderBook::NewOrder(card, AzCardVOModel::Instance().RequireVO(card).reward, false);
    order.status = status;
    if (status == OrderStatus::kPending) order.Pending = 2;
    if (status == OrderStatus::kSuccess) {
        order.gift_code = "PLAY-7K2M-Q9XD";
        order.isSuccess = true;
        // Success is dated at the moment of ordering, so the two times never contradict each
        // other.
        order.SuccessTime = order.time;
    }
    return order;
}

// The work is inside the returned function because this call happens while static objects are
// being built, when tables and preferences may not be ready. Opening the sample replaces the whole
// saved order list with four orders, each in a different status.
std::function<void()> WithOrders(MsgId message) {
    return [message] {
        PreferencesMgr& prefs = PreferencesMgr::Instance();
        prefs.SetAwsFirstRedeem(true);
        prefs.SetAllVideo(9);
        prefs.SetAwsOrder({Order(2, OrderStatus::kSuccess), Order(3, OrderStatus::kInQueue),
                           Order(4, OrderStatus::kPending), Order(6, OrderStatus::kProcessing)});
        Send(message);
    };
}

// The order goes to the screen as the payload and is not saved, so the player's order list is left
// alone.
std::function<void()> AboutOrder(MsgId message, int status) {
    return [=] { Send(message, Order(2, status)); };
}

// The lambda keeps the pointer, not a copy of the text, so the card must be a string literal or
// something else that lasts the whole run. The card type and email are set before the message, and
// the same helper serves every screen of the offer.
std::function<void()> InOffer(const char* card, MsgId message) {
    return [=] {
        AwsCardCtrl::Instance().type = card;
        FirstRedeemOffer::SetEmail("player@example.com");
        Send(message, OfferProgress::TargetNotMet);
    };
}

// The result is stored in the controller before the success screen opens, and the message carries
// no payload. The gift and cash variants differ by card, result and amount: 21.35 for a whole
// balance, 1 or 2 for the daily ones.
std::function<void()> Submitted(const char* card, CashOutResult result, float amount) {
    return [=] {
        AwsCardCtrl::Instance().type = card;
        AwsCardCtrl::Instance().SetResult(result, amount, 1);
        Send(UICtrlMsg::PaypalSuccess_Open);
    };
}

// The request is taken from the ladder for the given day, and then its isFirst is overridden. So
// CashOutOfDay(1, false) and CashOutOfDay(1, true) differ in that flag alone.
std::function<void()> CashOutOfDay(int day, bool isFirst) {
    return [=] {
        Reward request = FiveDayLadder::Request(day);
        request.isFirst = isFirst;
        Send(UICtrlMsg::AwsinputEmailUI_Open, request);
    };
}

// Sets up a player on day 3 who has redeemed days 1 and 2. The video count is copied from row 3 of
// the ladder, so it equals that day's requirement exactly, even if the table is replaced. The
// sample with "ownFiveDays" opens the same panel without touching the record.
void OpenThirdDay() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    prefs.SetAwsLoginDay(3);
    prefs.SetRedeemSuccessDays({1, 2});
    prefs.SetTodayVideo(FiveDayLadder::Row(3).redeemVideoCount);
    Send(UICtrlMsg::DailyActivityUI_Open);
}

// A variant called "own" shows the player's record as it is.
const Samples kSamples{
    {"RedeemMainUI", WithOrders(UICtrlMsg::AWSRedeemMain_Open)},
    {"RedeemMainUI:own", UICtrlMsg::AWSRedeemMain_Open},
    {"AWSWalletUI", WithOrders(UICtrlMsg::AWSRedeemExchangeRecord_Open)},
    {"AWSEmailUI", AboutOrder(UICtrlMsg::AWSRedeemAccount_Open, OrderStatus::kCanRedeem)},
    {"AWSRedeemSuccessUI", AboutOrder(UICtrlMsg::AWSRedeemSuccess_Open, OrderStatus::kProcessing)},
    {"AWSSuccessTipUI", AboutOrder(UICtrlMsg::AWSSuccess_Open, OrderStatus::kSuccess)},
    {"AWSOopsUI", UICtrlMsg::AWSOops_Open},
    {"AWSFailUI", UICtrlMsg::AWSRedeemFaile_Open, 25.0},

    {"PaypalByTimerUI", UICtrlMsg::PaypalByTimerUI_Open, "PP"},
    {"PaypalByTimerUI:gift", UICtrlMsg::PaypalByTimerUI_Open, "AWS"},
    {"PaypalinputEmailUI", InOffer("PP", UICtrlMsg::PaypalinputEmailUI_Open)},
    {"PaypalinputEmailUI:gift", InOffer("AWS", UICtrlMsg::PaypalinputEmailUI_Open)},
    {"EmailDescUI", InOffer("PP", UICtrlMsg::EmailDescUI_Open)},
    {"EmailDescUI:gift", InOffer("AWS", UICtrlMsg::EmailDescUI_Open)},
    {"RedeemFailUI", InOffer("PP", UICtrlMsg::PaypalRedeemFail_Open)},
    {"RedeemFailUI:gift", InOffer("AWS", UICtrlMsg::PaypalRedeemFail_Open)},
    {"RedeemSuccessUI", Submitted("PP", CashOutResult::WholeBalance, 21.35f)},
    {"RedeemSuccessUI:gift", Submitted("AWS", CashOutResult::WholeBalance, 21.35f)},
    {"RedeemSuccessUI:dailyGift", Submitted("AWS", CashOutResult::DailyGiftCard, 1)},
    {"RedeemSuccessUI:dailyCash", Submitted("PP", CashOutResult::DailyCash, 2)},

    {"PaypalByTimerUI:fiveDays", OpenThirdDay},
    {"PaypalByTimerUI:ownFiveDays", UICtrlMsg::DailyActivityUI_Open},
    {"AwsinputEmailUI", CashOutOfDay(1, false)},
    {"AwsinputEmailUI:cash", CashOutOfDay(2, false)},
    {"AwsinputEmailUI:first", CashOutOfDay(1, true)},
};

}  // namespace
}  // namespace tarvexo
