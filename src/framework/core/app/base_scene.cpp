/*
 * Puts the loading screen up before a scene's own OnEnter work begins.
 */
#include "framework/core/app/base_scene.h"

#include "framework/core/app/app.h"

namespace tarvexo {

void BaseScene::Enter() {
    App::DisplayLoadingUI();
    OnEnter();
}

void BaseScene::HideLoadingUI(bool isDelay) {
    App::HideLoadingUI(isDelay);
}

}  // namespace tarvexo
