/*
 * Searches for a hint on request and passes each result, found or withdrawn, through Offer, which
 * keeps it and announces it.
 */
#include "game/puzzle/hint/block_move_hint_system.h"

#include "framework/core/event/dispatchers.h"
#include "game/app/messages/game_play_msg.h"

namespace tarvexo {

void BlockMoveHintSystem::Init() {
    Listen(GamePlayDispatcher::Instance(), GamePlayMsg::RecalculateBlockMoveHint,
           {this, &BlockMoveHintSystem::TraversalGetHintBlock});
}

void BlockMoveHintSystem::TraversalGetHintBlock() {
    Offer(world.IsAwaitingMove() ? FindMoveHint(world.Layout()) : std::nullopt);
}

void BlockMoveHintSystem::Offer(std::optional<MoveHint> hint) {
    // Stored before the message goes out, so a listener that calls Hint() gets the new value.
    hint_ = hint;
    GamePlayDispatcher::Instance().Dispatch(GamePlayMsg::BlockMoveHintCalculateFinish, IsHintAvailable());
}

}  // namespace tarvexo
