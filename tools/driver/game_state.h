// The parts of the driver's `state` that need to know the game.
#pragma once

#include "runtime/io/json.h"

namespace tarvexo {

// The names of the screens and pages that are shown, bottom first.
Json OpenScreenNames();
// Null outside a game; otherwise ready, score, level, blocks and preview.
Json DescribeGame();

}  // namespace tarvexo
