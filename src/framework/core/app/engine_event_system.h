// The long-lived object that stands for world input. The routing itself is the engine's EventSystem, which needs no
// component; the preset below this object is the place for anything that should live as long as input does.
#pragma once

#include "framework/core/app/singleton_mono.h"

namespace tarvexo {

class EngineEventSystem final : public SingletonMonoSimple<EngineEventSystem> {
public:
    void OnCreated() override;

    Handle<SceneObject> eventObj;
};

struct PreApp {
    static void InitEngineEventSystem();
};

}  // namespace tarvexo
