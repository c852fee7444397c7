// Moves all blocks up or down: their cells change at once, and their objects follow.
#pragma once

#include "game/puzzle/world/board_system.h"

namespace tarvexo {

class MoveSystem final : public BoardSystem {
public:
    using BoardSystem::BoardSystem;

    // By one row.
    void UpUpdate();
    // Each as far as it can fall.
    void DownUpdate();
};

}  // namespace tarvexo
