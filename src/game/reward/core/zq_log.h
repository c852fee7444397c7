// The reward layer's name for the game's log.
#pragma once

#include "framework/core/debug/log_util.h"

namespace tarvexo {

using ZqLog = LogUtil;

}  // namespace tarvexo
