// The declaration of a popup that also keeps every pointer away from the board while it is open.
#pragma once

#include "framework/ui/screen/ui_info.h"

namespace tarvexo {

inline UIInfo ModalDialog(UILayerType layer = UILayerType::Top) {
    UIInfo info = UIInfo::Dialog(layer);
    info.isClosetWorldRaycast = true;
    return info;
}

}  // namespace tarvexo
