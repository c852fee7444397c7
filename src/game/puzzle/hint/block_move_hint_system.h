// Looks for a hint at the start of each turn, and tells the battle screen whether there is one to offer.
#pragma once

#include <optional>

#include "framework/core/event/subscriber.h"
#include "game/puzzle/rules/move_hint.h"
#include "game/puzzle/world/board_system.h"

namespace tarvexo {

class BlockMoveHintSystem final : public BoardSystem, private Subscriber {
public:
    using BoardSystem::BoardSystem;

    void Init() override;

    // Empty outside the player's turn, when the board may no longer be the one that was searched.
    const std::optional<MoveHint>& Hint() const { return hint_; }
    bool IsHintAvailable() const { return hint_.has_value(); }
    // The block's first cell, and how far to move it; zero without a hint.
    int HintX() const { return hint_ ? hint_->block.x : 0; }
    int HintY() const { return hint_ ? hint_->block.y : 0; }
    int HintMoveStep() const { return hint_ ? hint_->step : 0; }
    // The board is about to change.
    void Withdraw() { Offer(std::nullopt); }

private:
    void TraversalGetHintBlock();
    void Offer(std::optional<MoveHint> hint);

    std::optional<MoveHint> hint_;
};

}  // namespace tarvexo
