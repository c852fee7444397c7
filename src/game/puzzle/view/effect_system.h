// The short-lived effects on the board. Each removes itself when its time is up.
#pragma once

#include <vector>

#include "game/puzzle/world/board_system.h"
#include "runtime/engine/math.h"

namespace tarvexo {

// An effect is its scene object, which destroys itself when its time is up.
using EffectEntity = Handle<SceneObject>;

class EffectSystem final : public BoardSystem {
public:
    using BoardSystem::BoardSystem;

    // The skin's burst along a cleared row.
    void CreateRemoveEffect(int row);
    // A light that flies from the row to the battle screen's reward bar, if that is shown.
    void RemoveEffectUp(int row);
    // Lightning on a block.
    void CreateFunctionEffect(const BlockEntity& block);
    // Ends them all early.
    void Clear();

private:
    SceneObject& Show(const char* path, Vec3 position);

    std::vector<EffectEntity> effects_;
};

}  // namespace tarvexo
