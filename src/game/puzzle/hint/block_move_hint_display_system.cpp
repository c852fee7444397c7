/*
 * Draws the hint that BlockMoveHintSystem holds, on one scene object that is spawned once and then
 * switched on and off. Messages ask for either the outline with its arrow or the hand, and
 * CheckBlockMoveHint clears the old picture before it starts the new one. The animations loop
 * forever, so their tweens are kept in loops_ for Hide to kill. Close does the same as Hide but
 * first settles the reward for the first move.
 */
#include "game/puzzle/hint/block_move_hint_display_system.h"

#include <utility>

#include "framework/core/event/dispatchers.h"
#include "framework/platform/audio/audio_mgr.h"
#include "game/app/constants/resource_paths.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/tarvex_global.h"
#include "game/puzzle/board/board_space.h"
#include "game/puzzle/world/board_systems.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/visual/sprite_renderer.h"

namespace tarvexo {
namespace {

constexpr const char* kWhiteBackground = "Offset/WhiteBackground";
constexpr const char* kHand = "Offset/Hand";
constexpr const char* kOutlines = "Offset/BlockHintOutLine";
constexpr const char* kArrow = "Offset/Arrow";

constexpr float kHandPressSeconds = 0.5f;
constexpr float kHandDragSeconds = 0.8f;
constexpr float kHandHoldSeconds = 0.7f;
constexpr float kHandFadeSeconds = 0.2f;
constexpr float kPulseSeconds = 0.6f;
constexpr float kPulseAlpha = 0.5f;
constexpr float kArrowRecoil = 0.1f;
constexpr float kArrowNudgeSeconds = 0.2f;
constexpr float kArrowRestSeconds = 0.5f;

// The step is signed and counts columns, so it serves as an offset from where the block stands
// now: -2 lands two columns to the left.
Vec3 Destination(const MoveHint& hint) {
    return BlockPosition(hint.block) + CellPosition(hint.step, 0);
}

Tween Fade(SpriteRenderer& sprite, float from, float to, float seconds) {
    return Tween::Value(sprite, from, to, seconds, [&sprite](float alpha) { sprite.SetAlpha(alpha); });
}

}  // namespace

void BlockMoveHintDisplaySystem::Init() {
    display_ = Systems().gameObjectSystem.Spawn(PrefabPathConst::BlockMoveHintDisplay, world.bg->Position());
    display_->SetParent(world.bg.Get());
    display_->Require(kWhiteBackground).SetActive(false);
    display_->SetActive(false);

    GamePlayDispatcher& messages = GamePlayDispatcher::Instance();
    Listen(messages, GamePlayMsg::ShowBlockMoveHint, {this, [this] { CheckBlockMoveHint(false); }});
    Listen(messages, GamePlayMsg::ShowBlockMoveHintWithHand, {this, [this] { CheckBlockMoveHint(true); }});
    Listen(messages, GamePlayMsg::CloseBlockMoveHint, {this, &BlockMoveHintDisplaySystem::Close});
}

bool BlockMoveHintDisplaySystem::IsShown() const {
    return display_->IsActive();
}

void BlockMoveHintDisplaySystem::Hide() {
    for (const Tween& loop : std::exchange(loops_, {})) loop.Kill();
    display_->SetActive(false);
}

// Pays the reward once. The stored flag turns true when a shown hint is closed with gifts on, and
// it is set before the payout so that a second close finds it set. While gifts are off the flag
// stays as it is, and a later close can still pay. IsShown has to be read before Hide, which makes
// it false.
void BlockMoveHintDisplaySystem::Close() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    if (IsShown() && CommonGlobal::Instance().GiftSwitch() && !prefs.IsFirstMove()) {
        prefs.SetIsFirstMove(true);
        TarvexGlobal::Instance().PPBlockReward();
    }
    Hide();
}

void BlockMoveHintDisplaySystem::CheckBlockMoveHint(bool withHand) {
    const std::optional<MoveHint>& hint = Systems().blockMoveHintSystem.Hint();
    if (!hint) {
        Close();
        return;
    }
    // Hide and not Close, because replacing one hint by another must not pay the reward. Without
    // it the old loops would go on moving the same objects.
    Hide();
    AudioMgr::Instance().PlayPlayGameAudio("Tips");
    display_->SetActive(true);
    display_->Require(kHand).SetActive(withHand);
    display_->Require(kOutlines).SetActive(!withHand);
    display_->Require(kArrow).SetActive(!withHand);
    if (withHand) {
        ShowHand(*hint);
    } else {
        ShowOutline(*hint);
        ShowArrow(*hint);
    }
}

void BlockMoveHintDisplaySystem::ShowHand(const MoveHint& hint) {
    SpriteRenderer& sprite = display_->Require<SpriteRenderer>(kHand);
    SceneObject& hand = sprite.Object();
    // Runs once at once and again at the head of each round, since a round ends with the hand
    // faded out at the destination. The start is copied because the hint belongs to the other
    // system and may be replaced while the loop runs.
    const Action toStart{&hand, [&hand, &sprite, start = BlockPosition(hint.block)] {
                             hand.SetPosition(start);
                             sprite.SetAlpha(1);
                         }};
    toStart();
    loops_.push_back(Tween::Sequence(hand)
                         .AppendCall(toStart)
                         .AppendWait(kHandPressSeconds)
                         .Append(Tween::Move(hand, Destination(hint), kHandDragSeconds).SetEase(Ease::OutSine))
                         .AppendWait(kHandHoldSeconds)
                         .Append(Fade(sprite, 1, 0, kHandFadeSeconds).SetEase(Ease::OutCubic))
                         .SetLoops(Tween::kForever));
}

void BlockMoveHintDisplaySystem::ShowOutline(const MoveHint& hint) {
    SceneObject& outlines = display_->Require(kOutlines);
    outlines.SetPosition(Destination(hint));
    // The outlines are children in order of width, so a block of size 3 lights child 2.
    SceneObject& lit = outlines.Child(hint.block.size - 1);
    for (SceneObject* outline : outlines.Children()) outline->SetActive(outline == &lit);
    SpriteRenderer& sprite = lit.Require<SpriteRenderer>(".");
    // A pulse that was killed halfway leaves the alpha anywhere between 0.5 and 1.
    sprite.SetAlpha(1);
    loops_.push_back(Tween::Sequence(lit)
                         .Append(Fade(sprite, 1, kPulseAlpha, kPulseSeconds).SetEase(Ease::InSine))
                         .Append(Fade(sprite, kPulseAlpha, 1, kPulseSeconds).SetEase(Ease::OutSine))
                         .SetLoops(Tween::kForever));
}

void BlockMoveHintDisplaySystem::ShowArrow(const MoveHint& hint) {
    const float direction = hint.step > 0 ? 1.0f : -1.0f;
    SceneObject& arrow = display_->Require(kArrow);
    // The arrow stands (size + 1) / 2 cells from the block's position, on the side it moves
    // towards: 2 cells for a size of 3, 1 cell for a size of 1.
    arrow.SetPosition(BlockPosition(hint.block) + CellPosition(hint.block.size + 1, 0) * (direction / 2));
    SpriteRenderer& sprite = arrow.Require<SpriteRenderer>("Sprite");
    sprite.flipX = hint.step > 0;

    // Only the inner sprite moves, in local coordinates, so the place given to the arrow above
    // stays untouched.
    SceneObject& tip = sprite.Object();
    const float recoil = -direction * kArrowRecoil;
    tip.SetLocalPosition({recoil, 0.0f, 0.0f});
    const Tween loop = Tween::Sequence(tip);
    // Two nudges forward and back. The last value equals the starting position, so the loop
    // restarts without a jump; for a move to the right the tip swings between -0.1 and 0.
    for (const float x : {0.0f, recoil, 0.0f, recoil}) {
        loop.Append(Tween::LocalMoveX(tip, x, kArrowNudgeSeconds).SetEase(Ease::OutSine));
    }
    loops_.push_back(loop.AppendWait(kArrowRestSeconds).SetLoops(Tween::kForever));
}

}  // namespace tarvexo
