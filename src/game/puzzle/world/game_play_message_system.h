// Hears what the screens ask of the board: props, the revive and the restart.
#pragma once

#include "framework/core/event/subscriber.h"
#include "game/puzzle/world/board_system.h"

namespace tarvexo {

class GamePlayMessageSystem final : public BoardSystem, private Subscriber {
public:
    using BoardSystem::BoardSystem;

    void Init() override;
};

}  // namespace tarvexo
