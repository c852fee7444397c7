#include "game/reward/redeem/order_item.h"

#include <algorithm>

#include "framework/core/timer/date_time_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/reward/core/waiting_line.h"
#include "game/reward/redeem/pp_card_page.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

constexpr float kTickSeconds = 1;
constexpr Vec2 kQueueTextPosition{-12, -32};
constexpr float kQueueTextScale = 1.5f;

// Joins the line if the order has not yet, and keeps what is drawn.
int PeopleAheadOf(RedeemHistoryTime& order) {
    const DateTimeMgr& clock = DateTimeMgr::Instance();
    if (order.SendindTime == 0) order.SendindTime = static_cast<int>(clock.GetServerCurrTimestamp());
    const int drawnBefore = order.SendOrderIndex;
    const int ahead =
        WaitingLine::PeopleAhead(OrderLineVOModel::Instance().GetList(), DateTimeMgr::GetDateTime(order.SendindTime),
                                 clock.GetServerCurrDateTime(), order.SendOrderIndex, order.SendOrderCount);
    if (order.SendOrderIndex != drawnBefore) PreferencesMgr::Instance().SaveNewRedeemHistoryTime();
    return ahead;
}

}  // namespace

RedeemHistoryTime* FindStoredOrder(int id) {
    std::vector<RedeemHistoryTime>& orders = PreferencesMgr::Instance().NewRedeemHistoryTime();
    const auto order = std::ranges::find(orders, id, &RedeemHistoryTime::id);
    return order == orders.end() ? nullptr : &*order;
}

void PpCardHaveRedeemItemPrefab::Describe(FieldList& fields) {
    using Self = PpCardHaveRedeemItemPrefab;
    fields.Add("status", &Self::status)
        .Add("rewardNumber", &Self::rewardNumber)
        .Add("time", &Self::time)
        .Add("text", &Self::text)
        .Add("text_bp", &Self::text_bp)
        .Add("videoTip", &Self::videoTip)
        .Add("pendingText", &Self::pendingText)
        .Add("pendingTime", &Self::pendingTime)
        .Add("simulatedText", &Self::simulatedText)
        .Add("bp", &Self::bp);
}

void PpCardHaveRedeemItemPrefab::OnStart() {
    ListenToScreens(UICtrlMsg::UpdateUI_PpCardRedeemHistory,
                    {this, &PpCardHaveRedeemItemPrefab::On_UpdateUI_PpCardRedeemHistory});
}

void PpCardHaveRedeemItemPrefab::SetData(const RedeemHistoryTime& order) {
    ShowText(rewardNumber, ToText(order.reward));
    SetTerms(order.id, CashOrderTermsOf(order.id));
    if (!heartBeatTimer) StartTicking(order.id, order.time);
}

void PpCardHaveRedeemItemPrefab::SetData(const PpCardVO& card) {
    isCard_ = true;
    SetTerms(card.id, CashOrderTermsOf(card));
    const RedeemHistoryTime* order = FindStoredOrder(card.id);
    if (heartBeatTimer || !order) return;
    ShowText(rewardNumber, FormatNumber(order->reward, "0"));
    StartTicking(order->id, order->time);
}

void PpCardHaveRedeemItemPrefab::SetTerms(int orderId, const std::optional<CashOrderTerms>& terms) {
    orderId_ = orderId;
    terms_ = terms;
    if (!terms) return;
    ShowText(videoTip,
             Format("You Must Watch <color=red><size=45>{0}</size></color> videos to activate order", terms->videos));
    ShowProgress(CurrentCashOrderProgress().videos, terms->videos);
}

void PpCardHaveRedeemItemPrefab::ShowProgress(double reached, int goal) {
    ShowText(text_bp, Format("{0}/{1}", reached, goal));
    if (bp) bp->fillAmount = reached >= goal ? 1 : static_cast<float>(reached / goal);
}

void PpCardHaveRedeemItemPrefab::StartTicking(int orderId, int orderTime) {
    UpdateTime(orderId, orderTime);
    TimerUtil::GlobalTimer().RemoveTimer(heartBeatTimer);
    heartBeatTimer = TimerUtil::GlobalTimer().AddLoopTimer(
        kTickSeconds, {this, [this, orderId, orderTime] { UpdateTime(orderId, orderTime); }});
}

void PpCardHaveRedeemItemPrefab::On_UpdateUI_PpCardRedeemHistory(const Payload& history) {
    const auto* records = HistoryIn(history);
    if (!records || heartBeatTimer) return;
    for (const SpecCoinRecordData& record : *records) StartTicking(record.item_id, record.time);
}

void PpCardHaveRedeemItemPrefab::UpdateTime(int orderId, int orderTime) {
    if (!terms_ || orderId != orderId_) return;
    const CashOrderState state = CurrentCashOrderState(*terms_, orderTime);
    if (state.phase == CashOrderPhase::Processing) {
        SetShown(pendingText, false);
        SetShown(pendingTime, false);
        if (!isCard_) ShowText(text, "Order Active Time:");
        ShowText(time, OrderCountdownText(state.secondsLeft));
        return;
    }
    SetShown(time, false);
    SetShown(text, false);
    if (state.phase == CashOrderPhase::AwaitingVideos) return;
    ShowText(status, "Pending");
    OrderPending(state);
}

void PpCardHaveRedeemItemPrefab::OrderPending(const CashOrderState& state) {
    ShowText(videoTip, Format("Best Score Reaches <color=red><size=40>{0}</size></color> To Go Ahead.", terms_->score));
    ShowProgress(CurrentCashOrderProgress().bestScore, terms_->score);
    const bool isCountingDown = state.phase == CashOrderPhase::Pending;
    SetShown(pendingText, isCountingDown);
    SetShown(pendingTime, isCountingDown);
    if (isCountingDown) ShowText(pendingTime, OrderCountdownText(state.secondsLeft));
    if (state.phase != CashOrderPhase::InQueue) return;
    OrderSuccess();
    ShowText(status, "In Queue");
}

void PpCardHaveRedeemItemPrefab::OrderSuccess() {
    RedeemHistoryTime* order = FindStoredOrder(orderId_);
    if (!order) return;
    ShowText(text, Format("<size=30>All In Line: <color=red>{0}</color></size>", PeopleAheadOf(*order)));
    SceneObject& line = text->Object();
    line.SetActive(true);
    line.SetLocalPosition({kQueueTextPosition, line.LocalPosition().z});
    line.SetLocalScale({kQueueTextScale, kQueueTextScale, 1});
    SetShown(simulatedText, true);
    ShowText(videoTip, "You are now in line, please wait patiently.");
    if (bp) bp->Object().Parent()->SetActive(false);
}

TARVEXO_COMPONENT(PpCardHaveRedeemItemPrefab);

}  // namespace tarvexo
