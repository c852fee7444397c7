/*
 * Takes a gift from its flight into the box to its payment. After the fly-in a loop timer counts
 * down, and the gift ends either in Collect, which pays after a watched video, or in Expire.
 * Diamonds are written down before their animation starts, whereas props are added to the stock
 * when their icon's flight time is over. The endings send the same message, and isCanClose tells
 * others whether the box is in the middle of something.
 */
#include "game/puzzle/battle/gift_reward_box.h"

#include <memory>
#include <utility>

#include "framework/core/app/module_mgr.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/timer/timer_util.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/common_tables.h"
#include "game/app/tables/reward_tables.h"
#include "game/puzzle/battle/battle_model.h"
#include "game/puzzle/battle/battle_ui.h"
#include "game/puzzle/battle/counter_fly_in.h"
#include "game/puzzle/battle/prop_stock.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/reward/cashcard/prop_limit_ctrl.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

constexpr int kTicksPerSecond = 10;
// Shared by the icon's move and the arrival timer, so that both end together.
constexpr float kFlightSeconds = 2;

int GiftCount() {
    return BattleDataMgr::Instance().giftCount;
}

std::string IconUrl(const RewardData& gift) {
    return UiPackage::ItemUrl("A000_common", gift.name);
}

bool IsDiamonds(const RewardData& gift) {
    return gift.giftType == GiftType::Diamind;
}

// The distance from OneProp is the index into kKinds, so the prop gift types must be consecutive
// and in the same order. Diamonds have to be sorted out before this call.
GivePorpType PropKindOf(const RewardData& gift) {
    return PropStock::kKinds.at(static_cast<int>(gift.giftType) - static_cast<int>(GiftType::OneProp));
}

void AnnounceGiftDone() {
    CtrlDispatcher::Instance().Dispatch(GamePlayMsg::CheckGiftTimeDown, false);
}

}  // namespace

void GiftRewardBox::Attach(BattleUI& view) {
    view_ = view;
    isCanClose = true;
    // Remembers the icon's resting place, because InitRewardPos moves it and a collected prop
    // starts its flight from here.
    giftPos = view.ui->gld_reward->Position();
    view.ui->com_giftreward->OnClick({this, &GiftRewardBox::Collect});
}

// The countdown must stop before the view goes, since ShowTimeLeft and Expire use view_ without a
// check.
void GiftRewardBox::Detach() {
    StopCountDown();
    view_ = {};
}

void GiftRewardBox::InitRewardPos(const Payload& position) {
    if (view_) view_->ui->gld_reward->SetPosition(Vec2(position.Get<glm::vec3>()));
}

// The old gift's countdown is stopped before its record is replaced, or it could expire the new
// gift. The box is visible from the start of the flight, so the gift can be collected before it
// lands.
void GiftRewardBox::RefreshRewardAnima(const Payload& gift) {
    if (!view_) return;
    StopCountDown();
    rewardata = gift.Get<RewardData>();
    auto& box = *view_->ui->com_giftreward;
    box.gld_gift->SetUrl(IconUrl(rewardata));
    box.text_diamondNum->SetText("0");
    box.text_second->SetText("0s");
    box.SetVisible(true);

    // Tied to the view and not to this box, as a countdown has no use without the screen that
    // shows it.
    const Action startCountDown{view_, [this] { GiftCountDown(); }};
    if (!IsDiamonds(rewardata)) return FlyIcon(rewardata, Vec2(rewardata.pos), startCountDown);
    const BattleDataMgr& anchors = BattleDataMgr::Instance();
    TarvexGlobal::Instance().ShowRewardAni(RewardType::diamond, 0, GiftCount(), anchors.comGiftRewardPos,
                                           anchors.comGiftRewardText, anchors.comGiftRewardObject, {}, startCountDown);
}

void GiftRewardBox::RefreshPropRewardAnima(const Payload& gift) {
    const RewardData* props = gift.As<RewardData>();
    if (!view_ || !props) return;
    // The gift and its count are copied now, because giftCount may belong to another gift by the
    // time the icon lands.
    const auto grant = [props = *props, count = GiftCount()] {
        if (!IsDiamonds(props)) PropStock::Add(PropKindOf(props), count);
        AnnounceGiftDone();
    };
    FlyIcon(*props, Vec2(props->pos), {this, grant});
}

void GiftRewardBox::FlyIcon(const RewardData& gift, glm::vec2 target, Action onArrival) {
    // The arrival timer is set before the view is checked, so the action runs even without a
    // screen to show the flight.
    TimerUtil::GlobalSimpleTimer().AddTimer(kFlightSeconds, std::move(onArrival));
    if (!view_) return;
    Loader& icon = *view_->ui->gld_reward;
    // One icon serves all these flights. An earlier move left running would pull it away, and its
    // end would hide it; the earlier flight's arrival timer is not affected.
    Tween::KillAllOf(icon);
    icon.SetUrl(IconUrl(gift));
    icon.SetVisible(true);
    icon.TweenMove(target, kFlightSeconds).OnComplete({&icon, [&icon] { icon.SetVisible(false); }});
}

void GiftRewardBox::GiftCountDown() {
    // A gift that was collected while it flew in must not also run out.
    if (!view_ || !view_->ui->com_giftreward->Visible()) return;
    StopCountDown();
    view_->ui->com_giftreward->text_diamondNum->SetText(ToText(GiftCount()));
    // The cast drops the fraction before the multiplication: 12.7 seconds become 12, which is 120
    // ticks.
    tempTime = static_cast<int>(CommonVOModel::Value("giftTime")) * kTicksPerSecond;
    ShowTimeLeft();
    timer = TimerUtil::GlobalTimer().AddLoopTimer(1.0f / kTicksPerSecond, {this, &GiftRewardBox::UpdateTimer});
}

void GiftRewardBox::StopCountDown() {
    // The handle is emptied before the timer is disposed of, so a second call does nothing and
    // UpdateTimer sees that there is no timer.
    if (timer) std::exchange(timer, {})->Dispose();
}

void GiftRewardBox::UpdateTimer() {
    if (!timer) return;
    // "0s" stays up for one tick before the gift runs out.
    if (--tempTime < 0) return Expire();
    ShowTimeLeft();
    // In the last second, from 10 ticks down, isCanClose turns false. Collecting sets it back at
    // once, as does the expiry of a prop gift; expired diamonds set it back when they reach the
    // bank.
    if (tempTime <= kTicksPerSecond) isCanClose = false;
}

void GiftRewardBox::ShowTimeLeft() {
    view_->ui->com_giftreward->text_second->SetText(ToText(static_cast<float>(tempTime) / kTicksPerSecond) + "s");
}

void GiftRewardBox::Expire() {
    StopCountDown();
    view_->ui->com_giftreward->SetVisible(false);
    if (IsDiamonds(rewardata)) {
        const BattleDataMgr& anchors = BattleDataMgr::Instance();
        PreferencesMgr& prefs = PreferencesMgr::Instance();
        // The old sum is read before the write, as the fly-in needs both ends: 40 banked and a
        // gift of 10 count from 40 to 50.
        const int banked = prefs.BankDiamond();
        const int count = GiftCount();
        // The bank's new sum is kept in a reserved write before the fly-in shows it; its end lets it leave, and a run
        // that ends before it pays it at the next start.
        auto reserved = std::make_shared<ReservedChanges>();
        {
            // The braces limit the claim to this one write.
            const PreferencesMgr::Claim claim(*reserved);
            prefs.SetBankDiamond(banked + count);
        }
        TarvexGlobal::Instance().ShowRewardAni(RewardType::diamond, banked, banked + count, anchors.bankDiamondPos,
                                               anchors.bankText, anchors.bankObject, "DiamondToBank",
                                               {this, [this, count, reserved] {
                                                    PreferencesMgr::Instance().Release(*reserved);
                                                    PayIntoBank(count);
                                                }});
        view_->RefreshBank();
    } else {
        // A prop gift has nothing on its way to the bank, so there is no arrival to wait for.
        isCanClose = true;
    }
    AnnounceGiftDone();
}

// Raises the model's own figure at arrival; the saved sum was already written when the gift
// expired.
void GiftRewardBox::PayIntoBank(int diamonds) {
    ModuleMgr::Model<BattleModel>().bankDiamond += diamonds;
    isCanClose = true;
    // The bank has no counter on this screen, so the fly-in has counted on the player's own.
    if (view_) view_->RefreshDiamond();
}

// The box is hidden and the countdown stopped before the video starts, so the gift cannot run out
// while it plays. A fly-in that lands later finds the box hidden and starts no countdown.
void GiftRewardBox::Collect() {
    if (!view_) return;
    isCanClose = true;
    ChannelMgr::Instance().SendStatisticEvent("gift_time_ui_click");
    view_->ui->com_giftreward->SetVisible(false);
    StopCountDown();
    ChannelMgr::Instance().ShowVideoAd({this, &GiftRewardBox::OnVideoEnd}, "GIFYREWARD");
}

// Without a full view nothing is paid, but the end of the gift is announced all the same.
void GiftRewardBox::OnVideoEnd(bool watched) {
    if (watched) {
        CommonGlobal::Instance().VideoAdd();
        PropLimitCtrl::Instance().addPropUseCount();
        LogUtil::Log(Format("BattleDataMgr.Instance.giftCount ={0}", GiftCount()));
        ChannelMgr::Instance().SendStatisticEvent("gift_time_ui_click_suc");
        PayCollectedGift();
    }
    AnnounceGiftDone();
}

void GiftRewardBox::PayCollectedGift() {
    // Read once, so that the payment and the animation use the same number.
    const int count = GiftCount();
    if (IsDiamonds(rewardata)) {
        // Kept in a reserved write before the fly-in shows them; its end lets them leave, and a run that ends before it
        // pays them at the next start.
        auto reserved = std::make_shared<ReservedChanges>();
        {
            const PreferencesMgr::Reserving reserving(*reserved);
            PayDiamondGift(count);
        }
        return CounterFlyIn::Diamonds(count, {this, [reserved] { PreferencesMgr::Instance().Release(*reserved); }});
    }
    const GivePorpType kind = PropKindOf(rewardata);
    // InitRewardPos may have left the icon elsewhere, so it is put back to its resting place
    // first.
    if (view_) view_->ui->gld_reward->SetPosition(giftPos);
    FlyIcon(rewardata, view_ ? view_->Prop(kind).Position() : giftPos,
            {this, [kind, count] { PropStock::Add(kind, count); }});
}

void GiftRewardBox::PayDiamondGift(int diamonds) {
    // The treasure popup names the row when it hands the gift over; a gift that came some other way pays by the
    // level's.
    const BattleDataMgr& battle = BattleDataMgr::Instance();
    const TreasureBlockNewVO& row = battle.treasureBlockVO
                                        ? *battle.treasureBlockVO
                                        : TreasureBlockNewVOModel::Instance().RequireVO(battle.battleData.CurLevel());
    // Whole division drops the rest: 25 diamonds with 10 to a unit make 2 units. A row without
    // diamonds gives 0 units, which also avoids dividing by zero.
    const int units = row.diamindNum == 0 ? 0 : diamonds / row.diamindNum;
    for (int unit = 0; unit < units; ++unit) {
        TarvexGlobal::Instance().RaiseDiamondForAlone(row.diamindNum, row, "diamindNum");
    }
}

}  // namespace tarvexo
