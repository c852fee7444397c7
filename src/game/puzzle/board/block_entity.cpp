/*
 * Builds a block's components from the plain data of the rules, and ties the block to its scene
 * object in both directions: the component that Init adds is what Of reads to get from an object
 * back to its block.
 */
#include "game/puzzle/board/block_entity.h"

#include <utility>

#include "game/puzzle/board/board_space.h"
#include "runtime/engine/scene/scene_object.h"

namespace tarvexo {

BlockEntity::BlockEntity(const Block& block, std::string prefabPath) {
    for (BaseComponent* component : std::initializer_list<BaseComponent*>{&gameObjectComponent, &position,
                                                                          &flagComponent, &size, &typeComponent}) {
        component->baseEntity = this;
    }
    gameObjectComponent.prefabPtah = std::move(prefabPath);
    gameObjectComponent.blockColor = block.color;
    size.size = block.size;
    typeComponent.blockType = block.type;
    // Last, because the position is worked out from Shape(), which reads the size set above;
    // earlier, the pivot would be that of a block of width 1.
    MoveTo(block.x, block.y);
}

void BlockEntity::Init() {
    // The object must have been spawned by now, as the handle is empty until then.
    gameObjectComponent.gameObject->AddComponent<BaseMonoComponent>().baseEntity = this;
}

BlockEntity* BlockEntity::Of(const SceneObject& object) {
    const auto* link = object.GetComponent<BaseMonoComponent>();
    return link ? link->baseEntity.As<BlockEntity>().Get() : nullptr;
}

Block BlockEntity::Shape() const {
    return {flagComponent.x, flagComponent.y, Width(), Type(), gameObjectComponent.blockColor};
}

void BlockEntity::MoveTo(int column, int row) {
    flagComponent.x = column;
    flagComponent.y = row;
    position.value = BlockPosition(Shape());
}

}  // namespace tarvexo
