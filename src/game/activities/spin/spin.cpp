/*
 * Turns a watched video into a weighted draw, a wheel turn and a payment. SpinModel spreads the
 * row ids over a pool when its data is read; OnVideoWatched draws from that pool and gives the
 * result to the open view, which turns the wheel and calls SendReward after it has stopped. If the
 * screen is closed by then, the controller pays the draw directly. A row's position in the table
 * ties everything together: it is the cell's number and decides the angle.
 */
#include "game/activities/spin/spin.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <utility>

#include "framework/core/app/module_mgr.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/timer/timer_util.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "game/activities/bonus_video.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/activity_tables.h"
#include "game/app/tables/board_tables.h"
#include "game/reward/cashcard/card_prize.h"
#include "runtime/engine/random.h"
#include "runtime/engine/tween/tween.h"
#include "runtime/io/text_format.h"
#include "ui/G009_luckyspin.h"

namespace tarvexo {
namespace {

// Values of a row's `type`. With the gift switch on, a row of another type shows no prize and pays
// nothing.
constexpr int kCashCardRow = 2;
constexpr int kGiftCardRow = 4;

constexpr float kFullTurn = 360;
constexpr float kRunUp = 10 * kFullTurn;
// Half of one cell on a wheel of eight: 360 / 8 / 2.
constexpr float kHalfCell = 22.5f;
constexpr float kTurnSeconds = 2.5f;
constexpr float kPrizeDelay = 1;

const std::vector<ZQSpinVO>& Turntables() {
    return ZQSpinVOModel::Instance().GetList();
}

// Congratulation, fly-in, and then the card's engine takes the value.
void PayCard(RewardType card, int dollars) {
    CommonGlobal& common = CommonGlobal::Instance();
    const bool isGiftCard = card == RewardType::aws;
    // The prize is kept from the moment it is shown, and leaves at the end of the fly-in.
    auto reserved = std::make_shared<ReservedChanges>();
    // The reservation is shared because the callbacks below are copied from one into the next, and
    // it must last until the final one has run.
    ReserveCardPrize(card, static_cast<float>(dollars), *reserved);
    const auto pay = [&common, isGiftCard, reserved, amount = static_cast<float>(dollars)] {
        // Has to exist before the callback below, so that the credit falls within its scope.
        const PreferencesMgr::Releasing releasing(*reserved);
        isGiftCard ? common.AWSRewardAniCallback(amount) : common.PPRewardAniCallback(amount);
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CongratulationRedeemUI_Close);
    };
    const auto flyIn = [&common, card, isGiftCard, dollars, pay] {
        // Read when the fly-in starts, not when the prize is first shown, so the count runs from
        // the balance of that moment: 40 with a prize of 5 runs to 45.
        const double balance = isGiftCard ? common.AWS() : common.PP();
        common.ShowRewardAni(card, balance, balance + dollars, {&common, pay});
    };
    common.ShowCongratulateRedeemView(isGiftCard ? "congreatulation_aws" : "congreatulation_pp", dollars,
                                      isGiftCard ? "You've got {0} Amazon" : "You've got {0} Paypal", {&common, flyIn});
}

// Tests the switch and the type in the same order as SendReward. Change both together, or a cell
// will show something other than what it pays.
void ShowPrize(G009_luckyspin::com_spinItem& cell, const ZQSpinVO& row) {
    const auto show = [&cell](const char* icon, std::string amount) {
        cell.gld_spin->SetUrl(UiPackage::ItemUrl(SpinModel::skinPath, icon));
        cell.text_redeemValue->SetText(std::move(amount));
    };
    if (!CommonGlobal::Instance().GiftSwitch()) {
        show("img_rewarddiamond", ToText(row.rewardDiamond));
    } else if (row.type == kGiftCardRow) {
        show("AWS", "$" + ToText(row.rewardAzk));
    } else if (row.type == kCashCardRow) {
        show("PP", "$" + ToText(row.rewardPpk));
    }
}

}  // namespace

void SpinModel::OnReadData() {
    const bool giftSwitch = CommonGlobal::Instance().GiftSwitch();
    rates.clear();
    for (const ZQSpinVO& row : Turntables()) {
        // Weights 3, 0 and 2 for ids 1, 2 and 3 give 1, 1, 1, 3, 3, so id 2 can't come up. A
        // negative weight must be raised to 0, since as a count it would turn into a huge number.
        rates.insert(rates.end(), std::max(0, giftSwitch ? row.weightGiftOpen : row.weightGiftClose), row.id);
    }
}

std::optional<SpinDraw> SpinModel::GetRotate() const {
    if (rates.empty()) return std::nullopt;
    // An even pick from the pool gives each id its weight's share: 3 of 5 entries make 60 percent.
    const int id = rates[Random::Range(0, static_cast<int>(rates.size()))];
    // The position is looked up because ids needn't match it: with ids 10, 20 and 30, a draw of 20
    // gives index 1.
    const auto index = static_cast<int>(std::ranges::find(Turntables(), id, &ZQSpinVO::id) - Turntables().begin());
    LogUtil::LogFormat("找到id:{0},idx:{1}", id, index);
    return SpinDraw{id, index};
}

void SpinModel::SendReward(int id) {
    const ZQSpinVO& row = ZQSpinVOModel::Instance().RequireVO(id);
    if (!CommonGlobal::Instance().GiftSwitch()) {
        // Kept from the moment it is shown, and sent at the end of the fly-in.
        CommonGlobal::Instance().CongratulationToRewardAniFlow(
            row.rewardDiamond, row, "rewardDiamond", {},
            CommonGlobal::ReserveCredit(row.rewardDiamond, row, "rewardDiamond"));
    } else if (row.type == kGiftCardRow) {
        PayCard(RewardType::aws, row.rewardAzk);
    } else if (row.type == kCashCardRow) {
        PayCard(RewardType::cash, row.rewardPpk);
    }
}

class SpinUI final : public ScreenView<G009_luckyspin::com_spin, SpinUICtrl> {
public:
    SpinUI() : ScreenView({.layerType = UILayerType::Top}) {}

    void Spin(const std::optional<SpinDraw>& draw) {
        if (draw) RotateTo(draw->index, draw->id);
        // The exchange lets only the first spin of an opening lower the count, even when nothing
        // was drawn. From 2 it falls to 1 and the red point stays; from 1 it falls to 0 and the
        // point goes.
        if (std::exchange(isSpin, false) && --TarvexGlobal::Instance().spinRedCount <= 0) {
            ctrlDispatcher->Dispatch(UICtrlMsg_Logic::UIEvent_RefreshSpinRedPoint, false);
        }
    }

private:
    void OnBind() override { InitUICom(); }
    void OnOpen(const Payload&) override { UpdateDiamondPrice(); }
    void OnClose() override { uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::MainUI_ClearBtnState); }

    void InitUICom() {
        auto& wheel = *ui->com_spinreward;
        const std::array cells{wheel.item_0, wheel.item_1, wheel.item_2, wheel.item_3,
                               wheel.item_4, wheel.item_5, wheel.item_6, wheel.item_7};
        // Stops at the shorter of the two, so a short table leaves the remaining cells as the
        // package has them.
        for (size_t i = 0; i < std::min(cells.size(), Turntables().size()); ++i) ShowPrize(*cells[i], Turntables()[i]);
        wheel.SetRotation(0);
        ui->btn_close->OnClick({this, &SpinUI::OnCloseClick});
        ui->btn_free->OnClick({this, &SpinUI::OnFreeClick});
        ui->btn_diamond->SetVisible(false);
    }

    void UpdateDiamondPrice() {
        const PropConsumeVO* price =
            PropConsumeVOModel::Instance().GetVO(PreferencesMgr::Instance().SpinConsumeCount());
        if (price) ui->btn_diamond->text_number->SetText(ToText(std::abs(price->spin)));
    }

    void OnCloseClick() {
        // Closing by the button waits for the turn to end, because the prize is sent only after
        // the wheel has stopped.
        if (!inTween) CtrlCloseUI();
    }

    void OnFreeClick() {
        if (!inTween) Ctrl().SpinForVideo();
    }

    void SetInTween(bool turning) {
        inTween = turning;
        using Look = G009_luckyspin::btn_free;
        // Only the look changes here; it is inTween that makes the click handlers ignore a tap.
        ui->btn_free->cont_showStatus->SetSelectedIndex(turning ? Look::Showstatus_grey : Look::Showstatus_normal);
    }

    void RotateTo(int index, int id) {
        SetInTween(true);
        const float segment = kFullTurn / static_cast<float>(Turntables().size());
        // With eight rows, index 3 gives 45 * 3 - 22.5 = 112.5. The half cell added below brings
        // the wheel to -135, exactly three cells round; the two halves cancel only with eight
        // rows.
        const float target = segment * static_cast<float>(index) - segment / 2;
        const auto stop = [this, target, id] {
            LogUtil::LogFormat("rotate  =={0}", target);
            // The same angle without the ten full turns: -3735 becomes -135. Otherwise the next
            // spin, whose end is counted from 0 and not from the present angle, would hardly move.
            ui->com_spinreward->SetRotation(-kHalfCell - target);
            ui->tra_win->Play();
            TimerUtil::GlobalTimer().AddTimer(kPrizeDelay, {this, [this, id] { OnReward(id); }});
        };
        ui->tra_tick->Play();
        ui->com_spinreward->TweenRotate(-kRunUp - target - kHalfCell, kTurnSeconds)
            .SetEase(Ease::OutCirc)
            .OnComplete({this, stop});
    }

    void OnReward(int id) {
        // Sent before the lock is lifted, so no new spin or close can slip in ahead of the prize.
        ModuleMgr::Model<SpinModel>().SendReward(id);
        SetInTween(false);
    }

    bool inTween = false;  // from the start of a turn until its prize is paid
    bool isSpin = true;    // until this opening's first spin
};

SpinUICtrl::SpinUICtrl() : ScreenCtrl(UICtrlMsg_Logic::Ctrl_SpinOpen) {}

void SpinUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::OpenSpin, {this, &SpinUICtrl::OpenUI});
}

void SpinUICtrl::SpinForVideo() {
    ChannelMgr::Instance().SendStatisticEvent("spin_ad_ui_click");
    ShowBonusVideo("LUCKY_SPIN", {this, &SpinUICtrl::OnVideoWatched});
}

void SpinUICtrl::OnVideoWatched() {
    SpinModel& model = ModuleMgr::Model<SpinModel>();
    // Drawn before the screen is checked, so a player who has closed it still gets a prize for the
    // video, only without the wheel. An empty pool pays nothing on either path.
    const std::optional<SpinDraw> draw = model.GetRotate();
    if (IsOpen()) {
        Ui()->Spin(draw);
    } else if (draw) {
        model.SendReward(draw->id);
    }
    ChannelMgr::Instance().SendStatisticEvent("spin_ad_ui_click_suc");
}

}  // namespace tarvexo
