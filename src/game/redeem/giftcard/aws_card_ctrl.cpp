/*
 * Handles the gift card balance, its rewards and its orders between the game, the preferences and
 * the server. Balance changes and shop orders go out as messages, and the answers return through
 * the listeners: a new balance is copied into the shared coin data, a refused order opens the
 * error screen, and a pushed order is added to the order book or completes one already there.
 * Cashing out the whole balance differs, as its order is booked locally at once. SetResult has to
 * run before the success screen is opened.
 */
#include "game/redeem/giftcard/aws_card_ctrl.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/core/debug/log_util.h"
#include "framework/net/ws_net_dispatcher.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/model_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/money_messages.h"
#include "game/app/protocol/order_messages.h"
#include "game/app/session/common_global.h"
#include "game/app/tables/card_tables.h"
#include "game/app/tables/reward_tables.h"
#include "game/redeem/giftcard/dollars.h"
#include "game/redeem/giftcard/gift_card_offer.h"
#include "game/redeem/giftcard/order_book.h"
#include "game/reward/cashcard/cash_card_offer.h"
#include "game/reward/core/countdown.h"
#include "game/reward/core/spec_coin_change.h"
#include "game/reward/core/zq_global_ctrl.h"
#include "game/reward/core/zq_tools.h"
#include "runtime/io/date_time.h"

namespace tarvexo {
namespace {

// Both ends are included, so GetAwsCanRedeemList looks at the ids 2 to 7.
constexpr int kFirstShopCard = 2;
constexpr int kLastShopCard = 7;
constexpr const char* kDailyCounter = "daily";

// Two orders can be made in one second, so the creation time only stands in for a missing id.
RedeemMainItemData* FindPushed(const RedeemMainItemData& pushed) {
    auto& book = PreferencesMgr::Instance().AwsOrder();
    const auto row = std::ranges::find_if(book, [&](const RedeemMainItemData& stored) {
        return pushed.iid != 0 ? stored.iid == pushed.iid : stored.time == pushed.time;
    });
    // Points into the book itself, so changes through it edit the stored order. It must not be
    // kept once the book is changed.
    return row == book.end() ? nullptr : &*row;
}

// The floats are compared exactly: for a table amount of 5, a pushed 5 matches and 5.01 does not.
bool IsDailyMoneyAmount(float amount) {
    return std::ranges::any_of(DailyMoneyVOModel::Instance().GetList(),
                               [&](const DailyMoneyVO& day) { return day.redeemMoney == amount; });
}

}  // namespace

void AwsCardCtrl::OnInit() {
    instance = this;
    ClearResult();
}

void AwsCardCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::ServerNewDays, {this, &AwsCardCtrl::OnServerNewDays});
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &AwsCardCtrl::OnC2S_get_counter});
    Listen(UICtrlDispatcher::Instance(), UICtrlMsg::AWSRedeemGetId, {this, &AwsCardCtrl::AWSRedeemGetId});
}

void AwsCardCtrl::AddServerListener() {
    Listen(wsNetDispatcher, S2C_get_counter::kName, {this, &AwsCardCtrl::On_S2C_get_counter});
    Listen(wsNetDispatcher, S2C_update_spec_coin::kName, {this, &AwsCardCtrl::On_S2C_update_spec_coin});
    Listen(wsNetDispatcher, S2C_create_order::kName, {this, &AwsCardCtrl::OnS2C_create_order});
    Listen(wsNetDispatcher, S2C_push_gift_card_info::kName, {this, &AwsCardCtrl::OnS2C_push_gift_card_info});
}

const AzCardCountVO* AwsCardCtrl::AWSCurLevelConfData() const {
    return ZqUtils::RowForBalance(AzCardCountVOModel::Instance().GetList(), &AzCardCountVO::level,
                                  CommonGlobal::Instance().AWS());
}

float AwsCardCtrl::AWSNextReward() {
    const AzCardCountVO* row = AWSCurLevelConfData();
    // Without a row for the balance the answer is 0, and nextReward keeps its earlier value.
    if (!row) return 0;
    nextReward = ZqUtils::RoundToCents(ZqUtils::DrawAroundAverage(row->rewardRange, row->rewardAverage));
    return nextReward;
}

// The amount is signed: a reward is positive, and DoAWSRedeem passes a negative one to spend. The
// result is that of the send.
bool AwsCardCtrl::AWSFetchReward(float customReward, const std::string& /*from*/) {
    const BaseVO& row = ZQGpCardConstVOModel::Instance().RequireVO(SpecCoinChange::kFixedAmountRowId);
    return SaveAwsSpecCoin(customReward, row, SpecCoinChange::kFixedAmountColumn);
}

void AwsCardCtrl::ReserveReward(float customReward, ReservedChanges& into) {
    // The guard needs its name: an unnamed temporary would be gone before the call below, which
    // has to happen while it lives.
    const PreferencesMgr::Reserving reserving(into);
    AWSFetchReward(customReward);
}

bool AwsCardCtrl::SaveAwsSpecCoin(float change, const BaseVO& vo, const std::string& fieldName, const std::string& from,
                                  const std::string& detail) {
    return SpecCoinChange::Send(SpecCoinType::kGiftCard, change, vo, fieldName, from, detail);
}

Json AwsCardCtrl::GetConfigPos(const BaseVO& vo, const std::string& fieldName) {
    return PreferencesMgr::GetConfigPos(vo, fieldName);
}

// Sends the request and books nothing; the order enters the book when the server pushes it. A free
// order still states the full amount: a card of 10 goes out with amount 10 and cost 0.
bool AwsCardCtrl::DoAWSRedeem(const RedeemMainItemData& data, const std::string& email, bool isFree) {
    const auto amount = static_cast<float>(data.reward);
    // The server knows a card by its ServerId, not by the id used in the tables here.
    return C2S_create_order({.gift_conf_id = AzCardVOModel::Instance().RequireVO(data.id).ServerId,
                             .type = SpecCoinType::kGiftCard,
                             .currency = "USD",
                             .amount = amount,
                             .redeem_email = email,
                             .cost = isFree ? 0 : amount,
                             .cost_type = SpecCoinType::kGiftCard})
        .Send();
}

bool AwsCardCtrl::DoAWSRedeem(float amount, const std::string& /*email*/) {
    {
        // The spend, the mark and the order reach the disk together.
        const PreferencesMgr::Claim claim;
        // A failed spend leaves before the mark and the order are made, so no order is booked
        // without its spend.
        if (!AWSFetchReward(-amount)) return false;
        PreferencesMgr::Instance().SetAwsFirstRedeem(true);
        OrderBook::AddLocal(OrderBook::NewOrder(OrderBook::kWholeBalanceCard, Dollars::InCents(amount), false));
    }
    // The claim's block has closed by now, so the screen opens after the spend and the order are
    // dealt with.
    SetResult(CashOutResult::WholeBalance, CommonGlobal::Instance().AWS(), NewModelVOStatic::newGiftCardProcessingTime);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::PaypalSuccess_Open);
    return true;
}

// Leaves out ids that the table lacks and cards that already have an order. With all of 2 to 7 in
// the table and orders for 3 and 5, the result is 2, 4, 6 and 7.
std::vector<const AzCardVO*> AwsCardCtrl::GetAwsCanRedeemList() const {
    const auto& book = PreferencesMgr::Instance().AwsOrder();
    std::vector<const AzCardVO*> cards;
    for (int id = kFirstShopCard; id <= kLastShopCard; ++id) {
        const AzCardVO* card = AzCardVOModel::Instance().GetVO(id);
        if (card && std::ranges::find(book, id, &RedeemMainItemData::id) == book.end()) cards.push_back(card);
    }
    return cards;
}

// Gives the first card in table order with this ServerId, or 0 if there is none.
int AwsCardCtrl::GetId(int ServerId) {
    const auto& cards = AzCardVOModel::Instance().GetList();
    const auto card = std::ranges::find(cards, ServerId, &AzCardVO::ServerId);
    return card == cards.end() ? 0 : card->id;
}

// Matters when several cards share a ServerId: it walks the ids from the number of rows down to 1
// and takes the highest match. If cards 2 and 6 share one, this gives 6, while GetId gives
// whichever comes first in the table.
int AwsCardCtrl::GetId_Inverted(int ServerId) {
    const AzCardVOModel& cards = AzCardVOModel::Instance();
    for (int id = static_cast<int>(cards.GetList().size()); id >= 1; --id) {
        if (const AzCardVO* card = cards.GetVO(id); card && card->ServerId == ServerId) return id;
    }
    return 0;
}

void AwsCardCtrl::OnC2S_get_counter() {
    C2S_get_counter({.name = name, .type = kDailyCounter}).Send();
}

void AwsCardCtrl::OnC2S_add_counter(float value) {
    // Rounds to the nearest unit, because a float product may fall just short: 499.99997 becomes
    // 500, where a plain cast would give 499.
    aws_reward = static_cast<int>(std::lround(value * kCounterUnitsPerDollar));
    C2S_add_counter({.name = name, .cnt = aws_reward, .type = kDailyCounter}).Send();
}

void AwsCardCtrl::SetResult(CashOutResult result, float amount, int processingDays) {
    canOpen = result;
    reward = amount;
    time = processingDays;
}

bool AwsCardCtrl::IsGiftCardKind() const {
    return type == SpecCoinType::kGiftCard;
}

void AwsCardCtrl::OnServerNewDays() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    prefs.SetAwsLoginDay(prefs.AwsLoginDay() + 1);
    prefs.SetTodayRedeem(false);
    prefs.SetDayClosePP(false);
    prefs.SetDayCloseAWS(false);
    // The offers are decided last, when the day count has been raised and yesterday's flags are
    // cleared.
    CashCardOffer::Decide();
    GiftCardOffer::Decide();
}

void AwsCardCtrl::On_S2C_get_counter(const S2C_get_counter& message) {
    // An answer for a counter of another name is ignored.
    if (message.HasError() || !message.hasData || message.data.name != name) return;
    aws_cut = message.data.cnt;
    // The amount kept by OnC2S_add_counter starts again from 0 once the server has given its
    // count.
    aws_reward = 0;
}

void AwsCardCtrl::On_S2C_update_spec_coin(const S2C_update_spec_coin& message) {
    if (message.HasError() || !message.hasData || message.data.type != SpecCoinType::kGiftCard) return;
    const ZqGlobalCtrl* global = ZqGlobalCtrl::TryInstance();
    // Without the controller or its coin data the balance is not stored, yet the update message
    // below still goes out.
    if (SPEC_COIN_Basic* coins = global ? global->specCoin() : nullptr) coins->AWS = message.data.spec_coin;
    modelDispatcher->Dispatch(ModelMsg::Database_UpdateAWS);
}

void AwsCardCtrl::OnS2C_create_order(const S2C_create_order& message) {
    // Success needs all three: no error on the message, an empty err and a status of 0. Nothing is
    // done then, because the order itself arrives by push.
    if (!message.HasError() && message.data.err.empty() && message.data.status == 0) return;
    isInverted = false;  // the push that it was meant for will not come
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::AWSOops_Open);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::AWSRedeemAccount_Close);
    for (const std::string& error : {message.data.err, message.err}) {
        if (!error.empty()) LogUtil::Log("OnS2C_create_order redeem err: " + error);
    }
}

void AwsCardCtrl::OnS2C_push_gift_card_info(const S2C_push_gift_card_info& message) {
    if (message.HasError() || !message.hasData) return;
    const GiftOrderData& pushed = message.data;
    // The exchange resets isInverted as it is read, so the reversed lookup applies to one push and
    // the next uses GetId again.
    const int cardId =
        std::exchange(isInverted, false) ? GetId_Inverted(pushed.gift_conf_id) : GetId(pushed.gift_conf_id);
    RedeemMainItemData order = OrderBook::NewOrder(cardId, FloatToDouble(pushed.amount), true);
    order.iid = pushed.id;
    // If the creation time cannot be parsed, the order keeps the time that NewOrder gave it.
    if (const auto created = DateTime::Parse(pushed.create_time)) order.time = static_cast<int>(created->LocalToUnix());
    order.gift_code = pushed.gift_code;
    // Set together with the code; an order pushed without one gets no success time here.
    if (!order.gift_code.empty()) order.SuccessTime = static_cast<int>(Countdown::Now());

    // The search compares iid and time, so both must be filled in before it.
    RedeemMainItemData* stored = FindPushed(order);
    if (!stored) return BookNewOrder(pushed, order);
    // A known order changes when its code arrives for the first time. A repeated push, or one
    // still without a code, ends here, so the same success is not announced twice.
    if (!stored->gift_code.empty() || order.gift_code.empty()) return;
    stored->gift_code = order.gift_code;
    stored->SuccessTime = order.SuccessTime;
    // Stored before it is announced, so the code is in the book when listeners react.
    OrderBook::Save();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OrderSuccess, *stored);
}

void AwsCardCtrl::BookNewOrder(const GiftOrderData& pushed, const RedeemMainItemData& order) {
    OrderBook::Add(order);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::AWSRedeemAccount_Close);
    // The amount alone decides the path: one found in the daily table opens the general success
    // screen and is added to the daily counter, any other opens the gift card screen with the
    // order.
    if (IsDailyMoneyAmount(pushed.amount)) {
        // Passing time back in leaves the processing days as they were.
        SetResult(CashOutResult::DailyGiftCard, pushed.amount, time);
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::PaypalSuccess_Open);
        OnC2S_add_counter(pushed.amount);
    } else {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::AWSRedeemSuccess_Open, order);
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateAwsUI);
    }
}

}  // namespace tarvexo
