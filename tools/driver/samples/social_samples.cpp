// Redeeming, invitations, friend wake-up and the raffle.
#include "driver/samples.h"
#include "framework/core/app/module_mgr.h"
#include "framework/core/timer/date_time_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "game/activities/raffle/raffle_model.h"
#include "game/activities/raffle/raffle_popups.h"
#include "game/app/dialogs/privacy_notice.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/redeem/server/gift_wallet.h"
#include "game/redeem/server/redeem_models.h"
#include "game/redeem/server/redeem_type.h"

namespace tarvexo {
namespace {

// 86400 seconds.
constexpr int kDay = 24 * 60 * 60;

// Whole days only: DaysAgo(5) is 432000 seconds before now.
int DaysAgo(int days) {
    return static_cast<int>(DateTimeMgr::GetCurrTimestamp()) - days * kDay;
}

// For a screen that asks the server as it opens: the sample data replaces the answer.
void AfterTheAnswer(void (*arrange)()) {
    // The wait lets the answer come first; data arranged at once would be overwritten by it. A
    // plain function pointer takes only lambdas without captures, so the delayed code cannot refer
    // to locals of a caller that has already returned.
    TimerUtil::GlobalTimer().AddTimer(0.25f, arrange);
}

// Returns a closure that holds its own page, so one function serves several entries of the table.
std::function<void()> RedeemPage(RedeemType page) {
    return [page] {
        Send(UICtrlMsg::C_OpenRedeemUI, page);
        // The consent dialog is agreed to on the spot, so that the sample goes on to the redeem
        // page. The check directly follows Send and therefore sees only a dialog that is open by
        // the time that call returns.
        auto& consent = ModuleMgr::UICtrl<PrivacyPolicyUICtrl>();
        if (consent.IsOpen()) consent.OnAgreeClick();
    };
}

void OpenWallet() {
    Send(UICtrlMsg::C_OpenGiftWalletUI, static_cast<int>(GiftsType::diamondCard));
    AfterTheAnswer([] {
        // emplace() drops the list that was there and starts an empty one, so the wallet shows
        // just these records.
        auto& records = CommonGlobal::Instance().InfoData().gifts.emplace();
        for (const int status : {0, 2, 1, -2, -1}) {
            // The size is read before the record is added, so the records are 0, 1, 2, 3 and 4
            // days old, in the order of the statuses above.
            records.push_back({.time = DaysAgo(static_cast<int>(records.size())),
                               .status = status,
                               .provider = status == 2 ? "Playstation Network" : "Amazon",
                               .type = "eGift",
                               .currency = "$",
                               .amount = 10});
        }
        // Comes after the list is complete, since listeners are told of the change only here.
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::Info_Updated);
    });
}

void OpenFriends() {
    Send(UICtrlMsg::C_OpenWakeUpUI);
    AfterTheAnswer([] {
        S2C_info_data& info = CommonGlobal::Instance().InfoData();
        // The sums match the friends below: 300 + 40 makes the total of 340, the first friend's 75
        // is the pending amount, and two friends make the count. Change them together.
        info.invite_wakeup = InviteWakeup{true, {.count = 2, .total = 340, .pending = 75, .active = 1}};
        info.rank_commision = {{.nick = "Sample one", .commission = 300, .pending_commission = {{"credit", 75}}},
                               {.nick = "Sample two", .commission = 40}};
        // Both messages follow the assignments, because their listeners may read the stored info
        // as well as the payload.
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::Module_RankCommissionChange, *info.rank_commision);
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::Info_Updated);
    });
}

void AddWinners() {
    // Replaces the history, so a repeated run does not add the winners again.
    RaffleModel::Instance().historyList = {{4, "Sample one", "", "GB", DaysAgo(5), 21, 3},
                                           {9, "Sample two", "", "US", DaysAgo(1), 6, 3}};
}

void OpenRaffle() {
    // Set before the screen opens, because the rules sample below leaves this same preference at
    // false.
    PreferencesMgr::Instance().SetRaffleGuide_Game(true);
    Send(UICtrlMsg::C_OpenRaffleUI);
}

// An entry is a message with an optional payload, or a function where something must be arranged
// first. The first payPalList entry is fetched inside a lambda, as the model is to be asked when
// the sample runs and not while the table is built.
const Samples kSamples{
    {"RedeemUI", RedeemPage(RedeemType::gift)},
    {"RedeemUI:paypal", RedeemPage(RedeemType::paypal)},
    {"RedeemUI:cash", RedeemPage(RedeemType::cash)},
    {"RedeemLoginUI", UICtrlMsg::C_OpenCashLoginUI,
     GiftCardData{.id = 101, .currency = "$", .provider = "Amazon", .credit = 2000, .amount = 2}},
    {"RedeemLoginUI:paypal",
     [] { Send(UICtrlMsg::C_OpenCashLoginUI, ModuleMgr::Model<PayPalCardModel>().payPalList.at(0)); }},
    {"GiftWalletUI", &OpenWallet},
    {"InviteUI", UICtrlMsg::C_OpenInviteUI},
    {"ReferralCodeUI", UICtrlMsg::C_OpenReferralCodeUI},
    {"WakeUpUI", UICtrlMsg::C_OpenWakeUpUI},
    {"WakeUpUI:friends", &OpenFriends},
    {"WakeUpRuleUI", UICtrlMsg::C_OpenWakeUpRuleUI},
    {"RaffleUI", &OpenRaffle},
    {"LotteryRankUI",
     [] {
         AddWinners();
         Send(UICtrlMsg::C_OpenLotteryRankUI);
     }},
    {"RaffleRulesUI",
     [] {
         PreferencesMgr::Instance().SetRaffleGuide_Game(false);
         Send(UICtrlMsg::RaffleRulesUI_Open);
     }},
    {"RaffleRewardPopUI", UICtrlMsg::C_OpenRaffleRewardUI, RaffleRewardPop::freeTacket},
    {"RaffleRewardPopUI:prize",
     [] {
         // The prize details travel through the model and not in the message, so they must be in
         // place before Send.
         RaffleModel::Instance().extraInfo = {.rank = 1, .USDs = 3, .reward_type = RaffleModel::kDollarPrize};
         Send(UICtrlMsg::C_OpenRaffleRewardUI, RaffleRewardPop::reward);
     }},
    {"TicketBannerUI", UICtrlMsg::TicketBannerUI_Open, 5},
};

}  // namespace
}  // namespace tarvexo
