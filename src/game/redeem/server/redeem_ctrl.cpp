/*
 * Turns the redeem screens' messages into server requests and the replies into model data or a
 * result text. At game start, or at a later info update once gifts are switched on, it asks for
 * both record groups and the gift list. A redeem request sets its flag, which blocks another of
 * that kind until the reply or a lost connection clears it. Replies to gift and cash-out requests
 * go out as FinishCardRedeem and start a timed series of record requests, so that a status changed
 * by the server soon shows.
 */
#include "game/redeem/server/redeem_ctrl.h"

#include "framework/core/app/module_mgr.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/timer/timer_util.h"
#include "framework/net/ws_net_dispatcher.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/protocol/info_messages.h"
#include "game/app/protocol/redeem_messages.h"
#include "game/app/session/common_global.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

// Five requests at two-second intervals follow a redeem for roughly ten seconds.
constexpr int FreshRedeemRecordTimes = 5;
constexpr float kPollSeconds = 2;
constexpr const char* kFallbackCountry = "US";
constexpr const char* kRedeemed =
    "Congratulations!You have successfully redeemed! The {0} card will reach your account in 3~7 Days!";

void RequestC2S_Info(const std::string& group) {
    C2S_info({.fields = {group}}).Send();
}

// An error is shown in the server's own words; otherwise cardKind fills the {0} of kRedeemed.
std::string ResultText(const BaseS2CJsonProto& reply, const char* cardKind) {
    return reply.HasError() ? reply.err : Format(kRedeemed, cardKind);
}

}  // namespace

void RedeemCtrl::Init() {
    if (CommonUIConfig::RedeemUI_) BaseCtrl::Init();
}

void RedeemCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Game_StartBefore, {this, &RedeemCtrl::InitRedeemInfo});
    Listen(ctrlDispatcher, CtrlMsg::Info_Updated, {this, &RedeemCtrl::InitRedeemInfo});
    Listen(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed, {this, &RedeemCtrl::AskForMissingGiftList});
    Listen(ctrlDispatcher, CtrlMsg::RequsetRedeemRecord,
           {this, [this](const Payload& group) { FreshRedeemRecord(group.Get<std::string>(), 1); }});
    Listen(ctrlDispatcher, CtrlMsg::RedeemGifts, {this, &RedeemCtrl::RequestC2S_redeem});
    Listen(ctrlDispatcher, CtrlMsg::RedeemPayPal, {this, &RedeemCtrl::RequestC2S_redeem_cash});
    Listen(ctrlDispatcher, CtrlMsg::RedeemCash, {this, &RedeemCtrl::RequestC2S_credit2USD});
    // The reply to a pending request will not come over a lost link. Without this the flags would
    // stay set and block further redeems.
    for (const MsgId lost : {AppMsg::WebSocketServer_Disconnect, AppMsg::WebSocketServer_Exception}) {
        Listen(AppDispatcher::Instance(), lost, {this, &RedeemCtrl::OnConnectionLost});
    }
}

void RedeemCtrl::AddServerListener() {
    Listen(wsNetDispatcher, S2C_gift_list::kName, {this, &RedeemCtrl::OnS2C_gift_list});
    Listen(wsNetDispatcher, S2C_redeem::kName, {this, &RedeemCtrl::OnS2C_redeemGifts});
    Listen(wsNetDispatcher, S2C_redeem_cash::kName, {this, &RedeemCtrl::OnS2C_redeemCash});
    Listen(wsNetDispatcher, S2C_credit2USD::kName, {this, &RedeemCtrl::OnS2C_credit2USD});
}

void RedeemCtrl::InitRedeemInfo() {
    // Info_Updated runs this again and again, so a gift switch that turns on late is still
    // noticed, while InitStatus keeps the requests to one round.
    if (InitStatus || !CommonGlobal::Instance().GiftSwitch()) return;
    RequestC2S_Info(InfoFields::field_gifts);
    RequestC2S_Info(InfoFields::field_redeem_cashes);
    // Must precede the next call, which returns at once while InitStatus is false.
    InitStatus = true;
    AskForMissingGiftList();
}

// Also after a relogin: a request lost with the link would leave the screen without offers for the rest of the run.
void RedeemCtrl::AskForMissingGiftList() {
    // Tests whether a list was stored, not whether it has cards: an empty list accepted from the
    // server counts as an answer and is not asked for again.
    if (!InitStatus || ModuleMgr::Model<GiftCardModel>().giftCardBaseList) return;
    OnPostGiftList(CommonGlobal::Instance().Country());
}

void RedeemCtrl::OnPostGiftList(const std::string& country) {
    // OnS2C_gift_list compares this to decide on the fallback, and the gift page shows its flag.
    ModuleMgr::Model<GiftCardModel>().GiftCountry = country;
    C2S_gift_list({.country = country}).Send();
}

void RedeemCtrl::OnS2C_gift_list(const S2C_gift_list& reply) {
    // Leaves giftCardBaseList unset, so a later relogin asks again.
    if (reply.HasError()) return;
    auto& model = ModuleMgr::Model<GiftCardModel>();
    // With "FR" and no cards, "US" is asked next. If that is empty too, GiftCountry already equals
    // the fallback and the empty list is stored, which ends the chain.
    if (reply.data.gift_list.empty() && model.GiftCountry != kFallbackCountry) return OnPostGiftList(kFallbackCountry);
    model.giftCardBaseList = reply.data.gift_list;
    // The flat list must be rebuilt before FreshGiftCard goes out, as the screen draws from it.
    model.InitGiftCardList();
    ctrlDispatcher->Dispatch(CtrlMsg::FreshGiftCard, reply.data.gift_list);
}

void RedeemCtrl::RequestC2S_redeem(const Payload& request) {
    if (redeemGifts) return;
    const auto& [email, card] = request.Get<RedeemGiftCardInfo>();
    const std::string& mobile = CommonGlobal::Instance().UserPersonal().mobile;
    // The flag takes the result of Send(), so a send that reports false does not block the next
    // try.
    redeemGifts = C2S_redeem({.id = card.id, .redeem_email = email, .mobile = mobile}).Send();
}

void RedeemCtrl::RequestC2S_redeem_cash(const Payload& request) {
    if (redeemPaypal) return;
    const auto& [email, row] = request.Get<RedeemPayPalCardInfo>();
    const CommonGlobal& player = CommonGlobal::Instance();
    // Sends the converted amount that the cell displayed, not the raw one from the table.
    const C2S_redeem_cash message({.amount = PayPalCardModel::LocalAmount(row),
                                   .redeem_email = email,
                                   .mobile = player.UserPersonal().mobile,
                                   .USD = true,
                                   .country = player.Country()});
    redeemPaypal = message.Send();
}

// Its reply merely clears redeemMoney: no result text is dispatched and no series of record
// requests starts.
void RedeemCtrl::RequestC2S_credit2USD() {
    if (redeemMoney) return;
    const int diamonds = static_cast<int>(CommonGlobal::Instance().RedeemCashConsumeDiamonds());
    redeemMoney = C2S_credit2USD({.credit = diamonds}).Send();
}

void RedeemCtrl::OnS2C_redeemGifts(const BaseS2CJsonProto& reply) {
    redeemGifts = false;
    ctrlDispatcher->Dispatch(CtrlMsg::FinishCardRedeem, ResultText(reply, "gift"));
    // Runs after an error reply as well, and replaces a series still running for cash-outs.
    FreshRedeemRecord(InfoFields::field_gifts, FreshRedeemRecordTimes);
}

void RedeemCtrl::OnS2C_redeemCash(const BaseS2CJsonProto& reply) {
    redeemPaypal = false;
    ctrlDispatcher->Dispatch(CtrlMsg::FinishCardRedeem, ResultText(reply, "paypal"));
    FreshRedeemRecord(InfoFields::field_redeem_cashes, FreshRedeemRecordTimes);
}

void RedeemCtrl::FreshRedeemRecord(const std::string& group, int times) {
    // A single request leaves a running series alone.
    if (times <= 1) return RequestC2S_Info(group);
    StopPolling();
    // The group is captured by value because the timer fires after this call has returned.
    timer = TimerUtil::GlobalTimer().AddRepeatTimer(times, kPollSeconds, {this, [group] { RequestC2S_Info(group); }});
}

void RedeemCtrl::StopPolling() {
    // Empties the handle before disposing, so a second call finds nothing to stop.
    if (timer) std::exchange(timer, nullptr)->Dispose();
}

}  // namespace tarvexo
