/*
 * Runs the panel of a flop game from the deal to the clean-up. Enabling it draws the prizes, shows
 * their faces and starts one animation per card, which ends with that card's back ready to be
 * tapped. Prize types stay in this object while their values go to CommonGlobal, whose CardNum
 * selects the pair that NextPrize returns. CardCtrl advances that count and uses the drawing
 * helpers here to repaint faces, backs and progress.
 */
#include "game/puzzle/flop/card.h"

#include <utility>

#include "framework/core/event/dispatchers.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/common_global.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/reward_tables.h"
#include "runtime/engine/canvas/canvas_button.h"
#include "runtime/engine/canvas/canvas_image.h"
#include "runtime/engine/canvas/canvas_text.h"
#include "runtime/engine/resources/resources.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/engine/tween/tween.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

using FlopRules::kCards;

constexpr float kPreviewSeconds = 1.2f;
constexpr float kPauseBeforeShuffle = 0.4f;
constexpr float kShuffleStepSeconds = 0.2f;
constexpr const char* kExitButton = "Button";
// Pointers to members, so that a value can be read or written by index; their order must match
// types_.
constexpr std::array kPrizeValues{&CommonGlobal::card1, &CommonGlobal::card2, &CommonGlobal::card3,
                                  &CommonGlobal::card4};

void SetSprite(CanvasImage& image, const char* name) {
    image.SetSprite(Resources::Load<SpriteAsset>(name));
    image.SetNativeSize();
}

}  // namespace

TARVEXO_COMPONENT(Card);

SceneObject& Card::Backs() const {
    return Object().Require("bei");
}

SceneObject& Card::Faces() const {
    return Object().Require("main");
}

FlopPrize Card::NextPrize() const {
    // CardNum counts the cards opened so far: 0 gives types_[0] with card1, and 3 gives types_[3]
    // with card4. At 4, at() throws, so the count must be reset before another call.
    const CommonGlobal& session = CommonGlobal::Instance();
    return {types_.at(session.CardNum), session.*kPrizeValues.at(session.CardNum)};
}

void Card::OnEnabled() {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ZQ_CommonMaskUI_Open);
    CommonGlobal::Instance().CardUI = true;
    CommonGlobal::Instance().DestroyLihe();
    Backs().SetActive(false);
    Faces().SetActive(true);
    Deal();
    for (int index = 0; index < kCards; ++index) Shuffle(index);

    Object()
        .Require<CanvasText>("Text_tip")
        .SetText(Format("Open 4 boxes to claim <color=red>${0}</color> Amazon Card", FlopRules::Everyday().bigReward));
    // Only the display starts over here; CardCtrl::Exit resets CardNum itself.
    ShowProgress(0);
    TarvexGlobal::Instance().OpenRewardUI = true;
}

void Card::Deal() {
    for (int face = 0; face < kCards; ++face) {
        const FlopPrize prize = FlopRules::DrawPrize(face);
        types_[face] = prize.type;
        CommonGlobal::Instance().*kPrizeValues[face] = prize.value;
        ShowFace(face, prize,
                 "+ " + (prize.IsGiftCard() ? ToText(static_cast<int>(prize.value)) : ToText(prize.value)));
    }
}

void Card::Shuffle(int index) {
    SceneObject& back = Backs().Child(index);
    CanvasButton& button = back.Require<CanvasButton>(".");
    button.interactable = false;
    const auto showBacks = [this] {
        Faces().SetActive(false);
        Backs().SetActive(true);
    };
    const auto allowOpening = [this, &button] {
        button.interactable = true;
        Object().Require(kExitButton).SetActive(true);
    };
    // Face and back are both edge-on at the swap, which hides it. back.LocalPosition() is read
    // while the sequence is being built, so it is still the card's own place, to which the card
    // returns from the centre. The steps add up to 1.2 + 0.2 + 0.2 + 0.4 + 0.2 + 0.2 + 0.2 = 2.6
    // seconds before a tap is accepted.
    Tween::Sequence(*this)
        .AppendWait(kPreviewSeconds)
        .Append(Tween::Rotate(Faces().Child(index), kEdgeOn, kTurnSeconds))
        .AppendCall({this, showBacks})
        .Append(Tween::Rotate(back, kFlat, kTurnSeconds))
        .AppendWait(kPauseBeforeShuffle)
        .Append(Tween::LocalMove(back, Vec3(0), kShuffleStepSeconds))
        .AppendWait(kShuffleStepSeconds)
        .Append(Tween::LocalMove(back, back.LocalPosition(), kShuffleStepSeconds))
        .AppendCall({this, allowOpening});
}

void Card::ShowFace(int face, const FlopPrize& prize, std::string text) const {
    const SceneObject& card = Faces().Child(face);
    SetSprite(card.Require<CanvasImage>("Image"), prize.IsGiftCard() ? "aws" : "paypal");
    card.Require<CanvasText>("Text").SetText(std::move(text));
}

void Card::ShowBacks(bool needVideo) const {
    for (const SceneObject* back : Backs().Children()) {
        SetSprite(back->Require<CanvasImage>("."), needVideo ? "paibei" : "paibei1");
    }
}

void Card::ShowProgress(int opened) const {
    Object().Require<CanvasText>("bp_pg/text_cardNum").SetText(Format("{0} / {1}", opened, kCards));
    // The cast avoids whole-number division: 1 of 4 fills 0.25 of the bar, not 0.
    Object().Require<CanvasImage>("bp_pg/bp").fillAmount = static_cast<float>(opened) / kCards;
}

void Card::PutAway() {
    Object().Require(kExitButton).SetActive(false);
    Object().SetActive(false);
    ShowBacks(false);
    // An unopened back is still flat at this point. Left so, it would appear at once in the next
    // game instead of turning into view.
    for (SceneObject* back : Backs().Children()) back->SetLocalAngles(kEdgeOn);
    for (SceneObject* face : Faces().Children()) face->SetLocalAngles(kFlat);
}

}  // namespace tarvexo
