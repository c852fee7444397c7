// The view of a dialog on the Top layer whose layout brings its own shade. The board takes no touches while it shows.
#pragma once

#include "framework/ui/camera/camera_mgr.h"
#include "framework/ui/screen/screen_view.h"

namespace tarvexo {

template <class Root, class Controller>
class BoardDialog : public ScreenView<Root, Controller> {
public:
    BoardDialog() : ScreenView<Root, Controller>({.layerType = UILayerType::Top}) {}

private:
    void OnOpen(const Payload&) final { CameraMgr::Instance().SwitchRaycaster(false); }
    void OnClose() final { CameraMgr::Instance().SwitchRaycaster(true); }
};

}  // namespace tarvexo
