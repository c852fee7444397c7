/*
 * Shifts blocks in two steps, the cell first and then the object, because GameObjectSystem is
 * handed the block after its cells have changed.
 */
#include "game/puzzle/board/move_system.h"

#include "game/puzzle/board/block_entity.h"
#include "game/puzzle/rules/board_rules.h"
#include "game/puzzle/view/game_object_system.h"

namespace tarvexo {

void MoveSystem::UpUpdate() {
    for (const auto& block : world.blockEntities) {
        block->MoveTo(block->flagComponent.x, block->flagComponent.y + 1);
        GameObjectSystem::UpdateUpPos(*block);
    }
}

void MoveSystem::DownUpdate() {
    // Fallen has to keep the order of world.blockEntities, since results and entities are matched
    // by index.
    const BoardLayout fallen = Fallen(world.Layout());
    for (std::size_t index = 0; index < fallen.size(); ++index) {
        BlockEntity& block = *world.blockEntities[index];
        if (block.flagComponent.y == fallen[index].y) continue;
        block.MoveTo(fallen[index].x, fallen[index].y);
        GameObjectSystem::UpdateDowmPos(block);
    }
}

}  // namespace tarvexo
