// Hears of every block that leaves the board and, by its kind, counts task progress or asks for a reward window.
#pragma once

#include "framework/core/app/ecs.h"

namespace tarvexo {

class BlockEntity;

class EliminateSystem final : public BaseSystem {
public:
    using BaseSystem::BaseSystem;

    // Called before the block leaves the grid. An electric chain may report one block twice.
    void Output(const BlockEntity& block);
};

}  // namespace tarvexo
