// Runs the timed part of entering a logical scene. Waits that are still pending end with this manager.
#pragma once

#include "framework/core/app/singleton_mono.h"
#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/lifetime/payload.h"

namespace tarvexo {

class SceneSwitchMgr final : public BaseMonoMgr<SceneSwitchMgr> {
public:
    using LoadCallBack = Delegate<void(const Payload&)>;

    void SwitchInitialScene(int idx, LoadCallBack loadHandler, Payload param);
    // Also lets go of the resources of the scene that was left.
    void SwitchScene(int idx, LoadCallBack loadHandler, Payload param);
};

}  // namespace tarvexo
