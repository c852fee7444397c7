// Makes and holds the cameras, converts positions between the world, the screen (y up) and the UI root (y down),
// and switches the raycaster through which pointers reach the world.
#pragma once

#include "framework/core/app/base_mgr.h"
#include "runtime/engine/math.h"
#include "runtime/engine/scene/camera.h"
#include "runtime/engine/scene/scene_object.h"

namespace tarvexo {

struct CameraConst {
    static constexpr int MainDepth = 0;
    static constexpr int UICameraDepth = 10;
    static constexpr int CameraZPos = 0;
    static constexpr int CameraPosValue = 100;
    static constexpr int UICameraPosValue = 10000;
    static inline const Vec3 MainCameraPos{CameraPosValue, CameraPosValue, CameraZPos};
    static inline const Vec3 UICameraPos{UICameraPosValue, UICameraPosValue, CameraZPos};
};

class CameraMgr final : public BaseMgr<CameraMgr> {
public:
    CameraMgr();
    ~CameraMgr() override;

    void Init() override;
    void Dispose() override;

    Vec2 WorldPosToUIPos(Vec3 worldPos) const;
    Vec3 UIPosToWorldPos(Vec2 uiPos) const;
    Vec3 ScreenPosToWorldPos(Vec3 screenPos) const;
    Vec2 ScreenPosToWorldPosV2(Vec3 screenPos) const;
    // Through the separate UI camera; zero without one.
    Vec3 UIPosToViewportPoint(Vec3 position) const;

    // Sends AppMsg::WorldRaycast_EnableChange at every call. Screens go through UIMgr's counted hold.
    void SetWorldRaycasterEnabled(bool enabled);
    // The bare switch, past the hold and without a message. Safe in a close hook: a restart destroys the camera
    // before it closes the screens.
    void SwitchRaycaster(bool enabled);

    // Ignored while a shake is running.
    void ShakeGamePlayCamera();
    void PanningNearGamePlayCamera();
    void PanningFarGamePlayCamera();

    // A camera for scene objects on the layer "UI". Init makes none.
    void CreateUICamera();
    static Camera& CreateCamera(SceneObject& cameraGo, int cullingMask);

    Handle<SceneObject> mainCameraGo;
    Handle<Camera> mainCamera;
    Handle<SceneObject> plixCameraGo;
    Handle<Camera> plixCamera;
    Handle<SceneObject> uiCameraGo;
    Handle<Camera> uiCamera;
    bool isEnabledWorldRaycast = false;
    bool isInGamePlayShake = false;

private:
    // Makes the root that the cameras hang from.
    void InitCameraMgr();
    void CreateMainCamera();
    void CreatePlixCamera();
    void Mount(SceneObject& cameraGo, const char* mountName, Vec3 position);

    Handle<SceneObject> rootGo_;
};

}  // namespace tarvexo
