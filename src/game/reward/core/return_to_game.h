// Where the redeem screens lead when they close.
#pragma once

#include <optional>

#include "game/puzzle/board/block_types.h"

namespace tarvexo {

// During a game, nothing. Otherwise it starts one, in the last game's mode unless one is given, and closes the
// game-over screen, the top bar and the home screen.
void ReturnToGame(std::optional<GameType> mode = {});

}  // namespace tarvexo
