/*
 * Takes a tapped card through a chain of callbacks: a video unless it is the first, the turn away,
 * the reveal, the payment and the end of the fly-in. The panel's isOpening is shared by its cards
 * and stays set along the chain, so one card opens at a time. CardNum is shared too and advances
 * only in Settle, so Reveal and Settle see the same prize.
 */
#include "game/puzzle/flop/card_ctrl.h"

#include "framework/core/debug/log_util.h"
#include "framework/core/event/dispatchers.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/reward_records.h"
#include "game/app/session/statistic_ctrl.h"
#include "game/app/session/tarvex_global.h"
#include "game/puzzle/battle/counter_fly_in.h"
#include "game/puzzle/flop/card.h"
#include "game/redeem/giftcard/aws_card_ctrl.h"
#include "game/reward/cashcard/card_prize.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/overlay/pp_tips.h"
#include "runtime/engine/canvas/canvas_button.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/engine/tween/tween.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

constexpr float kTurnAwaySeconds = 0.5f;

int& CardsOpened() {
    return CommonGlobal::Instance().CardNum;
}

}  // namespace

TARVEXO_COMPONENT(CardCtrl);

void CardCtrl::Describe(FieldList& fields) {
    fields.Operation("OnClick", &CardCtrl::OnClick).Operation("Exit", &CardCtrl::Exit);
}

Card& CardCtrl::Game() const {
    return Object().Require<Card>("../..");
}

void CardCtrl::OnClick() {
    if (Game().isOpening) return;
    Game().isOpening = true;
    if (CardsOpened() == 0) return TurnAway();
    ChannelMgr::Instance().ShowVideoAd({this, &CardCtrl::OnVideoEnd}, "Flop");
}

void CardCtrl::OnVideoEnd(bool watched) {
    // A video that was not watched frees the panel for another try; a watched one keeps it locked
    // until IsEnd.
    Game().isOpening = watched;
    if (!watched) return;
    GpCardCtrl::Instance().VideoTime();
    TurnAway();
}

void CardCtrl::TurnAway() {
    // Stays off after the card is opened; Card::Shuffle enables it again after the next deal.
    Object().Require<CanvasButton>(".").interactable = false;
    Tween::Rotate(Object(), Card::kEdgeOn, kTurnAwaySeconds).OnComplete({this, &CardCtrl::Reveal});
}

void CardCtrl::Reveal() {
    Card& game = Game();
    if (Object().Parent() != &game.Backs()) {
        game.isOpening = false;
        return LogUtil::LogError("自定义：this.name = " + Object().Name());
    }
    // Backs and faces are paired by index: the third back has place 2 and turns up face 2,
    // repainted below with the prize now due.
    const int place = Object().SiblingIndex();
    const FlopPrize prize = game.NextPrize();
    reserved = std::make_shared<ReservedChanges>();
    ReserveCardPrize(prize.IsGiftCard() ? RewardType::aws : RewardType::cash, prize.value, *reserved);
    game.Faces().SetActive(true);
    game.ShowFace(place, prize, "+" + ToText(prize.value));
    Tween::Rotate(game.Faces().Child(place), Card::kFlat, Card::kTurnSeconds).OnComplete({this, &CardCtrl::Settle});
}

void CardCtrl::Settle() {
    // Must be read before the count goes up, or the next card's prize would be paid. With CardNum
    // 0 this is the first prize; the count then becomes 1 and the backs change.
    const FlopPrize prize = Game().NextPrize();
    if (++CardsOpened() == 1) Game().ShowBacks(true);
    ReservedChanges none;
    // Lives until Settle returns, so it spans the payment calls below. The empty `none` serves
    // when nothing was reserved.
    const PreferencesMgr::Releasing releasing(reserved ? *reserved : none);
    if (prize.IsGiftCard()) {
        CounterFlyIn::GiftCard(prize.value, {this, &CardCtrl::IsEnd});
        AwsCardCtrl::Instance().AWSFetchReward(prize.value);
    } else {
        StatisticCtrl::Instance().PayPal_impression();
        StatisticCtrl::Instance().PayPal_click();
        CounterFlyIn::CashCard(prize.value, {this, &CardCtrl::IsEnd});
        GpCardCtrl::Instance().FetchReward(prize.value);
    }
}

void CardCtrl::IsEnd() {
    // Has to come before Exit, which returns at once while this is set.
    Game().isOpening = false;
    Game().ShowProgress(CardsOpened());
    if (CardsOpened() < FlopRules::kCards) return;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::AWSUI_Open, AWSNumber::card);
    Exit();
}

void CardCtrl::Exit() {
    if (Game().isOpening) return;
    // Tested before the count is zeroed below, since it tells whether the game is left with no
    // card opened.
    if (CardsOpened() == 0) PPTips::Instance().Interstital();
    CommonGlobal::Instance().CardUI = false;
    CardsOpened() = 0;
    Game().PutAway();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ZQ_CommonMaskUI_Close);
    TarvexGlobal::Instance().OpenRewardUI = false;
}

}  // namespace tarvexo
