// Owns "[WorldSpace]", the long-lived root of objects that live in the world rather than in the UI.
#pragma once

#include "framework/core/app/singleton_mono.h"

namespace tarvexo {

class WorldSpaceMgr final : public BaseMonoMgr<WorldSpaceMgr> {
public:
    void Init() override;
    // Hangs the object under the root, keeping its local placement.
    void In(SceneObject& object);

    void InitWorldMask() {}
    // Does nothing without a mask.
    void SetWorldMaskActive(bool active);

    void OnDestroyed() override;

    Handle<SceneObject> worldMask;

private:
    Handle<SceneObject> rootGo_;
};

}  // namespace tarvexo
