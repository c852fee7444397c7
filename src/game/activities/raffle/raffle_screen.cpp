/*
 * Shows the raffle window and decides what its data and buttons lead to. On opening, the view
 * draws the model as it stands and starts the popup sequence; once that reports its end, a timer
 * asks for fresh data every few seconds. When new data is announced, the controller offers an
 * unclaimed reward first and then redraws the window. Buying leads through a video or straight to
 * the purchase message, and the window itself changes with the next data. Closing it, or finding
 * the raffle switched off, sends the start-up on to its next step.
 */
#include "game/activities/raffle/raffle_screen.h"

#include <algorithm>

#include "framework/core/timer/date_time_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "framework/ui/util/common_load_mgr.h"
#include "game/activities/raffle/raffle_model.h"
#include "game/activities/raffle/raffle_popups.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/common_global.h"
#include "game/app/session/or_empty.h"
#include "game/reward/cashcard/prop_limit_ctrl.h"
#include "runtime/io/text_format.h"
#include "ui/C504_raffle.h"

namespace tarvexo {
namespace {

using RaffleLotteryItemGCtrl = C504_raffle::com_lotteyAwardsChance;
using RaffleBuyTicketItemGCtrl = C504_raffle::com_ticketAndDiamond;

constexpr int kPrizeRows = RaffleModel::raffleLotteryAry.size();
constexpr int kShopRows = 3;
constexpr float kRefreshSeconds = 5;
constexpr double kPerCent = 100;

}  // namespace

class RaffleUI final : public ScreenView<C504_raffle::com_raffle, RaffleUICtrl> {
public:
    RaffleUI() : ScreenView({.layerType = UILayerType::Top, .isTickUpdate = true, .isNeedUIMask = true}) {}

    void FreshUIInfo() {
        SetPrizewinnerInfo();
        // The preset page goes with the fixed rates of RaffleModel, the real one with the server's
        // figures, so both must turn on the same condition as GetWinPrizeRate.
        ui->cont_chances->SetSelectedPage(Model().RevealedingStatus() ? "real" : "preset");
        // The count stays the same; setting it again has the rows filled anew from the current
        // model.
        ui->list_lotteyAwardsChance->SetItemCount(kPrizeRows);
        // Without a description the pool and the ticket number keep what they show.
        if (const auto& info = Model().extraInfo) {
            // The server gives a fraction, so 0.4 fills the bar to 40.
            ui->com_pend->pb_lotteryProgress->SetValue(info->progress * kPerCent);
            ui->com_pend->cont_lotteryStatus->SetSelectedPage(Model().RevealedingStatus() ? "lotteryOn" : "lotteryOff");
            ui->text_ticketNumber->SetText(ToText(info->ticket));
        }
        ui->list_ticketAndDiamond->SetItemCount(kShopRows);
    }

private:
    static const RaffleModel& Model() { return RaffleModel::Instance(); }

    void OnOpenBefore(const Payload& /*args*/) override {
        ui->btn_more->OnClick({&Ctrl(), &RaffleUICtrl::ShowLotteryRank});
        ui->btn_close->OnClick({this, &RaffleUI::CtrlCloseUI});
        ui->list_lotteyAwardsChance->SetItemRenderer<RaffleLotteryItemGCtrl>({this, &RaffleUI::LotteryListRenderer});
        ui->list_ticketAndDiamond->SetItemRenderer<RaffleBuyTicketItemGCtrl>({this, &RaffleUI::TicketListRenderer});
    }

    void AddListener() override {
        Listen(ctrlDispatcher, CtrlMsg::FreshRaffleHistoryInfo, {this, &RaffleUI::SetPrizewinnerInfo});
        Listen(ctrlDispatcher, CtrlMsg::RafflePopupsProcessFinish, {this, &RaffleUI::AddLoopTimerEvent});
    }

    void OnOpen(const Payload& /*args*/) override {
        FreshUIInfo();
        // Sent after the first drawing, so that the popups open over a filled window.
        ctrlDispatcher->Dispatch(CtrlMsg::InitRafflePopupsProcess);
    }

    void OnClose() override {
        // The timer runs on the global timer rather than on the view, so it has to be stopped
        // here, or the requests would go on behind a closed window. It is empty if the popups
        // never finished.
        if (refreshTimer_) refreshTimer_->Dispose();
    }

    void Update() override {
        // Also guards the access to extraInfo below, since the status is false without a
        // description.
        if (!Model().RevealedingStatus()) return;
        const std::int64_t leadTime = DateTimeMgr::Instance().GetServerCurrTimeInterval(Model().extraInfo->reveal_time);
        // Once the draw's time has passed the clock rests at zero until a new description arrives.
        ui->com_pend->text_lotteryTime->SetText(DateTimeMgr::GetIntervalHMSTextEn(std::max<std::int64_t>(leadTime, 0)));
    }

    void AddLoopTimerEvent() {
        // Should the end of the popups be announced again, the running timer stays and no second
        // one doubles the requests.
        if (refreshTimer_) return;
        refreshTimer_ = TimerUtil::GlobalTimer().AddLoopTimer(
            kRefreshSeconds, {this, [this] { ctrlDispatcher->Dispatch(CtrlMsg::FreshRaffleBasicInfo); }});
    }

    void SetPrizewinnerInfo() {
        if (Model().historyList.empty()) return;
        // The newest winner, as the list runs from the oldest. With an empty list the portrait is
        // left as it is.
        const HistoryInfo& winner = Model().historyList.back();
        auto& portrait = *ui->com_palyer;
        ui->text_luckDraw->SetText(ToText(winner.NO));
        ui->text_winNumber->SetText(ToText(winner.price));
        portrait.text_playerID->SetText(winner.name);
        portrait.gld_flag->SetUrl(CommonLoadMgr::Instance().GetFlag(winner.country));
        portrait.cont_haveWinner->SetSelectedPage("haveWinner");
        CommonLoadMgr::Instance().ShowHead(*portrait.gld_playerPortrait, winner.icon);
    }

    // The server's last prize is the consolation, which has no row.
    void LotteryListRenderer(int index, RaffleLotteryItemGCtrl& row) {
        const std::vector<RaffleReward>& prizes = CommonGlobal::Instance().ConfData().reward;
        // Four prizes give three visible rows, three prizes two. The signed size matters: an empty
        // list yields -1 and hides every row, where an unsigned one would wrap round.
        row.SetVisible(index < std::ssize(prizes) - 1);
        if (row.Visible()) SetLottertInfo(row, index);
    }

    void SetLottertInfo(RaffleLotteryItemGCtrl& row, int index) const {
        const std::vector<RaffleReward>& prizes = CommonGlobal::Instance().ConfData().reward;
        // Row 0 takes the second prize, row 1 the first and row 2 the third, which puts the top
        // prize in the middle.
        const RaffleReward& prize = prizes.at(RaffleModel::raffleLotteryAry.at(index));
        const bool holdsTickets = OrEmpty(Model().extraInfo).ticket != 0;
        row.cont_levelAwards->SetSelectedIndex(index);
        row.cont_rewardType->SetSelectedPage(prize.type == RaffleModel::kDiamondPrize ? "diamond" : "cash");
        row.text_rewardsNumber->SetText((prize.type == RaffleModel::kDollarPrize ? "$" : "") + ToText(prize.value));
        // Without a ticket the chance reads 0% whatever the rate; with one, a rate of 0.13 reads
        // 13.00%.
        row.text_percentage->SetText(holdsTickets ? FormatNumber(Model().GetWinPrizeRate(index) * kPerCent, "f2") + "%"
                                                  : "0%");
    }

    void TicketListRenderer(int index, RaffleBuyTicketItemGCtrl& row) {
        const std::vector<RaffleTicket>& shop = CommonGlobal::Instance().ConfData().shop;
        row.SetVisible(index < std::ssize(shop));
        if (row.Visible()) SetTicketInfo(row, index);
    }

    void SetTicketInfo(RaffleBuyTicketItemGCtrl& row, int index) {
        const std::vector<RaffleTicket>& shop = CommonGlobal::Instance().ConfData().shop;
        // A row offered for a video shows a single ticket in place of the shop's number. The price
        // is set all the same, as the button's page decides between the video and the normal look.
        const bool forVideo = Model().CanADBuyTickets(index);
        row.text_ticketNumber->SetText("×" + ToText(forVideo ? RaffleModel::freeTicket : shop[index].tickets));
        row.btn_buy->text_number->SetText(ToText(Model().DiscountedPrice(index)));
        row.btn_buy->cont_video->SetSelectedPage(forVideo ? "video" : "normal");
        row.btn_buy->SetEnabled(!Model().RevealedingStatus());
        // The handler carries the row's index, since the button does not know which row it stands
        // in.
        row.btn_buy->SetOnClick({this, [this, index] { Ctrl().BuyTicket(index); }});
    }

    TimerHandle refreshTimer_;
};

using RaffleUIRealize = RaffleUI;  // the view binds its own package

RaffleUICtrl::RaffleUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenRaffleUI, UICtrlMsg::C_CloseRaffleUI) {}

void RaffleUICtrl::Init() {
    if (CommonUIConfig::RaffleUI) return ScreenCtrl::Init();
    // Something must still answer OpenRaffle when the raffle is off, or the start-up would stop at
    // this step.
    Listen(ctrlDispatcher, CtrlMsg::OpenRaffle, {this, &RaffleUICtrl::ContinueStartUp});
}

void RaffleUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::OpenRaffle, {this, &BaseUICtrl::OpenUI});
    Listen(ctrlDispatcher, CtrlMsg::FreshRaffleExtraInfo, {this, &RaffleUICtrl::FreshRaffleExtraInfo});
}

void RaffleUICtrl::CloseUI(const Payload& args) {
    // The window is closed before the start-up goes on, so the next step does not begin beneath
    // it.
    ScreenCtrl::CloseUI(args);
    ContinueStartUp();
}

void RaffleUICtrl::ContinueStartUp() {
    ctrlDispatcher->Dispatch(CtrlMsg::NextGameStartProcess);
}

void RaffleUICtrl::FreshRaffleExtraInfo() {
    // Data that arrives after the window was closed neither opens a popup nor touches the view.
    if (!IsOpen()) return;
    IsNeedShowRewardPop();
    Ui()->FreshUIInfo();
}

void RaffleUICtrl::IsNeedShowRewardPop() {
    const S2C_common_raffle_extra_info_data& info = OrEmpty(RaffleModel::Instance().extraInfo);
    // A prize goes before the free ticket. If both are due, the ticket is offered by a later
    // refresh, after the prize is no longer listed. Without a description all fields are zero and
    // neither popup opens.
    if (info.rank != 0 && info.last_reward == 1) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenRaffleRewardUI, RaffleRewardPop::reward);
    } else if (info.is_free == 1) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenRaffleRewardUI, RaffleRewardPop::freeTacket);
    }
}

void RaffleUICtrl::BuyTicket(int row) {
    // Asked again at the press, as the wait for a video may have ended since the row was drawn.
    if (RaffleModel::Instance().CanADBuyTickets(row)) {
        ChannelMgr::Instance().ShowVideoAd({this, &RaffleUICtrl::OnVideoEnd}, "RAFFLE");
    } else {
        ctrlDispatcher->Dispatch(CtrlMsg::BuyTicketMsg, row);
    }
}

void RaffleUICtrl::OnVideoEnd(bool watched) {
    // A video broken off gives no ticket and is not counted.
    if (!watched) return;
    PropLimitCtrl::Instance().addPropUseCount();
    // The payload true marks a ticket earned by a video; the popup for the daily one sends none.
    ctrlDispatcher->Dispatch(CtrlMsg::GetFreeOrADTicketMsg, true);
}

void RaffleUICtrl::ShowLotteryRank() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenLotteryRankUI);
    ChannelMgr::Instance().SendStatisticEvent("raffle_watch_more_people_btn_click");
}

}  // namespace tarvexo
