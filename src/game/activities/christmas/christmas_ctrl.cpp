/*
 * Pays the event's sign-ins, spins and stage tasks. For each it checks whether the player may take
 * it, plays a video where one is due, and passes an amount from the model to GetPhoneReward or
 * GetSpinReward. Counts, marks and fragment totals live in PreferencesMgr, so they outlast the
 * screen. A video can end after the screen has closed, so the code that follows one touches Ui()
 * only while IsOpen() holds. A spin is drawn and counted in StartRotate and paid in FinishSpin,
 * with isSpinUnpaid_ linking the two.
 */
#include "game/activities/christmas/christmas_ctrl.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "framework/core/app/module_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "framework/platform/channel/channel.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/activities/christmas/christmas_model.h"
#include "game/activities/christmas/christmas_ui.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/statistic_ctrl.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/activity_tables.h"
#include "game/puzzle/world/battle_data.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/overlay/pp_tips.h"
#include "game/screens/top_bar/top_bar.h"
#include "game/screens/top_bar/top_bar_page.h"

namespace tarvexo {
namespace {

using EventModel = ChristmasActivityModel;

// The amount banner's page and its two kinds.
constexpr int kAmountBanner = 1;
constexpr int kCashKind = 0;
constexpr int kFragmentKind = 1;

// Seconds between the banner and the fly-in, for fragments and cash alike.
constexpr float kFlyInDelay = 1;

EventModel& Model() {
    return ModuleMgr::Model<EventModel>();
}

PreferencesMgr& Prefs() {
    return PreferencesMgr::Instance();
}

// The message carries just the banner's page, so the amount and the kind have to be in
// TarvexGlobal before it is dispatched.
void ShowBanner(int kind, float amount) {
    TarvexGlobal::Instance().NewTipsNumber = amount;
    TarvexGlobal::Instance().NewTipsType = kind;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::NewTipsUI_Open, kAmountBanner);
}

// Clears what counts per day. The number of the next sign-in day and the task states are left
// alone, so progress carries over to the new day.
void ResetPreferencesDate() {
    Prefs().SetChristmasSpinCount(0);
    Prefs().SetChristmasIsSign(false);
}

// Builds the list only when its length is wrong, as when it is empty. A list of the right length
// keeps its isFinish marks, so a new day does not wipe them.
void InitSignDatas() {
    if (std::ssize(Prefs().ChristmasSignsList()) == EventModel::kSignDays) return;
    std::vector<ChristmasSigns> days;
    for (int day = 0; day < EventModel::kSignDays; ++day) days.push_back({.day = day});
    Prefs().SetChristmasSignsList(std::move(days));
}

// Works like InitSignDatas. A new entry gets just its ID here; UpdateTaskState later sets its
// state from the level reached.
void InitTaskData() {
    if (std::ssize(Prefs().ChristmasTaskList()) == EventModel::kTasks) return;
    std::vector<ChristmasTaskDate> tasks;
    for (int task = 0; task < EventModel::kTasks; ++task) tasks.push_back({.christmasTaskID = task});
    Prefs().SetChristmasTaskList(std::move(tasks));
}

// Gives null for an index outside the list, so callers test the pointer. It points into the list
// itself: a change made through it needs the matching Save call, and it must not be kept once the
// list is replaced.
template <class Entry>
Entry* EntryAt(std::vector<Entry>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

}  // namespace

ChristmasActivityUICtrl::ChristmasActivityUICtrl()
    : ScreenCtrl(UICtrlMsg::Iphone12UI_Open, UICtrlMsg::Iphone12UI_Close) {}

void ChristmasActivityUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::ServerNewDays, {this, &ChristmasActivityUICtrl::OnServerNewDays});
}

void ChristmasActivityUICtrl::OnServerNewDays() {
    ResetPreferencesDate();
    InitSignDatas();
    InitTaskData();
}

void ChristmasActivityUICtrl::OpenUI(const Payload& args) {
    ChannelMgr::Instance().HideZQBanner();
    PPTips::Instance().PlaySwanEffect(true);
    ScreenCtrl::OpenUI(args);
    CommonGlobal::Instance().DestroyLihe();
    // The top bar is opened first and then turned to its phone page; CloseUI turns it back to the
    // money page.
    uiCtrlDispatcher->Dispatch(UICtrlMsg::BasicInfoUI_Open);
    ctrlDispatcher->Dispatch(UICtrlMsg::ChangeBasicInfo, TopBarPage::kPhone);
}

void ChristmasActivityUICtrl::CloseUI(const Payload& args) {
    // Without this, a close message for a screen that is not open would still switch the top bar's
    // page.
    if (!IsOpen()) return;
    ctrlDispatcher->Dispatch(UICtrlMsg::ChangeBasicInfo, TopBarPage::kMoney);
    ScreenCtrl::CloseUI(args);
    PPTips::Instance().PlaySwanEffect(false);
    if (TarvexGlobal::Instance().BattleUI) uiCtrlDispatcher->Dispatch(UICtrlMsg::BasicInfoUI_Close);
    // Pays a spin whose wheel was still turning when the screen closed; if it has been paid
    // already, this does nothing.
    FinishSpin();
}

// The stored day counts from 0, so with seven days 6 is the last that can be signed and 7 ends the
// sign-in.
bool ChristmasActivityUICtrl::CanSign() {
    return !Prefs().ChristmasIsSign() && Prefs().CurchristmasSignDay() < EventModel::kSignDays;
}

void ChristmasActivityUICtrl::ChristamasSign() {
    if (!CanSign()) return Channel::Current().toast("No more times Today!");
    ChannelMgr::Instance().ShowVideoAd({this, &ChristmasActivityUICtrl::OnSignVideo}, "christmas_signin");
}

void ChristmasActivityUICtrl::OnSignVideo(bool watched) {
    // CanSign is asked again because the state may have changed while the video played; a day
    // signed meanwhile must not pay twice.
    if (!watched || !CanSign()) return;
    CommonGlobal::Instance().VideoAdd();
    // GetPhoneReward runs this inside its claim, so the marks and the fragments are reserved
    // together.
    const auto markSigned = [] {
        const int today = Prefs().CurchristmasSignDay();
        if (ChristmasSigns* day = EntryAt(Prefs().ChristmasSignsList(), today)) {
            day->isFinish = true;
            Prefs().SaveChristmasSignsList();
        }
        Prefs().SetCurchristmasSignDay(today + 1);
        Prefs().SetChristmasIsSign(true);
    };
    // The reward is read before markSigned moves the day on. With a stored day of 2, row 2 is
    // paid, entry 2 is marked and the stored day becomes 3.
    GetPhoneReward(Model().GetSignReward(), false, markSigned);
    if (IsOpen()) Ui()->UpdateSignState();
}

bool ChristmasActivityUICtrl::CanSpin() {
    return Prefs().ChristmasSpinCount() <= ChristmasSpinConstVOStatic::christmasSpinMaxCount;
}

// With a free count of 1, a spin count of 0 is free and a count of 1 already needs a video.
bool ChristmasActivityUICtrl::IsSpinFree() {
    return Prefs().ChristmasSpinCount() < ChristmasSpinConstVOStatic::christmasSpinFreeCount;
}

void ChristmasActivityUICtrl::OnClickSpin() {
    if (!IsOpen() || !CanSpin()) return;
    // Disabled before the video starts, so that a second tap cannot begin another spin meanwhile.
    Ui()->SetBtnSpin(false);
    if (IsSpinFree()) return StartRotate();
    ChannelMgr::Instance().ShowVideoAd({this, &ChristmasActivityUICtrl::OnSpinVideo}, "christmas_luckyspin");
}

// An unwatched video costs nothing: the spin count is unchanged and the button works again.
void ChristmasActivityUICtrl::OnSpinVideo(bool watched) {
    if (watched) {
        GpCardCtrl::Instance().VideoTime();
        StartRotate();
    } else if (IsOpen()) {
        Ui()->SetBtnSpin(true);
    }
}

// Fixes the prize before the wheel moves, so the animation only shows a result that is already
// drawn. The spin is counted here, not at payment, so closing the screen midway does not give it
// back.
void ChristmasActivityUICtrl::StartRotate() {
    Model().SetMaxCount();
    Prefs().SetChristmasSpinCount(Prefs().ChristmasSpinCount() + 1);
    isSpinUnpaid_ = true;
    // If the screen closed during the video there is no wheel to wait for, and the prize is paid
    // at once.
    IsOpen() ? Ui()->PlaySpin() : FinishSpin();
}

// The exchange clears the flag before paying, so of two calls for one spin, say the wheel's end
// and CloseUI, only the first pays.
void ChristmasActivityUICtrl::FinishSpin() {
    if (!std::exchange(isSpinUnpaid_, false)) return;
    const int type = Model().GetRewardType();
    if (type == EventModel::kCashCell) GetSpinReward(Model().GetReward(type));
    if (type == EventModel::kFragmentCell) GetPhoneReward(Model().GetReward(type), true);
}

// An index without an entry reads as locked, so CollectReward turns it away.
int ChristmasActivityUICtrl::CheckTaskState(int index) {
    const ChristmasTaskDate* task = EntryAt(Prefs().ChristmasTaskList(), index);
    return task ? task->taskState : ChristmasTaskState::kLocked;
}

void ChristmasActivityUICtrl::CollectReward(int index) {
    const int state = CheckTaskState(index);
    if (state == ChristmasTaskState::kClaimed) return Channel::Current().toast("Please come tomorrow!");
    if (state == ChristmasTaskState::kLocked) return Channel::Current().toast("Not enough iphones!");

    const auto claim = [this, index](bool watched) {
        // The task may have been claimed while the video played, so its state is read again before
        // paying.
        if (!watched || CheckTaskState(index) == ChristmasTaskState::kClaimed) return;
        GpCardCtrl::Instance().VideoTime();
        GetPhoneReward(Model().GetTaskReward(index), false, [this, index] {
            // The claimed mark has to come first, because UpdateTaskState skips claimed tasks and
            // would otherwise set this one back to claimable.
            FinishGetReward(index);
            UpdateTaskState();
        });
    };
    ChannelMgr::Instance().ShowVideoAd({this, claim}, "christmas_mission");
}

void ChristmasActivityUICtrl::FinishGetReward(int index) {
    if (ChristmasTaskDate* task = EntryAt(Prefs().ChristmasTaskList(), index)) {
        task->taskState = ChristmasTaskState::kClaimed;
        Prefs().SaveChristmasTaskList();
    }
}

void ChristmasActivityUICtrl::UpdateTaskState() {
    std::vector<ChristmasTaskDate>& tasks = Prefs().ChristmasTaskList();
    const std::vector<ChristmasTaskVO>& rows = EventModel::GetChristmasTaskVVoList();
    // Entries and table rows are paired by position, and the shorter of the two ends the loop.
    for (size_t i = 0; i < std::min(tasks.size(), rows.size()); ++i) {
        if (tasks[i].taskState == ChristmasTaskState::kClaimed) continue;
        // Reaching the level is enough: with a passLevel of 20, a MaxLevel of 20 makes the task
        // claimable and 19 leaves it locked.
        const bool isReached = BattleData::MaxLevel() >= rows[i].passLevel;
        tasks[i].taskState = isReached ? ChristmasTaskState::kClaimable : ChristmasTaskState::kLocked;
    }
    Prefs().SaveChristmasTaskList();
    if (IsOpen()) Ui()->UpdateTask();
}

// The fragments are written with the claim's marks, and kept with them in one reserved write, before the banner shows
// them; the end of the fly-in lets them leave, and a run that ends before it pays them at the next start. The top bar
// keeps its count until the fly-in counts it up.
void ChristmasActivityUICtrl::GetPhoneReward(float reward, bool isSpinReward,
                                             const std::function<void()>& markClaimed) {
    // Taken before anything is credited, since both the cap check and the start of the fly-in need
    // the old value.
    const float before = Prefs().IphoneValue();
    // The banner shows the amount even when it would take the fragments past the event's cap and is not paid.
    const bool isPaid = before + reward <= ChristmasSpinConstVOStatic::christmasPuzzleRange.at(1);
    // Shared, because the end of the fly-in releases it after this method has returned.
    auto reserved = std::make_shared<ReservedChanges>();
    {
        const PreferencesMgr::Claim claim(*reserved);
        // Runs whether or not the amount is paid, so the sign-in or task is used up either way.
        if (markClaimed) markClaimed();
        if (isPaid) {
            // The hold has to precede the credit, or the top bar could jump to the new value
            // before the fly-in; flyIn ends it.
            ModuleMgr::UICtrl<BasicInfoUICtrl>().HoldPhoneCount();
            CreditFragments(reward, isSpinReward);
        }
    }
    ShowBanner(kFragmentKind, reward);
    // No fly-in follows, so the marks are released at once.
    if (!isPaid) return Prefs().Release(*reserved);
    const Action landed{this, [this, reserved] {
                            Prefs().Release(*reserved);
                            if (IsOpen()) Ui()->UpdatePhoneValue();
                        }};
    // The end value is captured now, so fragments credited during the delay do not stretch this
    // fly-in.
    const auto flyIn = [before, after = Prefs().IphoneValue(), landed] {
        CommonGlobal::Instance().ShowRewardAni(RewardType::iphone, before, after, landed);
        ModuleMgr::UICtrl<BasicInfoUICtrl>().EndPhoneCountHold();
    };
    TimerUtil::GlobalSimpleTimer().AddTimer(kFlyInDelay, {this, flyIn});
}

void ChristmasActivityUICtrl::CreditFragments(float reward, bool isSpinReward) {
    Prefs().SetIphoneValue(EventModel::FragmentsAfter(reward));
    // Spin fragments are also summed on their own; the model picks the odds of the next spin by
    // that sum.
    if (isSpinReward) Prefs().SetChristmasSpinPhoneValue(Prefs().ChristmasSpinPhoneValue() + reward);
}

void ChristmasActivityUICtrl::GetSpinReward(float dayReward) {
    ShowBanner(kCashKind, dayReward);
    StatisticCtrl::Instance().PayPal_impression();
    StatisticCtrl::Instance().PayPal_click();
    // The spin is counted and its prize shown, so the prize is kept from now on and leaves at the end of the fly-in.
    auto reserved = std::make_shared<ReservedChanges>();
    GpCardCtrl::Instance().ReserveReward(dayReward, *reserved);
    const Action credit{this, [dayReward, reserved] {
                            // The guard is named so that it lives to the end of the lambda and
                            // FetchReward runs within it.
                            const PreferencesMgr::Releasing releasing(*reserved);
                            GpCardCtrl::Instance().FetchReward(dayReward);
                        }};
    const auto flyIn = [dayReward, credit] {
        CommonGlobal& common = CommonGlobal::Instance();
        // Unlike the fragments, the cash is not yet credited here, so the end value is the current
        // balance plus the prize.
        common.ShowRewardAni(RewardType::cash, common.PP(), common.PP() + dayReward, credit);
    };
    TimerUtil::GlobalSimpleTimer().AddTimer(kFlyInDelay, {this, flyIn});
}

}  // namespace tarvexo
