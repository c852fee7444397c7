/*
 * Decides when the cash-card window may open, which amount it offers and how that amount is
 * collected. Opening draws the amount and stores it; Free then pays it at once or after a watched
 * video, and FetchReward adds it to the held balance and tells the other displays. The balance and
 * the daily count live in GpCardCtrl, while this controller holds just the pending amount, the
 * showing interval and the network flag.
 */
#include "game/reward/overlay/pp_card_window_ctrl.h"

#include "framework/core/app/module_mgr.h"
#include "framework/core/event/main_thread_dispatcher.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/platform/channel/base_channel.h"
#include "framework/platform/channel/channel.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/platform/channel/channel_msg.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/money_messages.h"
#include "game/app/session/common_global.h"
#include "game/app/session/statistic_ctrl.h"
#include "game/app/tables/reward_tables.h"
#include "game/puzzle/battle/battle_ctrl.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/core/zq_global_ctrl.h"
#include "game/reward/core/zq_tools.h"
#include "game/reward/overlay/overlay_window.h"
#include "game/reward/overlay/pp_card_window_ui.h"
#include "game/reward/popups/reward_popup.h"
#include "game/screens/top_bar/top_bar.h"
#include "runtime/engine/random.h"
#include "runtime/engine/scene/scene_object.h"

namespace tarvexo {
namespace {

PPCardWindowUI& Ui() {
    return OverlayWindow::Root().Require<PPCardWindowUI>("ppcard_window");
}

// The table row for the current level; null means that there is no amount to draw.
const GpCardVO* AmountRow() {
    return GpCardCtrl::Instance().CurLevelConfData();
}

// Gives null if the controller found has another type, and the caller then skips that refresh.
template <class Ctrl>
Ctrl* FindUICtrl() {
    return dynamic_cast<Ctrl*>(ModuleMgr::Instance().GetUICtrl(TypeName<Ctrl>()));
}

}  // namespace

void PPCardWindowCtrl::AddListener() {
    ChannelDispatcher& host = ChannelDispatcher::Instance();
    Listen(ctrlDispatcher, CtrlMsg::NewDays, {this, [] { PreferencesMgr::Instance().SetGpCardTodayRewardCount(0); }});
    Listen(host, ChannelRawMsg::NetworkStatusChanged_False, {this, [this] { Network = false; }});
    ListenPriority(host, ChannelRawMsg::NetworkStatusChanged_True, {this, [this] { Network = true; }});
}

void PPCardWindowCtrl::AddServerListener() {
    Listen(wsNetDispatcher, S2C_update_spec_coin::kName, {this, &PPCardWindowCtrl::On_S2C_update_spec_coin});
}

void PPCardWindowCtrl::OpenUI() {
    if (interval_.GetNowTimeSpanSec(GpCardConstVOStatic::paypalIntervalTime) && TodayIsCanFetchReward()) NoTimeOpenUI();
}

// Skips the interval and the daily limits, yet still spends the interval, so an opening by this
// way also delays the next OpenUI.
void PPCardWindowCtrl::NoTimeOpenUI() {
    Ui().SetBtnText(IsFreeReward());
    Ui().OpenUI();
    // The drawn amount is both shown and stored, which keeps the window's figure equal to the
    // later payment.
    Ui().SetPPValue(NextReward());
    interval_.Spend();
    StatisticCtrl::Instance().PayPal_impression();
}

void PPCardWindowCtrl::CloseUI() {
    Ui().CloseUI();
}

bool PPCardWindowCtrl::TodayIsCanFetchReward() const {
    return ZqGlobalCtrl::Instance().giftSwitch() && !IsExceedReward() &&
           GpCardCtrl::Instance().TodayRewardCount() < GpCardConstVOStatic::dayLimitRewardCount;
}

bool PPCardWindowCtrl::IsExceedReward() const {
    // A missing row counts as exceeded, so OpenUI stays shut when there is nothing to draw from.
    return !AmountRow() || CurReward() >= GpCardConstVOStatic::maxReward;
}

bool PPCardWindowCtrl::IsFreeReward() const {
    return GpCardCtrl::Instance().IsFreeReward();
}

float PPCardWindowCtrl::CurReward() const {
    return GpCardCtrl::Instance().CurReward();
}

float PPCardWindowCtrl::NextReward() {
    const GpCardVO* row = AmountRow();
    // Rounded before it is stored, so that the payment matches the two decimals on the window.
    // Each further call replaces the pending amount.
    nextReward = row ? ZqUtils::RoundToCents(Random::Range(row->rewardRange.at(0), row->rewardRange.at(1))) : 0;
    return nextReward;
}

void PPCardWindowCtrl::Free() {
    // Nothing is paid yet, so this fly-in leaves the counter as it is.
    RewardPopup::FlyCash(CurReward(), CurReward());
    // Comes before the free check, so even a free reward needs the network.
    if (!Network) return Ui().ShowNetworkTip(RewardPopup::kNetworkTip);
    // Nothing is paid on this path until the video reports back to OnVideoEnded.
    if (!IsFreeReward()) return ChannelMgr::Instance().ShowVideoAd({this, &PPCardWindowCtrl::OnVideoEnded}, "PP_CARD");
    Ui().PPCMove();
    FetchReward();
}

void PPCardWindowCtrl::OnVideoEnded(bool isWatched) {
    // An unfinished video pays nothing and leaves the pending amount in place for another try.
    if (!isWatched) return Ui().ShowNetworkTip(ChannelMgr::VideoAdLoadingInfo);
    CommonGlobal::Instance().VideoAdd();
    FetchReward();
    Ui().PPCMove();
}

void PPCardWindowCtrl::FetchReward() {
    GpCardCtrl& engine = GpCardCtrl::Instance();
    StatisticCtrl::Instance().PayPal_reward_success();
    // Counts towards the day even if no row is found below.
    engine.CountReward();
    if (AmountRow()) {
        // Must run before the balance is raised, because it takes the old balance as its start.
        // With 12.50 held and 0.30 pending it flies from 12.50 to 12.80.
        RewardPopup::FlyCash(CurReward(), CurReward() + nextReward);
        engine.AddToHeldBalance(nextReward);
        AnnounceBalance();
        if (auto* battle = FindUICtrl<BattleUICtrl>()) battle->RefreshPP(CurReward());
        if (auto* topBar = FindUICtrl<BasicInfoUICtrl>()) topBar->RefreshPP();
        Channel::Current().toast(Format("Get ${0:0.00}", nextReward));
        // A second call before the next draw would add 0.
        nextReward = 0;
    }
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_GiftCardUpdateFetchCount);
}

// Called with a delay by the window, which schedules it whenever it shows the tip.
void PPCardWindowCtrl::closeNetworkTip() {
    Ui().HideNetworkTip();
}

void PPCardWindowCtrl::AnnounceBalance() {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_GiftCardUpdateCredit, CurReward());
}

void PPCardWindowCtrl::On_S2C_update_spec_coin(const S2C_update_spec_coin& message) {
    if (message.HasError() || message.data.type != SpecCoinType::kCashCard) return;
    // The server's figure replaces the held one, including any rewards added locally since.
    // Without a card block nothing is stored, but the announcement still goes out.
    if (SPEC_COIN_Basic* coins = ZqGlobalCtrl::Instance().specCoin()) coins->PP = message.data.spec_coin;
    AnnounceBalance();
}

}  // namespace tarvexo
