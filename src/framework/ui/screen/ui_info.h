// A screen's declaration: where its layout comes from, its layer, and how UIMgr treats it.
#pragma once

#include <string>

#include "framework/core/event/msg_id.h"
#include "framework/ui/ui_layer.h"
#include "runtime/engine/math.h"

namespace tarvexo {

enum class UIGComType { GComponent = 0, Window = 1 };
enum class UIType { NormalUI = 0, FullScreenUI = 1, ConfirmationUI = 2 };

struct UIInfoConst {
    static constexpr Color DefaultUIMaskColor{0, 0, 0, 0.75f};
    static constexpr const char* PackageFolder = "UI/";
};

struct UIInfo {
    // The usual popup: it scales in over a dark mask.
    static UIInfo Dialog(UILayerType layer = UILayerType::Top) {
        return {.layerType = layer, .isNeedUIAnimation = true, .isNeedUIMask = true};
    }

    std::string packageName{};
    std::string assetName{};
    UILayerType layerType = UILayerType::Normal;
    UIGComType gComType = UIGComType::GComponent;
    UIType uiType = UIType::NormalUI;
    // What back navigation sends to open and to close the screen; 0 for nothing.
    MsgId openMsg = 0;
    MsgId closeMsg = 0;
    bool isSwitchSceneCloseUI = false;
    bool isTickUpdate = false;          // Update runs every frame while it is open
    bool isClosetWorldRaycast = false;  // no pointer reaches the world until it is destroyed
    bool isNeedUIAnimation = false;     // it scales in and out
    bool isNeedUIMask = false;          // a mask behind it swallows every touch
    bool isNeedUIMaskCloseUIEvent = false;
    Color uiMaskCustomColor = UIInfoConst::DefaultUIMaskColor;
};

}  // namespace tarvexo
