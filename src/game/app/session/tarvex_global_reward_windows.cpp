// Decides which reward window opens when one clear of the board earns several.
#include <utility>

#include "framework/core/event/dispatchers.h"
#include "framework/core/timer/timer_util.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/feature_links.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/common_tables.h"
#include "game/app/tables/reward_tables.h"
#include "runtime/engine/random.h"

namespace tarvexo {
namespace {

// The rows of the WindowPriority table.
enum class WindowRow { Slot = 1, CashCard, Diamond, Chest, GiftBox, Combo, FlopCard, GiftCard, LongTerm };

// The enumerator's number is the row's id, counted from Slot as 1, so Combo is row 6. A name
// inserted in the middle would shift those after it.
int PriorityOf(WindowRow row) {
    return WindowPriorityVOModel::Instance().RequireVO(static_cast<int>(row)).priority;
}

void Open(MsgId window, const Payload& source = {}) {
    UICtrlDispatcher::Instance().Dispatch(window, source);
}

Action Opening(MsgId window, const Payload& source = {}) {
    // Message and payload are captured by value because the action runs from a timer, after the
    // trigger's arguments are gone.
    return Action::Unowned([window, source] { Open(window, source); });
}

// A function and not an Opening(), so that the slot index is read when the window opens and not
// when it is triggered.
void OpenSlotWindow() {
    Open(UICtrlMsg_Logic::SlotUI_Open, PreferencesMgr::Instance().SlotIndex());
}

void OpenChestWindow() {
    // Despite its name, the rate is the chance of the cash card.
    if (Random::Value() > CommonVOModel::Value("awsGiftRate")) {
        Open(UICtrlMsg::AWSUI_Open, AWSNumber::chest);
    } else {
        Open(UICtrlMsg::PPcardUI_Open, PaypalNumber::chest);
    }
}

void OpenComboWindow() {
    const float draw = Random::Value();
    if (!CommonGlobal::Instance().GiftSwitch()) {
        const auto paidSoFar = static_cast<float>(PreferencesMgr::Instance().CombodiamondLimit());
        // At the limit no window opens, although the combo has used up its claim; a trigger that
        // lost to it does not come back.
        if (CommonVOModel::Value("combodiamondLimit") > paidSoFar)
            Open(UICtrlMsg::DiamonsUI_Open, DiamonsNumber::Combo);
    } else if (CommonVOModel::Value("comboPaypalRate") > draw) {
        Open(UICtrlMsg::PPcardUI_Open, PaypalNumber::combo);
    } else {
        Open(UICtrlMsg::AWSUI_Open, AWSNumber::combo);
    }
}

}  // namespace

void TarvexGlobal::RewardUIpriority() {
    // GiftBox has no field, as MoveReward opens its window without a trigger.
    priorities_ = {.slotBlock = PriorityOf(WindowRow::Slot),
                   .ppBlock = PriorityOf(WindowRow::CashCard),
                   .diaBlock = PriorityOf(WindowRow::Diamond),
                   .chestBlock = PriorityOf(WindowRow::Chest),
                   .comboReward = PriorityOf(WindowRow::Combo),
                   .cardBlock = PriorityOf(WindowRow::FlopCard),
                   .awsBlock = PriorityOf(WindowRow::GiftCard),
                   .longReward = PriorityOf(WindowRow::LongTerm)};
    // A trigger still waiting on a quiet board finds its claim gone and lapses. The deferred
    // window is left alone, so it outlives the change of game.
    openRewardInt = 0;
}

bool TarvexGlobal::openReward() const {
    return FeatureLinks::isBoardQuiet();
}

// Each trigger claims openRewardInt if its priority is lower, then checks after rewardTime whether
// the claim is still its own. With slot at 5 and combo at 3, combo holds the claim whichever comes
// first; slot finds 3, or 0 once combo has opened, and is dropped. As 0 means unclaimed,
// priorities must not be 0.
void TarvexGlobal::Trigger(int priority, Action openWindow) {
    if (!BattleUI) return Defer(priority, std::move(openWindow));
    if (openRewardInt == 0 || priority < openRewardInt) openRewardInt = priority;
    // Quiet is sampled when the wait begins. A board busy at 0 s and quiet at 0.05 s is sampled
    // again then, and the window opens at 0.10 s. The repeated Trigger also renews the claim, or
    // defers the window if the battle screen has closed meanwhile.
    const auto nextStep = [this, priority, openWindow, wasQuiet = openReward()] {
        if (!wasQuiet) {
            Trigger(priority, openWindow);
        } else if (openRewardInt == priority) {
            // Released first, so that a claim made while the window opens is not wiped.
            openRewardInt = 0;
            openWindow();
        }
    };
    TimerUtil::GlobalTimer().AddTimer(rewardTime, {this, nextStep});
}

// Left to the next game's arbitration, a window of better rank earned there would drop it for good.
void TarvexGlobal::Defer(int priority, Action openWindow) {
    const bool isWaiting = deferredPriority_ != 0;
    if (!isWaiting || priority < deferredPriority_) {
        deferredPriority_ = priority;
        deferredWindow_ = std::move(openWindow);
    }
    // One wait serves whichever window is stored at its end. A second would outlast the first and
    // call an emptied deferredWindow_.
    if (!isWaiting) AwaitDeferred();
}

void TarvexGlobal::AwaitDeferred() {
    const auto nextStep = [this, couldOpen = CanOpenDeferred()] {
        // The conditions must hold at both ends of one rewardTime; otherwise the wait starts
        // afresh.
        if (!couldOpen || !CanOpenDeferred()) return AwaitDeferred();
        deferredPriority_ = 0;
        std::exchange(deferredWindow_, {})();
    };
    TimerUtil::GlobalTimer().AddTimer(rewardTime, {this, nextStep});
}

// Gives way to any claim of the running game without comparing priorities.
bool TarvexGlobal::CanOpenDeferred() const {
    return BattleUI && openReward() && openRewardInt == 0 && !OpenRewardUI;
}

void TarvexGlobal::SlotBlockReward() {
    Trigger(priorities_.slotBlock, &OpenSlotWindow);
}

void TarvexGlobal::PPBlockReward(const Payload& args) {
    Trigger(priorities_.ppBlock, Opening(UICtrlMsg::PPcardUI_Open, args));
}

void TarvexGlobal::DiaBlockReward(const Payload& args) {
    Trigger(priorities_.diaBlock, Opening(UICtrlMsg::DiamonsUI_Open, args));
}

void TarvexGlobal::AWSBlockReward(const Payload& args) {
    Trigger(priorities_.awsBlock, Opening(UICtrlMsg::AWSUI_Open, args));
}

void TarvexGlobal::BoxBlockReward() {
    Trigger(priorities_.chestBlock, &OpenChestWindow);
}

void TarvexGlobal::ComboReward() {
    Trigger(priorities_.comboReward, &OpenComboWindow);
}

// Ranked by the FlopCard row; the CashCard row belongs to PPBlockReward.
void TarvexGlobal::CashBlockReward() {
    Trigger(priorities_.cardBlock, Opening(UICtrlMsg::Card));
}

void TarvexGlobal::LongReward() {
    Trigger(priorities_.longReward, Opening(UICtrlMsg::PPcardUI_Open, PaypalNumber::longTermReward));
}

// Takes no claim, so it neither competes with waiting triggers nor cancels them. Here a draw below
// the rate opens AWSUI, the reverse of the chest.
void TarvexGlobal::MoveReward() {
    const float draw = Random::Value();
    if (!CommonGlobal::Instance().GiftSwitch()) {
        Open(UICtrlMsg::DiamonsUI_Open, DiamonsNumber::Lihe);
    } else if (draw < CommonVOModel::Value("randomGiftAwsRate")) {
        Open(UICtrlMsg::AWSUI_Open, AWSNumber::moveGiftBox);
    } else {
        Open(UICtrlMsg::PPcardUI_Open, PaypalNumber::moveGiftBox);
    }
}

}  // namespace tarvexo
