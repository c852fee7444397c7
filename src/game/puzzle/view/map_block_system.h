// Builds what lies behind the blocks: the skin's scenery and frame, and the empty cells.
#pragma once

#include "game/puzzle/world/board_system.h"

namespace tarvexo {

// An empty cell of the background, under one of the grid's.
using MapBlockEntity = SceneObject;

class MapBlockSystem final : public BoardSystem {
public:
    using BoardSystem::BoardSystem;

    // Sets the world's `bg`.
    void Init() override;

private:
    // The background cells, one under each of the grid's.
    void OnCreate();
    void ShowSprite(const char* child, int spriteID) const;
};

}  // namespace tarvexo
