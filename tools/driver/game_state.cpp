#include "driver/game_state.h"

#include "framework/ui/screen/base_ui.h"
#include "framework/ui/ui_mgr.h"
#include "runtime/toolkit/widgets/panel.h"

namespace tarvexo {

Json OpenScreenNames() {
    Json::Array names;
    if (const UIMgr* screens = UIMgr::TryInstance()) {
        for (const BaseUI* screen : screens->OpenScreens()) {
            if (screen->baseUI && screen->baseUI->Visible()) names.emplace_back(screen->uiName);
        }
    }
    // TODO: the reward layer's open pages.
    return names;
}

Json DescribeGame() {
    // TODO: the play world.
    return nullptr;
}

}  // namespace tarvexo
