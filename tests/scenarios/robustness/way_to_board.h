// Proves that the player is not stuck, knowing no screen by name.
#pragma once

#include "support/game_controls.h"

namespace tarvexo {

// Taps and waits, as a lost player would, until the board has taken a move: first whatever looks like a way out, then
// the other buttons. Throws with what was on screen when minutes of that lead nowhere.
void FindWayToBoard(GameControls& game);

}  // namespace tarvexo
