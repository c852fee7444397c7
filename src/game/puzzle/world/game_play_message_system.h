// Hears what the screens ask of the board: props, the revive and the restart. It also tells the battle screen of a
// combo.
#pragma once

#include "framework/core/event/subscriber.h"
#include "game/puzzle/world/board_system.h"

namespace tarvexo {

class GamePlayMessageSystem final : public BoardSystem, private Subscriber {
public:
    using BoardSystem::BoardSystem;

    void Init() override;

    // The battle screen shows the combo of the move so far.
    void OnRefreshPopCombo() const;
};

}  // namespace tarvexo
