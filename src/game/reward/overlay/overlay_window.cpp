/*
 * Creates the overlay window so that it outlives scene changes, and finds it again by climbing
 * from the PPTips object to its root.
 */
#include "game/reward/overlay/overlay_window.h"

#include "game/reward/overlay/pp_tips.h"
#include "runtime/engine/templates/template.h"

namespace tarvexo {

void OverlayWindow::Create() {
    SceneObject& window = Instantiate("Scene/window");
    window.SetName("window");
    window.KeepAcrossScenes();
}

SceneObject& OverlayWindow::Root() {
    return PPTips::Instance().Object().Root();
}

}  // namespace tarvexo
