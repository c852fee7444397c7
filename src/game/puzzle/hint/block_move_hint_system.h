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
    // The board is about to change.
    void Withdraw() { Offer(std::nullopt); }

private:
    void TraversalGetHintBlock();
    void Offer(std::optional<MoveHint> hint);

    std::optional<MoveHint> hint_;
};

}  // namespace tarvexo
