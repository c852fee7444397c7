// What the piggy bank's screens have in common.
#pragma once

#include <string>

#include "framework/ui/screen/ui_info.h"

namespace tarvexo {

// They may open over the board, which takes no touches meanwhile.
inline UIInfo BankDialog() {
    UIInfo info = UIInfo::Dialog();
    info.isClosetWorldRaycast = true;
    return info;
}

inline std::string BankLevelText(int level) {
    return "Lv." + std::to_string(level);
}

}  // namespace tarvexo
