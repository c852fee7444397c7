// The systems of one game.
#pragma once

#include <vector>

#include "game/puzzle/battle/eliminate_system.h"
#include "game/puzzle/board/input_system.h"
#include "game/puzzle/board/maps_system.h"
#include "game/puzzle/board/move_system.h"
#include "game/puzzle/generator/create_syatem.h"
#include "game/puzzle/hint/block_move_hint_display_system.h"
#include "game/puzzle/hint/block_move_hint_system.h"
#include "game/puzzle/props/prop_system.h"
#include "game/puzzle/view/effect_system.h"
#include "game/puzzle/view/game_object_system.h"
#include "game/puzzle/view/map_block_system.h"
#include "game/puzzle/view/skelanim_system.h"
#include "game/puzzle/world/game_play_message_system.h"

namespace tarvexo {

// Holds the systems by value, all built on the same world. The world's pointer to this struct is
// set after the whole struct is built, so a system's constructor cannot reach its siblings through
// Systems(); that has to wait for Init.
struct BoardSystems {
    // In the order of their Init.
    std::vector<BaseSystem*> All() {
        // The world uses this list for Init and for Expire at the end. A system left out of it
        // would be neither set up nor expired.
        return {&mapBlockSystem, &gameObjectSystem, &moveSystem,          &mapsSystem,
                &inputSystem,    &createSyatem,     &blockMoveHintSystem, &blockMoveHintDisplaySystem,
                &messageSystem,  &effectSystem,     &skelanimSystem,      &propSystem,
                &eliminateSystem};
    }

    // Has to stay the first member, because the initialisers below read it.
    GamePlayWorld& world;
    MapBlockSystem mapBlockSystem{world};
    GameObjectSystem gameObjectSystem{world};
    MoveSystem moveSystem{world};
    MapsSystem mapsSystem{world};
    InputSystem inputSystem{world};
    CreateSyatem createSyatem{world};
    BlockMoveHintSystem blockMoveHintSystem{world};
    BlockMoveHintDisplaySystem blockMoveHintDisplaySystem{world};
    GamePlayMessageSystem messageSystem{world};
    EffectSystem effectSystem{world};
    SkelanimSystem skelanimSystem{world};
    PropSystem propSystem{world};
    EliminateSystem eliminateSystem{world};
};

}  // namespace tarvexo
