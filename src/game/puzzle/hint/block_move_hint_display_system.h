// Shows the hint: an outline where the block should go with an arrow beside it, or a hand that drags it there.
#pragma once

#include <vector>

#include "framework/core/event/subscriber.h"
#include "game/puzzle/rules/move_hint.h"
#include "game/puzzle/world/board_system.h"
#include "runtime/engine/tween/tween.h"

namespace tarvexo {

// The outline, arrow and hand with their background, as one scene object.
using BlockMoveHintDisplayEntity = Handle<SceneObject>;

class BlockMoveHintDisplaySystem final : public BoardSystem, private Subscriber {
public:
    using BoardSystem::BoardSystem;

    void Init() override;

    bool IsShown() const;
    void Hide();

private:
    void CheckBlockMoveHint(bool withHand);
    // Hides it because the player has acted on it.
    void Close();

    void ShowHand(const MoveHint& hint);
    void ShowOutline(const MoveHint& hint);
    void ShowArrow(const MoveHint& hint);

    BlockMoveHintDisplayEntity display_;
    std::vector<Tween> loops_;
};

}  // namespace tarvexo
