/*
 * Connects the raffle's screens to the server. Messages from the game become requests, and replies
 * update RaffleModel and are announced on ctrlDispatcher, so that screens read the model and not
 * the reply. After tickets or a reward are granted, the raffle's state is requested again instead
 * of being worked out here. The controller also runs the raffle's popups as a two-step sequence,
 * which waits at the rules page until NextRafflePopupsProcess arrives.
 */
#include "game/activities/raffle/raffle_ctrl.h"

#include "framework/core/event/app_msg.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/activities/raffle/raffle_model.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/protocol/raffle_messages.h"
#include "game/app/session/common_global.h"
#include "game/app/session/or_empty.h"
#include "runtime/io/text_format.h"

namespace tarvexo {

// With RaffleUI switched off, the base initialisation is skipped.
void RaffleCtrl::Init() {
    if (CommonUIConfig::RaffleUI) BaseCtrl::Init();
}

void RaffleCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &RaffleCtrl::FreshRaffleBasicInfo});
    Listen(ctrlDispatcher, CtrlMsg::FreshRaffleBasicInfo, {this, &RaffleCtrl::FreshRaffleBasicInfo});
    Listen(ctrlDispatcher, CtrlMsg::InitRafflePopupsProcess, {this, &RaffleCtrl::InitRafflePopupsProcess});
    Listen(ctrlDispatcher, CtrlMsg::NextRafflePopupsProcess, {this, &RaffleCtrl::NextGameStartProcess});
    Listen(ctrlDispatcher, CtrlMsg::BuyTicketMsg, {this, &RaffleCtrl::RequestC2S_common_raffle_pool_buy_ticket});
    Listen(ctrlDispatcher, CtrlMsg::GetFreeOrADTicketMsg,
           {this, &RaffleCtrl::RequestC2S_common_raffle_pool_free_ticket});
    Listen(ctrlDispatcher, CtrlMsg::GetRaffleRewardMsg, {this, &RaffleCtrl::RequsetC2S_get_common_raffle_reward});
    for (const MsgId lost : {AppMsg::WebSocketServer_Disconnect, AppMsg::WebSocketServer_Exception}) {
        Listen(AppDispatcher::Instance(), lost, {this, &RaffleCtrl::OnConnectionLost});
    }
}

void RaffleCtrl::AddServerListener() {
    WSNetDispatcher& server = *wsNetDispatcher;
    Listen(server, S2C_common_raffle_extra_info::kName, {this, &RaffleCtrl::OnS2C_common_raffle_extra_info});
    Listen(server, S2C_common_raffle_history::kName, {this, &RaffleCtrl::OnS2C_common_raffle_history});
    Listen(server, S2C_common_raffle_pool_buy_ticket::kName, {this, &RaffleCtrl::OnS2C_common_raffle_pool_buy_ticket});
    Listen(server, S2C_common_raffle_pool_free_ticket::kName,
           {this, &RaffleCtrl::OnS2C_common_raffle_pool_free_ticket});
    Listen(server, S2C_get_common_raffle_reward::kName, {this, &RaffleCtrl::OnS2C_get_common_raffle_reward});
}

// Several messages lead here, and two may come close together. The flags keep a second request of
// the same kind from going out while the first awaits its reply.
void RaffleCtrl::FreshRaffleBasicInfo() {
    if (!c2sRaffleExtraInfo) RequestC2S_common_raffle_extra_info();
    if (!c2sRafflehistoryInfo) RequestC2S_common_raffle_history();
}

void RaffleCtrl::RequestC2S_common_raffle_history() {
    c2sRafflehistoryInfo = C2S_common_raffle_history().Send();
}

// The flag takes the result of Send, so a request that could not be sent does not block the next
// attempt.
void RaffleCtrl::RequestC2S_common_raffle_extra_info() {
    c2sRaffleExtraInfo = C2S_common_raffle_extra_info().Send();
}

void RaffleCtrl::OnS2C_common_raffle_extra_info(const S2C_common_raffle_extra_info& reply) {
    // Cleared before the error check, since a failed reply also ends the wait. After an error the
    // model keeps its last data.
    c2sRaffleExtraInfo = false;
    if (reply.HasError()) return;
    RaffleModel::Instance().extraInfo = reply.data;
    ctrlDispatcher->Dispatch(CtrlMsg::FreshRaffleExtraInfo);
}

void RaffleCtrl::OnS2C_common_raffle_history(const S2C_common_raffle_history& reply) {
    // As with the extra info, an error ends the wait and leaves the old list in place.
    c2sRafflehistoryInfo = false;
    if (reply.HasError()) return;
    RaffleModel::Instance().historyList = reply.data.history;
    ctrlDispatcher->Dispatch(CtrlMsg::FreshRaffleHistoryInfo);
}

void RaffleCtrl::RequestC2S_common_raffle_pool_buy_ticket(const Payload& row) {
    CommonGlobal& player = CommonGlobal::Instance();
    const std::vector<RaffleTicket>& shop = player.ConfData().shop;
    const int index = row.Get<int>();
    // The payload is a position in the shop list: with 4 offers, 0 to 3 pass, and -1 and 4 are
    // dropped without a request.
    if (index < 0 || index >= std::ssize(shop)) return;
    // No tickets are sold while a draw is scheduled.
    if (RaffleModel::Instance().RevealedingStatus()) return;
    const int tickets = shop[index].tickets;
    // Sent before the balance is checked, so taps by players who cannot afford the tickets are
    // counted too.
    RaffleStatistic(tickets);
    if (player.Diamonds() < RaffleModel::Instance().DiscountedPrice(index)) {
        return player.ShowTips("NOT ENOUGH DIAMONDS");
    }
    // Kept for the banner, because the reply's handler reads nothing from it but whether it
    // failed.
    ticketsOrdered_ = tickets;
    // The request names the offer by its position and carries no price.
    C2S_common_raffle_pool_buy_ticket({.price_type = index}).Send();
}

void RaffleCtrl::RaffleStatistic(int tickets) {
    ChannelMgr::Instance().SendStatisticEventWithParam("raffle_buy_ticket_btn_click", ToText(tickets));
}

void RaffleCtrl::RequestC2S_common_raffle_pool_free_ticket(const Payload& forVideo) {
    // The free-ticket popup and the video can outlast the state that offered the ticket.
    if (RaffleModel::Instance().RevealedingStatus()) return;
    // A message without a payload counts as a free ticket without a video.
    C2S_common_raffle_pool_free_ticket({.ad = forVideo.GetOr(false)}).Send();
}

void RaffleCtrl::RequsetC2S_get_common_raffle_reward() {
    C2S_get_common_raffle_reward().Send();
}

void RaffleCtrl::OnS2C_common_raffle_pool_buy_ticket(const BaseS2CJsonProto& reply) {
    if (!reply.HasError()) AnnounceTickets(ticketsOrdered_);
}

void RaffleCtrl::OnS2C_common_raffle_pool_free_ticket(const BaseS2CJsonProto& reply) {
    if (!reply.HasError()) AnnounceTickets(RaffleModel::freeTicket);
}

// Asks for the extra info without checking c2sRaffleExtraInfo, because the answer to a request
// already under way may date from before these tickets.
void RaffleCtrl::AnnounceTickets(int tickets) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::TicketBannerUI_Open, tickets);
    RequestC2S_common_raffle_extra_info();
}

// The new balance follows the reply.
void RaffleCtrl::OnS2C_get_common_raffle_reward(const BaseS2CJsonProto& reply) {
    if (reply.HasError()) return;
    CommonGlobal& player = CommonGlobal::Instance();
    // Read before the request below, whose reply replaces extraInfo and with it the credit being
    // shown.
    const int diamonds = OrEmpty(RaffleModel::Instance().extraInfo).credit;
    // Shows the credit on top of the present balance, 500 to 540 for a credit of 40. With no
    // credit there is no fly-in, but the state is still requested.
    if (diamonds > 0) player.ShowRewardAni(RewardType::diamond, player.Diamonds(), player.Diamonds() + diamonds);
    RequestC2S_common_raffle_extra_info();
}

// The second step runs once the first is completed, which NextGameStartProcess does.
void RaffleCtrl::InitRafflePopupsProcess() {
    TaskSequence().Add({this, &RaffleCtrl::ShowRaffleRulesView}).Add({this, &RaffleCtrl::RaffleProcessFinish}).Run();
}

void RaffleCtrl::ShowRaffleRulesView(const TaskProcedure& step) {
    // Stored before the message goes out, so that an answer sent while it is being dispatched
    // already finds the step.
    pendingStep_ = step;
    ctrlDispatcher->Dispatch(CtrlMsg::OpenRaffleRules);
}

void RaffleCtrl::RaffleProcessFinish() {
    FreshRaffleBasicInfo();
    ctrlDispatcher->Dispatch(CtrlMsg::RafflePopupsProcessFinish);
}

void RaffleCtrl::NextGameStartProcess() {
    // Empties pendingStep_ before completing the step, so that a repeated message cannot complete
    // it twice and a step stored meanwhile is not wiped.
    std::exchange(pendingStep_, {}).InvokeComplete();
}

}  // namespace tarvexo
