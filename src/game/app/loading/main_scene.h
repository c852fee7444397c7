// The scene that carries the game from the framework's start to CtrlMsg::Game_Start. Loading is a chain of message
// handlers: each moves the bar and starts the next step, whose completion arrives as another message.
#pragma once

#include "game/app/loading/preload_scene.h"

namespace tarvexo {

class MainScene final : public PreloadScene<0> {
public:
    explicit MainScene(bool isNewInstall) : isNewInstall_(isNewInstall) {}

private:
    void OnEnter() override;
    void OnSwitchSceneComplete(const Payload& param) override;

    void StartUpAppProcess();
    void InitAssets();
    void OnAssetsInitComplete();
    void OnPermanentAssetsInitComplete();
    void OnLoginSucceed();
    void OnPreferencesInited();
    void OnInfoInited();
    void OnConfigInitComplete();
    void OnPreLoadComplete();
    void OnLoadingComplete();
    void FinishLoading();
    void ShowScene();

    // A first run reports its statistics under names of its own.
    std::string StatisticName(const std::string& name) const { return isNewInstall_ ? "new_user_" + name : name; }

    bool isNewInstall_;
};

}  // namespace tarvexo
