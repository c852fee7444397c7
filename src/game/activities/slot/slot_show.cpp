/*
 * Runs one spin of the slot machine, from the message that opens it to the popup that pays. OpenUI
 * settles the row, the symbol and the phone amount first, because the view builds its reels from
 * Symbol() while opening. The spin button then slides three prepared strips down, and the end of
 * the last one leads through a timer to ShowPrize, which hands control back to the controller's
 * GetRewardType. From there the machine either stays open under the reward popup or closes.
 */
#include "game/activities/slot/slot_show.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "framework/core/timer/timer_util.h"
#include "framework/platform/audio/audio_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "framework/ui/ui_mgr.h"
#include "game/activities/slot/slot_rules.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/activity_tables.h"
#include "game/app/tables/reward_tables.h"
#include "game/reward/core/zq_tools.h"
#include "game/reward/overlay/pp_tips.h"
#include "runtime/engine/random.h"
#include "runtime/engine/scene/scene_object.h"
#include "ui/ZQ159_Slot.h"

namespace tarvexo {
namespace {

using ZQ159_Slot::com_item;
using ZQ159_Slot::com_list;

// One time per reel, which also sets the size of the array that Reels() returns. The last must be
// the longest, since the prize waits for that reel alone.
constexpr std::array kReelSeconds{4.1f, 4.3f, 4.5f};
constexpr float kPrizeDelaySeconds = 0.5f;
constexpr float kFlyEffectDelaySeconds = 0.5f;

// Matched against the screens' uiName. A popup missing here counts as no popup, and the machine
// would close at once.
constexpr std::array<std::string_view, 6> kRewardPopups{"PPCardUI",     "BigPPUI",  "DiamonsUI",
                                                        "BigDiamonsUI", "IphoneUI", "AWSUI"};

// Only a popup drawn above the machine can close it: one that was open before the spin lies beneath it, and the
// machine's mask keeps it from being tapped.
bool IsRewardPopupAbove(const BaseUI* machine) {
    // Reads the list as ordered from bottom to top. If the machine isn't in it, the search starts
    // at the end and the answer is false.
    const std::vector<BaseUI*> screens = UIMgr::Instance().OpenScreens();
    return std::any_of(std::ranges::find(screens, machine), screens.end(), [](const BaseUI* screen) {
        return screen->IsOpen() && std::ranges::find(kRewardPopups, screen->uiName) != kRewardPopups.end();
    });
}

// Symbols count from 1 and the controller's pages from 0, so symbol 9 shows page 8.
void ShowSymbol(com_item& cell, int symbol) {
    cell.cont_index->SetSelectedIndex(symbol - 1);
}

// The cell above the strip's top fills the window once the reel has stopped.
void PlaceStrip(com_list& reel, float y) {
    // Both parts must move together: with the strip at 0 and a cell 300 high, the extra cell goes
    // to -300.
    reel.list_rot->SetY(y);
    reel.item_above->SetY(y - reel.item_above->Height());
}

}  // namespace

class SlotUI final : public ScreenView<ZQ159_Slot::com_slot, SlotUICtrl> {
public:
    SlotUI()
        : ScreenView({.layerType = UILayerType::Tips,
                      .isClosetWorldRaycast = true,
                      .isNeedUIAnimation = true,
                      .isNeedUIMask = true}) {}

private:
    void OnOpenBefore(const Payload&) override {
        ui->text1->SetText("Go [color=#FD2500]777[/color] To Get Big Win");
        for (const Handle<com_list>& reel : Reels()) BuildReel(*reel);
        ui->btn_an->OnClick({this, &SlotUI::OnBtnSpin});
        ui->btn_close->OnClick({this, &SlotUI::CtrlCloseUI});
    }

    // A fourth time in kReelSeconds needs a fourth list here, or the last handle stays empty and
    // is dereferenced all the same.
    std::array<Handle<com_list>, kReelSeconds.size()> Reels() const { return {ui->list1, ui->list2, ui->list3}; }
    // Used for the setback in BuildReel and again for the spin, so the two cancel out. That holds
    // because the symbol can't change while the machine is open: OpenUI then returns early.
    float Travel(const com_list& reel) const { return slot::ReelTravel(Ctrl().Symbol(), reel.Height()); }

    // Sets the strip back by one spin from where its top cell would lie in the middle of the window.
    void BuildReel(com_list& reel) {
        const int symbol = Ctrl().Symbol();
        List& strip = *reel.list_rot;
        strip.ReturnItemsToPool();
        // For symbol 4 the strip has 4 + 3 * 9 = 31 cells, reading 4, 3, 2, 1, 9 and so on from
        // the top, down to 1 at the bottom.
        for (const int shown : slot::ReelStrip(symbol)) ShowSymbol(*strip.AddPooledItem<com_item>(), shown);
        strip.FitToItems();
        // Carries the sequence on past the top: 5 above a 4, and 1 above a 9.
        ShowSymbol(*reel.item_above, symbol % slot::kSymbolCount + 1);
        PlaceStrip(reel, (reel.Height() - reel.item_above->Height()) / 2 - Travel(reel));
    }

    void OnBtnSpin() {
        if (!IsOpen()) return;
        Tween lastReel;
        // Each pass overwrites lastReel, so the completion handler below hangs on the third reel,
        // the one that takes 4.5 seconds.
        for (size_t i = 0; i < kReelSeconds.size(); ++i) lastReel = StartRot(*Reels()[i], kReelSeconds[i]);
        lastReel.OnComplete({this, &SlotUI::OnReelsStopped});
        AudioMgr::Instance().PlayDynamicEffect("slot");
        ui->img_hand->SetVisible(false);
        // Stops a second spin and a close in mid-spin. Nothing in this view turns the two buttons
        // on again.
        ui->btn_an->SetEnabled(false);
        ui->btn_close->SetEnabled(false);
        ui->t3->Play();
    }

    Tween StartRot(com_list& reel, float seconds) {
        const float start = reel.list_rot->Y();
        return Tween::Value(reel, start, start + Travel(reel), seconds, [&reel](float y) { PlaceStrip(reel, y); })
            .SetEase(Ease::InOutSine);
    }

    void OnReelsStopped() { TimerUtil::GlobalSimpleTimer().AddTimer(kPrizeDelaySeconds, {this, &SlotUI::ShowPrize}); }

    void ShowPrize() {
        // The timer is a global one, so the machine may have been closed during the delay.
        if (!IsOpen()) return;
        // Down to the popups' layer, so that the one that opens lies above the machine.
        UIMgr::Instance().SetUILayer(this, UILayerType::Top);
        Ctrl().GetRewardType();
    }
};

SlotUICtrl::SlotUICtrl() : ScreenCtrl(UICtrlMsg_Logic::SlotUI_Open, UICtrlMsg_Logic::SlotUI_Close) {}

void SlotUICtrl::OpenUI(const Payload& args) {
    if (!CommonGlobal::Instance().GiftSwitch() || IsOpen() || !args.HasValue()) return;
    // Must come before ScreenCtrl::OpenUI, which brings up the view that reads the symbol.
    const int rowId = SetInfo(args.Get<int>());
    TarvexGlobal& session = TarvexGlobal::Instance();
    session.OpenRewardUI = true;
    ScreenCtrl::OpenUI(rowId);
    session.SlotUI = true;
    CommonGlobal::Instance().DestroyLihe();
}

void SlotUICtrl::CloseUI(const Payload& /*args*/) {
    // A close message that comes while the machine isn't open leaves both session flags as they
    // are.
    if (!IsOpen()) return;
    TarvexGlobal::Instance().OpenRewardUI = false;
    TarvexGlobal::Instance().SlotUI = false;
    ScreenCtrl::CloseUI();
}

int SlotUICtrl::SetInfo(int rowId) {
    const NewSlotVOModel& table = NewSlotVOModel::Instance();
    // Takes the ids to run from 1 without gaps. With 20 rows, both 0 and 21 fall back to row 1.
    if (rowId < 1 || rowId > std::ssize(table.GetList())) rowId = 1;
    const NewSlotVO& row = table.RequireVO(rowId);
    rewardType = row.rewardType;
    iphoneValue = GetIphoneValue();
    // Drawn once and kept, because SymbolFor picks lucky signs at random and a second call could
    // name another symbol than the reels show.
    slotType1 = slot::SymbolFor(row.slotType.at(0));
    return rowId;
}

// Gives 0 when no row fits the balance, or when the draw would bring it up to the range's upper
// end. With an end of 100 and 95 held, a draw of 4 stands, while 5 becomes 0.
float SlotUICtrl::GetIphoneValue() {
    const float held = PreferencesMgr::Instance().IphoneValue();
    const FlopDataVO* row = ZqUtils::RowForBalance(FlopDataVOModel::Instance().GetList(), &FlopDataVO::phone, held);
    if (!row) return 0;
    const float amount = Random::Range(row->rewardRange.at(0), row->rewardRange.at(1));
    return held + amount >= ChristmasSpinConstVOStatic::christmasPuzzleRange.at(1) ? 0 : amount;
}

void SlotUICtrl::GetRewardType() {
    // The popup has to be on screen when this returns, since the open screens are checked straight
    // afterwards.
    OpenPopup();
    // The machine's own buttons are off by now, so without a popup of its own nothing else would close it.
    IsRewardPopupAbove(Ui().Get()) ? ReplayFlyEffect() : CloseUI();
}

void SlotUICtrl::OpenPopup() {
    if (rewardType == slot::kRewardPhone) {
        // The popup turns down an amount of 0, saying so, and the machine then ends by itself.
        uiCtrlDispatcher->Dispatch(UICtrlMsg::IphoneUI_Open, iphoneValue);
    } else if (rewardType == slot::kRewardCashCard) {
        // Has to precede the open message, as the card popup's own close is among those sent.
        CloseAllRewardUI();
        uiCtrlDispatcher->Dispatch(UICtrlMsg::PPcardUI_Open, slotType1 == slot::kCash        ? PaypalNumber::slotType2
                                                             : slotType1 == slot::kCashStack ? PaypalNumber::slotType3
                                                                                             : PaypalNumber::slotType5);
    } else if (rewardType == slot::kRewardDiamonds) {
        CloseAllRewardUI();
        // A seven comes only from SymbolFor's draw among the lucky signs, so for such a row that
        // draw also decides the amount.
        uiCtrlDispatcher->Dispatch(UICtrlMsg::DiamonsUI_Open,
                                   slotType1 == slot::kSeven ? DiamonsNumber::slotType1 : DiamonsNumber::slotType5);
    } else if (slotType1 == slot::kGiftCards || slotType1 == slot::kGiftCard) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::AWSUI_Open,
                                   slotType1 == slot::kGiftCards ? AWSNumber::slot6 : AWSNumber::slot4);
    }
}

void SlotUICtrl::CloseAllRewardUI() {
    for (const MsgId close : {UICtrlMsg::PPCardUI_Close, UICtrlMsg::DiamonsUI_Close, UICtrlMsg::DiamonsBigUI_Close,
                              UICtrlMsg::PPcardBigUI_Close, UICtrlMsg::AWSUI_Close}) {
        uiCtrlDispatcher->Dispatch(close);
    }
}

void SlotUICtrl::ReplayFlyEffect() {
    const char* name = rewardType == slot::kRewardPhone      ? "EffectIphoneFlyReward"
                       : rewardType == slot::kRewardCashCard ? "EffectPPKFlyReward"
                                                             : "EffectCoinFlyReward";
    SceneObject* effect = PPTips::Instance().Object().Find(name);
    if (!effect) return;
    // Switching the effect off now and on again after the delay makes it start afresh. Rows of
    // gift-card value share the coin effect with diamonds.
    effect->SetActive(false);
    TimerUtil::GlobalSimpleTimer().AddTimer(kFlyEffectDelaySeconds, {effect, [effect] { effect->SetActive(true); }});
}

}  // namespace tarvexo
