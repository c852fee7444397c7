// A logical scene: a phase of the game with its own assets. Entering one shows the loading screen, and the scene
// hides it when it is ready.
#pragma once

#include "framework/core/event/subscriber.h"
#include "runtime/engine/lifetime/payload.h"
#include "runtime/engine/lifetime/tracked.h"

namespace tarvexo {

class AssetLoader;

class BaseScene : public Tracked, public Subscriber {
public:
    virtual int SceneIdx() const = 0;
    virtual int PreLoadId() const = 0;
    virtual AssetLoader* GetLoader() = 0;
    virtual void Dispose() {}

    void Enter();
    void Leave() { OnLeave(); }
    void SwitchSceneComplete(const Payload& param) { OnSwitchSceneComplete(param); }
    void HideLoadingUI(bool isDelay = false);

protected:
    virtual void OnEnter() {}
    virtual void OnLeave() {}
    virtual void OnSwitchSceneComplete(const Payload& /*param*/) {}
};

}  // namespace tarvexo
