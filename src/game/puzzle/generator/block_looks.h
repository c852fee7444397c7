// Which template shows a block.
#pragma once

#include <string>

#include "game/puzzle/rules/block.h"

namespace tarvexo {

struct BlockResNewVO;

std::string LookPath(const BlockResNewVO& look);
// Empty when the skin has no look for that kind, colour and width.
std::string LookPath(const Block& block, int skinID);

}  // namespace tarvexo
