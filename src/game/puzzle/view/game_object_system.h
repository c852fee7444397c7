// Makes, moves and drops the scene objects of the board. All of them live under the world's object and go with it.
#pragma once

#include <string>
#include <vector>

#include "game/puzzle/world/board_system.h"
#include "runtime/engine/math.h"

namespace tarvexo {

class GameObjectSystem final : public BoardSystem {
public:
    using BoardSystem::BoardSystem;

    // Where its template puts it. Throws when there is no such template.
    SceneObject& Spawn(const std::string& path) const;
    SceneObject& Spawn(const std::string& path, Vec3 position) const;
    // Gives the block its object.
    void Add(BlockEntity& block) const;
    // A still, see-through picture of the block in its cell.
    SceneObject& SpawnFadedCopy(const BlockEntity& block) const;

    // Out of sight and with its tweens stopped at once; an object that has already gone is skipped.
    static void Discard(const Handle<SceneObject>& object);
    // Also empties the list.
    static void DiscardAll(std::vector<Handle<SceneObject>>& objects);

    // Each of these takes the block's object to the block's position.
    static void UpdateUpPos(const BlockEntity& block);
    static void UpdateDowmPos(const BlockEntity& block);
    static void UpdateShake(const BlockEntity& block);
    static void SnapToCell(const BlockEntity& block);
};

}  // namespace tarvexo
