// Brings a few common blocks to life now and then.
#pragma once

#include <vector>

#include "game/puzzle/world/board_system.h"
#include "runtime/engine/random.h"

namespace tarvexo {

class Skeleton;

class SkelanimSystem final : public BoardSystem {
public:
    using BoardSystem::BoardSystem;

    // Stops the last round's animations and starts those of a new one.
    void RandomSkelanimEntity();

private:
    void Animate(SceneObject& block);
    // Null when the skin has none.
    const char* PickAnimation(const Skeleton& skeleton);

    // Its own chance, so that the rows of a game do not depend on how long the player thinks.
    RandomStream chance_;
    std::vector<Handle<Skeleton>> playing_;
};

}  // namespace tarvexo
