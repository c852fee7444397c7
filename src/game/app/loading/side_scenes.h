// Two scenes that only preload their assets behind the loading screen. Nothing switches to them at present.
#pragma once

#include <string>

#include "framework/core/app/app.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/event/dispatchers.h"
#include "game/app/loading/preload_scene.h"

namespace tarvexo {

// Shows the loading text at 0 percent, preloads the scene's asset table and hides the loading
// screen when the bar reports completion. OnEnter subscribes before any loading begins, so the
// completion message finds its handler in place. A derived scene supplies its index and its text.
template <int Index>
class SideScene : public PreloadScene<Index> {
protected:
    explicit SideScene(std::string loadingText) : loadingText_(std::move(loadingText)) {}

private:
    void OnEnter() override {
        this->Listen(AppDispatcher::Instance(), AppMsg::UI_LoadingUIProgressComplete, {this, &SideScene::ShowScene});
        App::SetLoadingUI(loadingText_, 0);
    }
    void OnSwitchSceneComplete(const Payload& /*param*/) override {
        // Multiplying first keeps the integer division useful: 3 of 8 gives 37, where 3 / 8 alone
        // would give 0.
        this->PreLoad([](int loaded, int total) { App::SetLoadingUIProgress(100 * loaded / total); },
                      [] { App::SetLoadingUIProgressComplete(); });
    }
    void ShowScene() {
        LogUtil::LogFormat("[{0}]ShowScene", TypeName(typeid(*this)));
        this->HideLoadingUI();
    }

    std::string loadingText_;
};

class LobbyScene final : public SideScene<1> {
public:
    LobbyScene() : SideScene("加载大厅") {}
};

class GamePlayScene final : public SideScene<2> {
public:
    GamePlayScene() : SideScene("加载玩法") {}

private:
    void OnLeave() override {
        SideScene::OnLeave();
        // Emptied after the base has unloaded the preload, so the next visit starts with an empty
        // table.
        preLoadAssets.clear();
    }
};

}  // namespace tarvexo
