// The test server's tag, and the two ways to open the update dialog.
#pragma once

#include <string>

#include "game/app/protocol/records/login_records.h"
#include "runtime/engine/lifetime/delegate.h"

namespace tarvexo {

// The payload of UICtrlMsg::UpdateUI_ShowNeed.
struct UpdateUIData {
    Update update;
    Action cancelFunc;
};

struct AppHelper {
    // Empty outside a local debug build.
    static std::string GetServerTag();
    static void ShowNeedUpdateUI(const Update& update, Action cancelFunc);
    static void ShowMustUpdateUI(const Update& update);
};

}  // namespace tarvexo
