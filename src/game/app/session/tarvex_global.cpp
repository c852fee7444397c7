/*
 * Connects the saved player data, reward popups, platform pushes and red dots. Saved values go
 * through PreferencesMgr, and screens are reached by dispatched messages or through CommonGlobal.
 * Init has to run before play: it replaces zeros in the saves, some of which serve as table row
 * numbers, and starts the timer that refreshes the dots. The diamond reward flow shows first and
 * pays last, through callbacks that run after the starting call has returned.
 */
#include "game/app/session/tarvex_global.h"

#include <algorithm>

#include "framework/core/app/app.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/event/dispatchers.h"
#include "framework/core/event/red_dot.h"
#include "framework/core/timer/date_time_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "framework/core/util/prefs_util.h"
#include "framework/net/app_global.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/app/constants/push_const.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/red_dot_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/check_in_global.h"
#include "game/app/session/common_global.h"
#include "game/app/session/feature_links.h"
#include "game/app/session/invited_wake_up_global.h"
#include "game/app/session/task_achievement_global.h"
#include "game/app/tables/activity_tables.h"
#include "game/app/tables/board_tables.h"
#include "game/app/tables/common_tables.h"

namespace tarvexo {
namespace {

constexpr float kRedDotInterval = 1;
constexpr int kFirstSkin = 1;
constexpr int kNewUserHints = 3;
constexpr int kSpinPurchase = 2;

constexpr const char* kPushTitle = "Tarvex";
constexpr int kNoon = 12;
constexpr int kOfflineFullHours = 4;

struct PropPrize {
    const char* picture;
    const char* text;
};
constexpr PropPrize kPropPrizes[] = {{"congreatulation_jellyfish", "You've got {0} Jellyfish"},
                                     {"congreatulation_magnet", "You've got {0} Magnets"},
                                     {"congreatulation_hammer", "You've got {0} Hammer"}};

PreferencesMgr& Prefs() {
    return PreferencesMgr::Instance();
}

void RefreshProps() {
    CtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::BattlrUI_RefreshProp);
}

void SetRedDot(MsgId id, bool on) {
    RedDotDispatcher::Instance().GetRedDot(id).Update(on);
}

}  // namespace

void TarvexGlobal::Init() {
    task = TaskSequence();
    getSkins.clear();
    // A restart ends the timer sets and empties the dispatchers, so both are set up afresh.
    if (timer) timer->Dispose();
    timer = TimerUtil::GlobalTimer().AddLoopTimer(kRedDotInterval, {this, &TarvexGlobal::RedDotDown});
    InitDefualtData();
    StopListening();
    Listen(CtrlDispatcher::Instance(), GamePlayMsg::CloseTaskSequenceLevel, {this, &TarvexGlobal::OnUIClose});
    Lihe = BattleUI = SlotUI = false;
    Slot = true;
    FeatureLinks::initBattleMaxLevel();
}

// Zero stands for a value that was not saved yet. Anything else stays as it is, so the method can
// run at each start without undoing progress.
void TarvexGlobal::InitDefualtData() {
    PreferencesMgr& prefs = Prefs();
    if (prefs.Skins().empty()) prefs.SetSkins({kFirstSkin});
    if (prefs.Level() == 0) prefs.SetLevel(1);
    if (prefs.CurSkinID() == 0) prefs.SetCurSkinID(kFirstSkin);
    if (prefs.BankLevel() == 0) prefs.SetBankLevel(1);
    if (prefs.SpinConsumeCount() == 0) prefs.SetSpinConsumeCount(1);
    if (prefs.CustomsLevel() == 0) prefs.SetCustomsLevel(1);
    // Kept at zero or below: a saved 50 turns into -50, and -50 is left alone by the next run.
    if (prefs.UpGradeDiamond() > 0) prefs.SetUpGradeDiamond(-prefs.UpGradeDiamond());
}

void TarvexGlobal::OnNewUser() {
    Prefs().SetFreeHintCount(kNewUserHints);
    Prefs().SetDecomposePropCount(1);
    Prefs().SetElectricShockPropCount(1);
    Prefs().SetSameColorAbsorbPropCount(1);
}

void TarvexGlobal::OnDefualt() {
    renewalCount = static_cast<int>(CommonVOModel::Value("MaxNumberOfLives"));
}

void TarvexGlobal::Dispose() {
    Singleton::Dispose();
    if (timer) timer->Dispose();
    StopListening();
}

void TarvexGlobal::AddElectricShockProp(int count) {
    Prefs().SetElectricShockPropCount(Prefs().ElectricShockPropCount() + count);
    RefreshProps();
}

void TarvexGlobal::AddSameColorAbsorbProp(int count) {
    Prefs().SetSameColorAbsorbPropCount(Prefs().SameColorAbsorbPropCount() + count);
    RefreshProps();
}

void TarvexGlobal::AddDecomposePropCount(int count) {
    Prefs().SetDecomposePropCount(Prefs().DecomposePropCount() + count);
    RefreshProps();
}

// Takes one without testing the count; CanUseElectricShockProp is the test to make beforehand.
// Unlike the Add methods, it sends no refresh message.
void TarvexGlobal::UseElectricShockProp() {
    Prefs().SetElectricShockPropCount(Prefs().ElectricShockPropCount() - 1);
}

void TarvexGlobal::UseSameColorAbsorbProp() {
    Prefs().SetSameColorAbsorbPropCount(Prefs().SameColorAbsorbPropCount() - 1);
}

void TarvexGlobal::UseDecomposeProp() {
    Prefs().SetDecomposePropCount(Prefs().DecomposePropCount() - 1);
}

bool TarvexGlobal::CanUseElectricShockProp() const {
    return Prefs().ElectricShockPropCount() > 0;
}

bool TarvexGlobal::CanUseSameColorAbsorbProp() const {
    return Prefs().SameColorAbsorbPropCount() > 0;
}

bool TarvexGlobal::CanUseDecomposeProp() const {
    return Prefs().DecomposePropCount() > 0;
}

bool TarvexGlobal::CanClickProp() const {
    return FeatureLinks::canUseProp() && CheckCommonBlockCount();
}

bool TarvexGlobal::CheckCommonBlockCount() const {
    return FeatureLinks::hasCommonBlock();
}

void TarvexGlobal::ClearSaveBlockData() {
    Prefs().SetBlockEntities({});
}

void TarvexGlobal::SwitchSkin(const SkinVO& vo) {
    Prefs().SetCurSkinID(vo.id);
}

void TarvexGlobal::UpdateOffline(int time) {
    Prefs().SetOffline_timestamp(time);
}

void TarvexGlobal::ClearOfflineNewDay() {
    PrefsUtil::WriteInt("FirstOfflineTime", 0);
}

bool TarvexGlobal::RaiseDiamondForAlone(int amount, const BaseVO& vo, const std::string& fileName) {
    const bool done = CommonGlobal::Instance().RaiseDiamondForAlone(amount, vo, fileName);
    // True only for a completed change of zero or less: -20 that goes through gives true, while
    // +20 gives false even when it was paid.
    return done && amount <= 0;
}

bool TarvexGlobal::RaiseDiamond(int type) {
    const auto& prices = PropConsumeVOModel::Instance();
    const int spins = Prefs().SpinConsumeCount();
    // The spin counter is the row number, and starts at 1 because InitDefualtData replaces 0.
    // Another type, or a counter without a row, leaves the price null and ends in the tip.
    const PropConsumeVO* price = type == kSpinPurchase ? prices.GetVO(spins) : nullptr;
    if (!price || CommonGlobal::Instance().SpendableDiamonds() <= std::abs(price->spin)) {
        CommonGlobal::Instance().ShowTips(CommonGlobal::kNoDiamondsTip);
        return false;
    }
    // `spin` carries its own sign, so it is passed on as it is, while the check above compares its
    // size. A refusal here leaves the counter where it was.
    if (!Prefs().SaveCredit(price->spin, *price, "spin")) return false;
    // The counter stops at the number of rows: with 5 rows it goes from 4 to 5 and stays there.
    if (spins < std::ssize(prices.GetList())) Prefs().SetSpinConsumeCount(spins + 1);
    return true;
}

void TarvexGlobal::ShowRewardAni(RewardType type, double oldRewardNumber, double newRewardNumber, Action callback) {
    ShowRewardAni(type, oldRewardNumber, newRewardNumber, glm::vec3(0), {}, {}, {}, std::move(callback));
}

void TarvexGlobal::ShowRewardAni(RewardType type, double oldRewardNumber, double newRewardNumber, glm::vec3 target,
                                 Handle<Label> textField, Handle<Widget> highestObj, std::string audio,
                                 Action callback) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_OpenRewardTrasitionUI,
                                          RewardTrasitionInfo{type, oldRewardNumber, newRewardNumber, target, textField,
                                                              highestObj, std::move(audio), std::move(callback)});
}

// The flow is built back to front: the popup gets `flyIn` as its callback, and `flyIn` hands `pay`
// on to the animation. Both can run long after this method has returned, so they hold copies of
// what they need.
void TarvexGlobal::CongratulationToRewardAniFlow(int amount, const BaseVO& vo, const std::string& fileName,
                                                 Action callback, std::shared_ptr<ReservedChanges> reserved) {
    // `vo` is the exception: only its address is kept, so the row has to outlive the popup and the
    // animation.
    const auto pay = [=, this, row = &vo] {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CongratulationUI_Close);
        callback();
        ReservedChanges none;
        // `releasing` lasts to the end of this scope and so covers the payment below. `none` is
        // used when nothing was reserved, and is declared first so that it is destroyed last.
        const PreferencesMgr::Releasing releasing(reserved ? *reserved : none);
        RaiseDiamondForAlone(amount, *row, fileName);
    };
    const auto flyIn = [this, amount, pay] {
        const FlyInAnchor anchor = FeatureLinks::battleDiamondAnchor();
        // Read when the fly-in starts, since the balance may change while the popup is open. With
        // 120 and an amount of 30 the counter runs from 120 to 150 before `pay` books the 30.
        const double balance = Prefs().credit;
        CommonGlobal::Instance().ShowRewardAni(RewardType::diamond, balance, balance + amount, anchor.position,
                                               anchor.text, anchor.object, "GetDiamond", {this, pay});
    };
    CommonGlobal::Instance().ShowCongratulateView(CommonGlobal::kDiamondPicture, amount, CommonGlobal::kDiamondText,
                                                  {this, flyIn});
}

void TarvexGlobal::CongratulationToBankAniFlow(int amount) {
    CommonGlobal::Instance().ShowCongratulateView(
        "congreatulation_piggybank", amount,
        "Congratulations, the piggybank level has been improved and you can receive more diamonds");
}

void TarvexGlobal::SpinCongratulationToRewardAniFlow(int type, int count) {
    // Types 1 to 3 match the rows of kPropPrizes in order, so type 3 shows the hammer; another
    // type shows nothing. The prop counts are not changed here.
    if (type < 1 || type > std::ssize(kPropPrizes)) return;
    const PropPrize& prize = kPropPrizes[type - 1];
    CommonGlobal::Instance().ShowCongratulateView(prize.picture, count, prize.text);
}

bool TarvexGlobal::ShowInterstitialAd() {
    ChannelMgr& channel = ChannelMgr::Instance();
    if (!channel.CanShowInterstitial()) return false;
    // An ad that is not loaded yet is requested for a later try, and the player gets a tip. The
    // result is false because this call shows no ad.
    if (!channel.isPreLoadIntersititialAd()) {
        channel.preClosePanelLoadInterstitialAd();
        App::ShowPlatformTipsUI(ChannelMgr::VideoAdFailedInfo);
        return false;
    }
    channel.ShowClosePanelInterstitialAd();
    return true;
}

void TarvexGlobal::PushMessage() {
    using namespace PushConst;
    LogUtil::Log("[TarvexGlobal]Focus lost, PushMessage");
    ChannelMgr& channel = ChannelMgr::Instance();
    const CheckInGlobal& checkIn = CheckInGlobal::Instance();
    const int hour = DateTimeMgr::GetNowHour();
    // Noon pushes go out today before 12 and otherwise tomorrow: hour 9 gives 0, hour 12 gives 1,
    // because 12:05 may already have passed.
    const int nextNoon = hour >= kNoon ? 1 : 0;

    if (checkIn.IsNeedOpenUI()) {
        // Once today's reward is taken, the reminder waits for the next day, even in the morning.
        const int day = checkIn.TodayReceiveReward() ? 1 : nextNoon;
        channel.SendPush(checkIn_remind, checkIn_remind_content, kPushTitle, day, kNoon, /*minute=*/5, 0);
    }
    channel.SendPush(offline_reward, offline_reward_content, kPushTitle, 0, hour + kOfflineFullHours, /*minute=*/0,
                     kOfflineFullHours);
    channel.SendPush(invite_reward, invite_reward_content, kPushTitle, nextNoon, kNoon, /*minute=*/10, 0);
    if (InvitedWakeUpGlobal::Instance().SummaryPending() > 0) {
        channel.SendPush(wakeup_remind, wakeup_remind_content, kPushTitle, nextNoon, kNoon, /*minute=*/20, 0);
    }
}

void TarvexGlobal::ClearPush() {
    using namespace PushConst;
    LogUtil::Log("[TarvexGlobal]ClearPush");
    // The list has to cover the ids that PushMessage sends, or a reminder would be left out of the
    // clearing.
    ChannelMgr::Instance().SendClearPush(
        {checkIn_remind, invite_reward, wakeup_remind, offline_reward, offline_reward, daily_challenge, task_reward});
}

void TarvexGlobal::RedDotDown() {
    // The timer runs from Init on, but the dots have to wait until the game has started.
    if (!AppGlobal::IsGameStart) return;
    CtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::UIEvent_RefreshRedPoint);
    TaskAchievementGlobal::Instance().FinishTaskDetect();
    SetRedDot(RedDotMsg::CheckInRedDot, !CheckInGlobal::Instance().TodayReceiveReward());
    const PiggyBankNewVO* bank = PiggyBankNewVOModel::Instance().GetVO(Prefs().BankLevel());
    // A bank level without a row turns the dot off. With a receiving value of 200, 250 saved
    // diamonds turn it on.
    SetRedDot(RedDotMsg::PigBankRedDot, bank && bank->receivingValue < Prefs().BankDiamond());
    DailiChanllengeRedDot();
    SetRedDot(RedDotMsg::WakeUpRedDot, InvitedWakeUpGlobal::Instance().SummaryPending() > 0);
}

void TarvexGlobal::DailiChanllengeRedDot() {
    const auto isOpen = [](const auto& day) { return day.second.state == 0; };
    // One day with state 0 is enough to light the dot; with no days at all it goes off.
    SetRedDot(RedDotMsg::DailyChanllengeRedDot, std::ranges::any_of(Prefs().Daily_challenge(), isOpen));
}

}  // namespace tarvexo
