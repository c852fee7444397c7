// The base of the board's systems. The world owns them, so it is there for as long as they are; when the game ends
// they expire, and with them their listeners, timers and tween callbacks.
#pragma once

#include "framework/core/app/ecs.h"
#include "game/puzzle/world/game_play_world.h"

namespace tarvexo {

class BoardSystem : public BaseSystem {
public:
    explicit BoardSystem(GamePlayWorld& playWorld) : BaseSystem(playWorld), world(playWorld) {}

protected:
    BoardSystems& Systems() const { return world.Systems(); }

    GamePlayWorld& world;
};

}  // namespace tarvexo
