// The rewarded video that most activities ask for before they pay.
#pragma once

#include <string>

#include "runtime/engine/lifetime/delegate.h"

namespace tarvexo {

// A video that was watched to its end is counted, for the day and as a bonus video, and then `onReward` runs. Any
// other outcome runs `onFailure`.
void ShowBonusVideo(const std::string& placement, Action onReward, Action onFailure = {});

}  // namespace tarvexo
