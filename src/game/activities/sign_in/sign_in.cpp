/*
 * Runs the daily sign-in window and pays the day's reward. At the start of the game the model
 * takes the week from the login data, and if a reward is due the window queues up among the
 * start-up popups. Opening it fills in the amounts from the table, which the view then reads.
 * Collecting marks the day and reserves the payment together; a fly-in follows, and at its end the
 * window closes and the payment is sent. CloseUI also ends the window's turn in the queue, so
 * closing has to go through it.
 */
#include "game/activities/sign_in/sign_in.h"

#include <algorithm>
#include <array>
#include <memory>

#include "framework/core/app/module_mgr.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/activity_messages.h"
#include "game/app/session/common_global.h"
#include "game/app/session/statistic_ctrl.h"
#include "game/app/startup/game_start_ctrls.h"
#include "game/app/startup/start_popup_queue.h"
#include "game/app/tables/activity_tables.h"
#include "game/app/tables/reward_range_row.h"
#include "game/app/tables/reward_tables.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/core/spec_coin_change.h"
#include "game/reward/popups/reward_popup.h"
#include "runtime/io/text_format.h"
#include "ui/ZQ302_dailySignIn.h"

namespace tarvexo {
namespace {

using ZQ302_dailySignIn::com_box;
using ZQ302_dailySignIn::com_checkIn;

constexpr int kCashReward = 2;
constexpr int kLastDay = SignInModel::kDays;

SignInModel& SignIn() {
    return ModuleMgr::Model<SignInModel>();
}

// From 1.
int Today() {
    // The stored number counts the days taken, so 0 means that day 1 is next.
    return PreferencesMgr::Instance().SignInDays() + 1;
}

int AmountOf(int day) {
    // Days count from 1 and the list from 0. The week must be loaded and its amounts filled in, or
    // value() and at() throw.
    return SignIn().dailySignInConf.value().credits.at(day - 1);
}

std::string AmountText(int day) {
    return Format(SignInModel::PaysCash(day) ? "+ ${0}" : "+ {0}", AmountOf(day));
}

int PageOf(int day) {
    // On day 3, days 1 and 2 show as claimed, day 3 as waiting and the later ones as not yet open.
    if (day == Today()) return com_box::Showstatus_waitClaim;
    return day < Today() ? com_box::Showstatus_claim : com_box::Showstatus_noClaim;
}

}  // namespace

class SignInUI final : public ScreenView<com_checkIn, SignInUICtrl> {
public:
    SignInUI() : ScreenView(UIInfo::Dialog()) { uiInfo.isClosetWorldRaycast = true; }

private:
    void OnBind() override {
        ui->btn_close->OnClick({this, &SignInUI::CtrlCloseUI});
        ui->btn_collect->OnClick({&Ctrl(), &SignInUICtrl::NormalSignIn});
    }

    void OnOpenBefore(const Payload&) override {
        if (!SignIn().canSignIn()) return;
        const auto& map = *ui->com_map;
        // These boxes hold the days before the last, which has a layout of its own and is filled
        // by ShowLastDay.
        const std::array boxes{map.com_box0, map.com_box1, map.com_box2, map.com_box3, map.com_box4, map.com_box5};
        for (int day = 1; day <= kLastDay; ++day) {
            // Counted for each cash day of the week on show, not just for today's.
            if (SignInModel::PaysCash(day)) StatisticCtrl::Instance().PayPal_impression();
            day < kLastDay ? ShowDay(*boxes[day - 1], day) : ShowLastDay();
        }
        ui->cont_doubleCollect->SetSelectedPage(SignIn().HasDoubleReward() ? "double" : "single");
    }

    static void ShowDay(com_box& box, int day) {
        // Cash days share one picture; any other day has its own, such as day3 for the third.
        const std::string icon = SignInModel::PaysCash(day) ? "day_paypal" : Format("day{0}", day);
        box.text_day->SetText(Format("Day{0}", day));
        box.text_diamondNum->SetText(AmountText(day));
        box.icon_loader->SetUrl(UiPackage::ItemUrl(com_box::kPackage, icon));
        box.cont_showStatus->SetSelectedIndex(PageOf(day));
    }

    void ShowLastDay() {
        const bool isToday = Today() == kLastDay;
        const bool giftSwitch = CommonGlobal::Instance().GiftSwitch();
        ui->text_lastDayReward->SetText(giftSwitch ? AmountText(kLastDay) : Format("+{0}", AmountOf(kLastDay)));
        // These pictures are named after the kind of day on which they are hidden.
        (SignInModel::PaysCash(kLastDay) ? ui->img_day7pp : ui->img_day7dia)->SetVisible(false);
        (isToday ? ui->img_pp_1 : ui->img_pp_2)->SetVisible(false);
        // Needs no claimed state: taking the last day sets the count back to 0, which makes day 1
        // the next.
        ui->cont_day7->SetSelectedIndex(isToday ? com_checkIn::Day7_waitClaim : com_checkIn::Day7_noClaim);
    }
};

bool SignInModel::PaysCash(int day) {
    // With the switch off no day pays cash, whatever the table says, and the table is not even
    // asked.
    return CommonGlobal::Instance().GiftSwitch() &&
           CheckInDailyVOModel::Instance().RequireVO(day).rewardType == kCashReward;
}

bool SignInModel::HasDoubleReward() const {
    if (!dailySignInConf) return false;
    const auto& [credits, days, extraDays, extraGots] = *dailySignInConf;
    // The two lists are read differently: extraDays names days from 1, while extraGots is indexed
    // from 0. With two days taken, 3 must be among the extraDays and extraGots[2] must be 0. The
    // bounds are tested before the index is used.
    return std::ranges::count(extraDays, days + 1) > 0 && days >= 0 && days < std::ssize(extraGots) &&
           extraGots[days] == 0;
}

void SignInModel::TakeTableAmounts() {
    if (!dailySignInConf) return;
    // The login's amounts are dropped in favour of the table's, whose column depends on the
    // switch. Clearing first keeps a second opening from appending another week.
    dailySignInConf->credits.clear();
    for (int day = 1; day <= kDays; ++day) {
        const CheckInDailyVO& row = CheckInDailyVOModel::Instance().RequireVO(day);
        dailySignInConf->credits.push_back(CommonGlobal::Instance().GiftSwitch() ? row.reward : row.rewardBlackList);
    }
}

SignInUICtrl::SignInUICtrl() : ScreenCtrl(kNoMessage) {}

void SignInUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &SignInUICtrl::OnGameStart});
    Listen(ctrlDispatcher, CtrlMsg::Module_GiftSwitchChange, {this, &SignInUICtrl::UpdateUI});
}

void SignInUICtrl::AddServerListener() {
    Listen(wsNetDispatcher, S2C_daily_sign_in::kName, {this, &SignInUICtrl::OnS2CDailySignInResp});
}

void SignInUICtrl::OnGameStart() {
    SignIn().dailySignInConf = CommonGlobal::Instance().LoginData().daily_sign_in;
    // TodayIsSignIn() is true while today's reward is still to be taken; RequestDailySignIn sets
    // it to false.
    if (GameStartConst::openSignIn && SignIn().canSignIn() && PreferencesMgr::Instance().TodayIsSignIn()) {
        StartPopupQueue::Instance().Add(*this, {this, [this] { OpenUI(); }});
    }
}

// The week on show has the amounts of the switch as it was.
void SignInUICtrl::UpdateUI() {
    if (!IsOpen()) return;
    // Closing ends the current turn, so the window can queue again and open with the new amounts.
    // A window that is not open needs nothing, as OpenUI reads the table itself.
    CloseUI();
    OnGameStart();
}

void SignInUICtrl::OpenUI(const Payload& args) {
    // Before the base call, because the view reads the amounts while it opens.
    SignIn().TakeTableAmounts();
    ScreenCtrl::OpenUI(args);
}

void SignInUICtrl::CloseUI(const Payload& args) {
    ScreenCtrl::CloseUI(args);
    StartPopupQueue::Instance().EndTurn(*this);
}

void SignInUICtrl::NormalSignIn() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // Stops a second press during the fly-in, since the first has already marked the day.
    if (!prefs.TodayIsSignIn() || !SignIn().canSignIn()) return;
    // Tested before anything is written, so a press without a connection does not use up the day.
    if (!WSNetMgr::Instance().IsConnected()) return RewardPopup::ShowNetworkTip();
    RequestDailySignIn();
}

void SignInUICtrl::RequestDailySignIn() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // Read before the count is changed below; afterwards Today() would name the following day and
    // its amount.
    const int day = Today();
    award = 0;
    // The day is marked taken on the same write as the reserved change.
    const PreferencesMgr::Claim written;
    prefs.SetTodayIsSignIn(false);
    // Day 3 stores 3; the last day stores 0 and the week starts over.
    prefs.SetSignInDays(day % kLastDay);
    SignInModel::PaysCash(day) ? PayCash(AmountOf(day)) : PayDiamonds(AmountOf(day));
}

// Each change is reserved with the day and leaves at the end of the fly-in.
void SignInUICtrl::PayCash(int dollars) {
    StatisticCtrl::Instance().PayPal_impression();
    const auto amount = static_cast<float>(dollars);
    // Shared with the callback, which runs after this function has returned.
    auto reserved = std::make_shared<ReservedChanges>();
    {
        // The inner block ends the reserving before the animation starts, so that later changes
        // are not drawn into it.
        const PreferencesMgr::Reserving reserving(*reserved);
        // As FetchReward sends it.
        const BaseVO* row = ZQGpCardConstVOModel::Instance().GetVO(SpecCoinChange::kFixedAmountRowId);
        // Without that row in the table nothing is reserved.
        if (row) GpCardCtrl::Instance().SavePPSpecCoin(amount, *row, SpecCoinChange::kFixedAmountColumn);
    }
    const auto credit = [this, amount, reserved] {
        CloseUI();
        // In force until the callback ends, and so around FetchReward, which makes the change
        // reserved above.
        const PreferencesMgr::Releasing releasing(*reserved);
        GpCardCtrl::Instance().FetchReward(amount);
    };
    const float balance = GpCardCtrl::Instance().CurReward();
    // The flight shows the sum to come: a balance of 12 and a reward of 5 run from 12 to 17.
    RewardPopup::FlyCash(balance, balance + amount, {this, credit});
}

void SignInUICtrl::PayDiamonds(int diamonds) {
    // One call for both stages, so that what is sent at the end has the same arguments as what was
    // reserved.
    const auto send = [diamonds] { PreferencesMgr::Instance().SaveCredit(diamonds, RewardRangeRow(), "staticValue"); };
    auto reserved = std::make_shared<ReservedChanges>();
    {
        const PreferencesMgr::Reserving reserving(*reserved);
        send();
    }
    const auto credit = [this, send, reserved] {
        CloseUI();
        const PreferencesMgr::Releasing releasing(*reserved);
        send();
    };
    const BattleDataMgr& battle = BattleDataMgr::Instance();
    const double lastCredit = CommonGlobal::Instance().Diamonds();
    // Here too the new total is just shown; the diamonds are sent by the callback.
    CommonGlobal::Instance().ShowRewardAni(RewardType::diamond, lastCredit, lastCredit + diamonds, battle.diamondPos,
                                           battle.battleText, battle.diamondObject, "DiamondToBank", {this, credit});
}

void SignInUICtrl::Old_RequestDailySignIn(bool extra) {
    C2S_daily_sign_in({.extra = extra}).Send();
}

void SignInUICtrl::OnS2CDailySignInResp(const S2C_daily_sign_in& message) {
    // An answer with an error leaves the window and the model as they are.
    if (message.HasError()) return;
    award += message.data.credit;
    // Without the week HasDoubleReward answers false until OnGameStart loads it again.
    SignIn().dailySignInConf.reset();
    CommonGlobal& common = CommonGlobal::Instance();
    common.ShowRewardAni(RewardType::diamond, common.Diamonds(), common.Diamonds() + award,
                         {this, [this] { CloseUI(); }});
}

}  // namespace tarvexo
