/*
 * Decides, draws and pays cash-card rewards against the balance that the global controller holds.
 * A caller first asks whether a reward may be offered, then draws an amount into the one kept
 * slot, and FetchReward turns that amount into a coin change and clears the slot. Paying does not
 * touch the held balance; the server's answer replaces it, and a credit message then tells the
 * widgets. The counters live in the player record, where the daily reset and the video count are
 * written as well.
 */
#include "game/reward/cashcard/gp_card_ctrl.h"

#include <algorithm>

#include "framework/net/ws_net_dispatcher.h"
#include "framework/platform/channel/base_channel.h"
#include "framework/platform/channel/channel.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/model_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/info_messages.h"
#include "game/app/protocol/money_messages.h"
#include "game/app/session/common_global.h"
#include "game/app/session/or_empty.h"
#include "game/app/session/statistic_ctrl.h"
#include "game/app/tables/reward_tables.h"
#include "game/redeem/giftcard/order_book.h"
#include "game/reward/core/local_save.h"
#include "game/reward/core/spec_coin_change.h"
#include "game/reward/core/zq_config.h"
#include "game/reward/core/zq_global_ctrl.h"
#include "game/reward/core/zq_log.h"
#include "game/reward/core/zq_tools.h"

namespace tarvexo {
namespace {

// Null when there is no global controller or it holds no coins, so each user checks; CurReward
// then reads as 0.
SPEC_COIN_Basic* HeldCoins() {
    const ZqGlobalCtrl* global = ZqGlobalCtrl::TryInstance();
    return global ? global->specCoin() : nullptr;
}

}  // namespace

void GpCardCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, [] { ZqLog::Log("[GpCardCtrl] OnGameStart"); }});
    Listen(ctrlDispatcher, CtrlMsg::ServerNewDays, {this, &GpCardCtrl::OnServerNewDays});
}

void GpCardCtrl::AddServerListener() {
    Listen(wsNetDispatcher, S2C_update_spec_coin::kName, {this, &GpCardCtrl::On_S2C_update_spec_coin});
    Listen(wsNetDispatcher, S2C_info::kName, {this, &GpCardCtrl::On_S2C_info});
}

float GpCardCtrl::CurReward() const {
    const SPEC_COIN_Basic* coins = HeldCoins();
    return coins ? coins->PP : 0;
}

// Only the held copy changes and no message goes out. The next server update assigns its total
// over it, so nothing counts twice: 10 plus an added 2 reads 12, and an answer of 12 leaves 12.
void GpCardCtrl::AddToHeldBalance(float amount) {
    if (SPEC_COIN_Basic* coins = HeldCoins()) coins->PP += amount;
}

int GpCardCtrl::TodayRewardCount() const {
    return PreferencesMgr::Instance().GpCardTodayRewardCount();
}

int GpCardCtrl::RewardCount() const {
    return PreferencesMgr::Instance().GpCardRewardCount();
}

const GpCardVO* GpCardCtrl::CurLevelConfData() const {
    return ZqUtils::RowForBalance(GpCardVOModel::Instance().GetList(), &GpCardVO::level, CurReward());
}

const LongTermRewardVO* GpCardCtrl::CurLongConfData() const {
    // The record counts milestones from 1 and the table from 0, so milestone 3 reads index 2.
    return LongTermRewardVOModel::Instance().GetVOByIndex(PreferencesMgr::Instance().LongTermGpCardCurrentIndex() - 1);
}

float GpCardCtrl::Keep(float amount) {
    // Rounded before it is kept, so that a caller shows the same amount that is later paid;
    // whatever an earlier draw left is overwritten.
    nextReward = ZqUtils::RoundToCents(amount);
    return nextReward;
}

float GpCardCtrl::KeepCell(float GpCardVO::*column) {
    const GpCardVO* row = CurLevelConfData();
    return row ? Keep(row->*column) : 0;
}

float GpCardCtrl::NextReward() {
    const GpCardVO* row = CurLevelConfData();
    return row ? Keep(ZqUtils::DrawAroundAverage(row->rewardRange, row->rewardAverage)) : 0;
}

float GpCardCtrl::NextRewardSlotType2() {
    return KeepCell(&GpCardVO::slotType2);
}

float GpCardCtrl::NextRewardSlotType3() {
    return KeepCell(&GpCardVO::slotType3);
}

float GpCardCtrl::NextRewardSlotType5() {
    return KeepCell(&GpCardVO::slotType5);
}

float GpCardCtrl::NextRewardLongTermReward() {
    const LongTermRewardVO* row = CurLongConfData();
    return row ? Keep(row->paypalReward) : 0;
}

bool GpCardCtrl::IsExceedReward() const {
    // A balance without a row counts as exceeded; IsCanRewardCard relies on this when it reads the
    // row unchecked.
    return !CurLevelConfData() || CurReward() >= ZQGpCardConstVOStatic::maxReward;
}

bool GpCardCtrl::TodayIsCanFetchReward() const {
    const ZqGlobalCtrl* global = ZqGlobalCtrl::TryInstance();
    return global && global->giftSwitch() && !IsExceedReward() && TodayCanRewardCount() > 0;
}

int GpCardCtrl::TodayCanRewardCount() const {
    // Payment does not enforce the limit, so the count can pass it; 6 rewards against a limit of 5
    // leave 0, not -1.
    return std::max(0, ZQGpCardConstVOStatic::dayLimitRewardCount - TodayRewardCount());
}

bool GpCardCtrl::IsCanRewardCard() {
    // The order matters: the first test vouches for the row that the last one dereferences, and
    // the chance is drawn only when the rest has passed.
    if (!TodayIsCanFetchReward() || !isTime() || !ZqUtils::IsHitProbability(CurLevelConfData()->probability))
        return false;
    ChannelMgr::Instance().PreloadVideoAd(AdsConfig::VideoAd_IndexReward);
    return true;
}

bool GpCardCtrl::isTime() const {
    // The stored time is of the run that wrote it, so one from a longer run keeps the gate shut for a while.
    return Time::Now() - LocalSave::GetFloat(ZqPlayerPrefsKey::zqOutputTime) > ZQGpCardConstVOStatic::rewardCD;
}

bool GpCardCtrl::IsCanRewardCardOfCustomReward(float customReward) const {
    // Strictly below the limit: with a limit of 100 and a balance of 99, a reward of 1 is refused.
    return TodayIsCanFetchReward() && CurReward() + customReward < ZQGpCardConstVOStatic::maxReward;
}

bool GpCardCtrl::FetchReward(const std::string& from) {
    return FetchReward(nextReward, from, CurLevelConfData(), "rewardRange");
}

bool GpCardCtrl::FetchReward(float customReward, const std::string& from) {
    // Only warns; the payment goes on past the limits.
    if (!IsCanRewardCardOfCustomReward(customReward)) ZqLog::LogWarning("[GpCardCtrl: zq out of reward]");
    const BaseVO* row = ZQGpCardConstVOModel::Instance().GetVO(SpecCoinChange::kFixedAmountRowId);
    return FetchReward(customReward, from, row, SpecCoinChange::kFixedAmountColumn);
}

void GpCardCtrl::ReserveReward(float customReward, ReservedChanges& into) {
    const BaseVO* row = ZQGpCardConstVOModel::Instance().GetVO(SpecCoinChange::kFixedAmountRowId);
    if (!row) return;
    // Diverts the change below into the outbox for as long as it is in scope. The row and column
    // match those of FetchReward, so both describe the same change; the counters wait for the
    // actual payment.
    const PreferencesMgr::Reserving reserving(into);
    SavePPSpecCoin(customReward, *row, SpecCoinChange::kFixedAmountColumn);
}

bool GpCardCtrl::FetchReward(float reward, const std::string& from, const BaseVO* vo,
                             const std::string& configPosFieldName) {
    if (!vo) {
        ZqLog::Log("[GpCardCtrl] FetchReward config error");
        return false;
    }
    bool isTaken = false;
    {
        // The counters are the change's marks: they reach the disk, and the server, with it.
        const PreferencesMgr::Claim claim;
        CountReward();
        isTaken = SavePPSpecCoin(reward, *vo, configPosFieldName, from);
    }
    // Only a spend can be refused, for want of a link; the counters stay raised.
    if (!isTaken) return false;
    // A spend gets no toast, as its amount is negative.
    if (reward > 0) Channel::Current().toast(Format("Get ${0:0.00}", reward));
    // Cleared after a custom amount too, as the slot is shared, so a caller that drew earlier must
    // set its amount again before paying. A refused payment returns above and keeps it.
    nextReward = 0;
    StatisticCtrl::Instance().PayPal_reward_success();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_GiftCardUpdateFetchCount);
    return true;
}

void GpCardCtrl::CountReward() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    prefs.SetGpCardTodayRewardCount(TodayRewardCount() + 1);
    prefs.SetGpCardRewardCount(RewardCount() + 1);
}

bool GpCardCtrl::SavePPSpecCoin(float change, const BaseVO& vo, const std::string& fieldName, const std::string& from,
                                const std::string& detail) {
    return SpecCoinChange::Send(SpecCoinType::kCashCard, change, vo, fieldName, from, detail);
}

bool GpCardCtrl::SaveCASHPIECESpecCoin(float change, const BaseVO& vo, const std::string& fieldName,
                                       const std::string& from, const std::string& detail) {
    return SpecCoinChange::Send(SpecCoinType::kCashPiece, change, vo, fieldName, from, detail);
}

Json GpCardCtrl::GetConfigPos(const BaseVO& vo, const std::string& fieldName) {
    return PreferencesMgr::GetConfigPos(vo, fieldName);
}

void GpCardCtrl::VideoTime() {
    CommonGlobal::Instance().VideoAdd();
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // Edits the orders in place, so they need the save below. Each order counts the video, but
    // Pending grows only while the order is pending.
    for (RedeemMainItemData& order : prefs.AwsOrder()) {
        ++order.videoTime;
        if (order.status == OrderStatus::kPending) ++order.Pending;
    }
    if (!prefs.AwsOrder().empty()) prefs.SaveAwsOrder();
}

void GpCardCtrl::OnServerNewDays() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    prefs.SetGpCardTodayRewardCount(0);
    prefs.ImmediatelySendSave();
    prefs.SetDayReceiveBigPPCardTime(0);
    prefs.SetDayReceiveBigCoinTime(0);
    prefs.SetTodayVideo(0);
    prefs.SetDiamondBlockLimit(0);
    prefs.SetGiftBlockLimit(0);
    prefs.SetAutoOpen(0);
    prefs.SetRedeemTip(0);

    // Clears each order's sign-in mark for the new day; the orders change in place, so they are
    // saved together afterwards.
    for (RedeemHistoryTime& order : prefs.NewRedeemHistoryTime()) order.todaySignIn = false;
    if (!prefs.NewRedeemHistoryTime().empty()) prefs.SaveNewRedeemHistoryTime();
}

void GpCardCtrl::AnnounceBalance() {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_GiftCardUpdateCredit, CurReward());
}

void GpCardCtrl::On_S2C_update_spec_coin(const S2C_update_spec_coin& message) {
    if (message.HasError()) return;
    SPEC_COIN_Basic* coins = HeldCoins();
    if (message.data.type == SpecCoinType::kCashCard) {
        if (coins) coins->PP = message.data.spec_coin;
        AnnounceBalance();
    } else if (message.data.type == SpecCoinType::kCashPiece) {
        if (coins) coins->CASH_P = message.data.spec_coin;
        modelDispatcher->Dispatch(ModelMsg::Database_UpdateCASH_P);
    }
}

void GpCardCtrl::On_S2C_info(const S2C_info& message) {
    // Stores nothing itself; it has the widgets reread the held balance, and only if the message
    // carries coins.
    if (!message.HasError() && OrEmpty(message.data.basic).SPEC_COIN) AnnounceBalance();
}

}  // namespace tarvexo
