#include "game/redeem/orders/order_row_ui.h"

#include "framework/core/timer/date_time_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/order_messages.h"
#include "game/app/session/common_global.h"
#include "game/app/tables/card_tables.h"
#include "game/redeem/giftcard/aws_card_ctrl.h"
#include "game/redeem/giftcard/dollars.h"
#include "game/redeem/giftcard/order_book.h"
#include "game/redeem/orders/gift_code.h"
#include "game/reward/core/waiting_line.h"

namespace tarvexo {
namespace {

constexpr double kFullBar = 100;
constexpr float kMinutesPerHour = 60;

OrderFacts CurrentFacts() {
    const float limit = NewModelVOStatic::dailyMoneyLimit * AwsCardCtrl::kCounterUnitsPerDollar;
    return {.now = Countdown::Now(),
            .videosWatched = PreferencesMgr::Instance().AllVideo(),
            .isDailyLimitReached = limit <= static_cast<float>(AwsCardCtrl::Instance().aws_cut)};
}

void Fill(ProgressBar& bar, double share) {
    bar.SetMax(kFullBar);
    bar.SetValue(share * kFullBar);
}

}  // namespace

void RedeemMainItemCtrl::InitUI() {
    ui->com_canRedeem->btn_redeem->SetOnClick({this, &RedeemMainItemCtrl::OnRedeemClick});
    ui->btn_Success->btn_copy->SetOnClick({this, [this] { GiftCode::Copy(data.gift_code); }});
    ui->btn_Success->btn_store->SetOnClick(&GiftCode::OpenStore);
}

void RedeemMainItemCtrl::SetData(const Payload& row) {
    data = row.Get<RedeemMainItemData>();
    terms_ = OrderTerms::ForCard(data.id);
    const bool isShopLocked =
        !PreferencesMgr::Instance().AwsFirstRedeem() && NewModelVOStatic::isAmazonNewModelOpen == 1;
    ui->SetEnabled(!isShopLocked || data.status != OrderStatus::kCanRedeem);
    for (const Handle<Label>& value :
         {ui->com_canRedeem->text_value, ui->btn_Processing->text_value, ui->btn_Pending->text_value,
          ui->btn_InQueue->text_value, ui->btn_Success->text_value})
        value->SetText(Dollars::Text(data.reward));
    ui->cont_status->SetSelectedIndex(data.status);
    Step();
}

void RedeemMainItemCtrl::OnOrderSuccess(const RedeemMainItemData& order) {
    if (OrderBook::IsSameOrder(order, data)) Step();
}

void RedeemMainItemCtrl::Step() {
    DisTimerInfo();
    RedeemMainItemData* stored = OrderBook::Find(data);
    if (!stored) return;
    const RedeemMainItemData before = *stored;
    const OrderNews news = OrderPhases::Advance(*stored, terms_, CurrentFacts());
    data = *stored;
    if (data.status != before.status || data.SendindTime != before.SendindTime || news.hasSucceeded || news.hasExpired)
        OrderBook::Save();

    ui->cont_status->SetSelectedIndex(data.status);
    if (!news.hasFailed && !news.hasExpired) {
        switch (data.status) {
            case OrderStatus::kProcessing:
                SetProcessing();
                break;
            case OrderStatus::kPending:
                SetPending();
                break;
            case OrderStatus::kInQueue:
                SetInQueue();
                break;
            case OrderStatus::kSuccess:
                SetSuccess();
                break;
        }
    }
    Report(news);
}

void RedeemMainItemCtrl::Report(const OrderNews& news) {
    if (news.needsConfirmation) OnC2S_update_order_state();
    if (news.hasSucceeded) uiCtrlDispatcher->Dispatch(UICtrlMsg::AWSSuccess_Open, data);
    if (news.hasFailed) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::AWSRedeemFaile_Open, data.reward);
        OrderBook::Remove(data);
    }
    if (news.hasFailed || news.hasExpired) uiCtrlDispatcher->Dispatch(UICtrlMsg::UpdateAwsUI);
}

void RedeemMainItemCtrl::OnC2S_update_order_state() const {
    C2S_update_order_state({.id_list = {{.id = data.iid, .state = "confirmed"}}}).Send();
}

void RedeemMainItemCtrl::SetProcessing() {
    const auto& page = ui->btn_Processing;
    const int watched = PreferencesMgr::Instance().AllVideo();
    Fill(*page->bp, OrderPhases::VideoProgress(terms_, watched));
    page->bp->text_bpVideo->SetText(Format("{0} / {1}", watched, terms_.videos));
    page->text_video->SetText(Format("Watch [color=#FFFC00]{0}[/color] Videos To Activate Order", terms_.videos));

    if (terms_.processingDays > 0) {
        page->text1->SetVisible(true);
        page->text_time->SetVisible(true);
        SetProcessingTime(OrderPhases::ProcessingEnd(data, terms_));
    } else {
        SetProcessingVideo();
    }
}

void RedeemMainItemCtrl::SetProcessingVideo() {
    ui->btn_Processing->text1->SetVisible(false);
    ui->btn_Processing->text_time->SetVisible(false);
}

void RedeemMainItemCtrl::SetProcessingTime(double end) {
    CountDownTo(end, ui->btn_Processing->text_time);
}

void RedeemMainItemCtrl::SetPending() {
    const auto& page = ui->btn_Pending;
    page->bp->text_bpVideo->SetVisible(false);
    const OrderPhases::BarReading bar = OrderPhases::PendingProgress(data, terms_, Countdown::Now());
    page->bp->SetMax(bar.max);
    page->bp->SetValue(bar.value);
    page->text_video->SetVisible(terms_.hoursOffPerVideo > 0);
    page->text_video->SetText(
        Format("Watch A Video will reduce the Pending Time by {0} minutes", terms_.hoursOffPerVideo * kMinutesPerHour));

    // An order that is still here after its time only waits for the server's code.
    const double end = OrderPhases::PendingEnd(data, terms_);
    if (terms_.pendingDays > 0 && static_cast<double>(Countdown::Now()) <= end)
        SetPendTime(end);
    else
        page->text_time->SetText(Countdown::PlainText(0));
}

void RedeemMainItemCtrl::SetPendTime(double end) {
    CountDownTo(end, ui->btn_Pending->text_time);
}

void RedeemMainItemCtrl::SetInQueue() {
    RedeemMainItemData& stored = *OrderBook::Find(data);
    const int people = WaitingLine::PeopleAhead(
        OrderLineVOModel::Instance().GetList(), DateTimeMgr::GetDateTime(stored.SendindTime),
        DateTimeMgr::Instance().GetServerCurrDateTime(), stored.SendOrderIndex, stored.SendOrderCount);
    if (stored.SendOrderIndex != data.SendOrderIndex) OrderBook::Save();
    data = stored;
    ui->btn_InQueue->text1->SetText(Format("People In Line：{0}", people));
}

void RedeemMainItemCtrl::SetSuccess() {
    ui->btn_Success->text_time->SetText(data.gift_code);
    SetSuccessTime(OrderPhases::CodeEnd(data, terms_));
}

void RedeemMainItemCtrl::SetSuccessTime(double end) {
    CountDownTo(end, ui->btn_Success->btn_copy->text_time);
}

void RedeemMainItemCtrl::CountDownTo(double end, const Handle<Label>& text) {
    countdown_.Start(end, {this, [text](std::int64_t left) { text->SetText(Countdown::PlainText(left)); }},
                     {this, &RedeemMainItemCtrl::Step});
}

void RedeemMainItemCtrl::DisTimerInfo() {
    countdown_.Stop();
}

void RedeemMainItemCtrl::OnRedeemClick() {
    if (static_cast<float>(data.reward) > CommonGlobal::Instance().AWS())
        Channel::Current().toast("No Enough Amazon");
    else
        uiCtrlDispatcher->Dispatch(UICtrlMsg::AWSRedeemAccount_Open, data);
}

}  // namespace tarvexo
