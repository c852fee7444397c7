/*
 * Builds the cameras below one root object that is kept across scenes, converts positions between
 * screen, UI and world, and plays the shake and zoom of the main camera. Init makes the root first
 * because Mount hangs each camera below it, then the main and the stage camera. The UI camera
 * exists only after CreateUICamera, whereas the conversions through the main camera need Init to
 * have run.
 */
#include "framework/ui/camera/camera_mgr.h"

#include <string>

#include "framework/core/app/app_const.h"
#include "framework/core/app/app_obj_const.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/event/dispatchers.h"
#include "framework/core/util/camera_adaptive.h"
#include "framework/ui/input/event_util.h"
#include "runtime/engine/debug/debug_gui.h"
#include "runtime/engine/tween/tween.h"

namespace tarvexo {
namespace {

constexpr float kClipDistance = 30;
constexpr float kShakeSeconds = 1;
constexpr ShakeOptions kShake{.strength = 0.2f, .vibrato = 100, .randomness = 90, .fadeOut = true};
constexpr float kPanningSeconds = 0.8f;
constexpr const char* kUiMountName = "UICameraPos";

void Adapt(SceneObject& cameraGo) {
    auto& adaptive = cameraGo.AddComponent<CameraAdaptive>();
    adaptive.isOrthographic = true;
    adaptive.orthographicSize = ScreenConst::OrthographicSize_1280H;
    adaptive.DoAdaptive();
}

Camera& MakeUiCamera(const char* name, int cullingMask) {
    SceneObject& object = SceneObject::Make(name);
    object.SetLayer(LayerMaskConst::UI);
    Camera& camera = CameraMgr::CreateCamera(object, cullingMask);
    // CreateCamera sets the main depth, so the UI depth has to be assigned after it.
    camera.depth = CameraConst::UICameraDepth;
    if (AppConst::IsEnableGUI) object.AddComponent<GuiLayer>();
    return camera;
}

}  // namespace

CameraMgr::CameraMgr() = default;
CameraMgr::~CameraMgr() = default;

void CameraMgr::Init() {
    InitCameraMgr();
    CreateMainCamera();
    CreatePlixCamera();
}

void CameraMgr::InitCameraMgr() {
    // The same object is published through AppObjConst, so code without access to this manager can
    // reach the root.
    rootGo_ = AppObjConst::CameraGo = SceneObject::Make(AppObjConst::CameraGoName);
    rootGo_->KeepAcrossScenes();
}

void CameraMgr::Dispose() {
    BaseMgr::Dispose();
    // The mounts and their cameras hang below this object.
    if (rootGo_) rootGo_->Destroy();
}

Camera& CameraMgr::CreateCamera(SceneObject& cameraGo, int cullingMask) {
    auto& camera = cameraGo.AddComponent<Camera>();
    camera.clearMode = Camera::ClearMode::DepthOnly;
    camera.background = Color::Black();
    camera.cullingMask = cullingMask;
    // The range reaches 30 units to either side of the camera, which makes sense for an
    // orthographic view, the kind that Adapt sets up.
    camera.nearClip = -kClipDistance;
    camera.farClip = kClipDistance;
    // A default that callers may replace once they have the camera, as MakeUiCamera does.
    camera.depth = CameraConst::MainDepth;
    return camera;
}

void CameraMgr::CreateMainCamera() {
    mainCameraGo = SceneObject::Make("MainCamera");
    mainCameraGo->SetTag(std::string(Camera::kMainTag));
    mainCameraGo->SetLayer(LayerMaskConst::Default);
    mainCamera = CreateCamera(*mainCameraGo, SceneLayer::Mask(LayerMaskConst::Default));
    // Replaces the depth-only clearing from CreateCamera, so this camera fills its background with
    // colour.
    mainCamera->clearMode = Camera::ClearMode::SolidColor;
    Mount(*mainCameraGo, "MainCameraPos", CameraConst::MainCameraPos);
    Adapt(*mainCameraGo);
}

void CameraMgr::CreatePlixCamera() {
    // The stage draws itself as an overlay, so its camera looks at no layer.
    plixCamera = MakeUiCamera("PlixCamera", 0);
    plixCameraGo = plixCamera->Object();
    Mount(*plixCameraGo, kUiMountName, CameraConst::UICameraPos);
}

void CameraMgr::CreateUICamera() {
    uiCamera = MakeUiCamera("UICamera", SceneLayer::Mask(LayerMaskConst::UI));
    uiCameraGo = uiCamera->Object();
    // The stage camera's mount has the same name, so a search by that name can meet either of
    // them.
    Mount(*uiCameraGo, kUiMountName, CameraConst::UICameraPos);
    Adapt(*uiCameraGo);
}

// The offset is given to the mount and not to the camera, which leaves the camera's own local
// position free for the shake to move and restore.
void CameraMgr::Mount(SceneObject& cameraGo, const char* mountName, Vec3 position) {
    SceneObject& mount = SceneObject::Make(mountName, rootGo_.Get());
    mount.SetLocalPosition(position);
    cameraGo.SetParent(&mount, false);
}

// The UI root is the screen with y turned down.
Vec2 CameraMgr::WorldPosToUIPos(Vec3 worldPos) const {
    return FlipScreenY(Vec2(mainCamera->WorldToScreen(worldPos)));
}

Vec3 CameraMgr::UIPosToWorldPos(Vec2 uiPos) const {
    // The same flip serves both directions because it is its own inverse: on a screen 720 high, y
    // 100 becomes 620 and 620 becomes 100 again.
    return ScreenPosToWorldPos(Vec3(FlipScreenY(uiPos), 0));
}

Vec3 CameraMgr::ScreenPosToWorldPos(Vec3 screenPos) const {
    return mainCamera->ScreenToWorld(screenPos);
}

Vec2 CameraMgr::ScreenPosToWorldPosV2(Vec3 screenPos) const {
    return Vec2(ScreenPosToWorldPos(screenPos));
}

Vec3 CameraMgr::UIPosToViewportPoint(Vec3 position) const {
    // Gives zero until the UI camera has been created, which a caller can't tell from a real zero
    // point.
    return uiCamera ? uiCamera->WorldToViewport(position) : Vec3(0);
}

void CameraMgr::SetWorldRaycasterEnabled(bool enabled) {
    // Stored before the message goes out, so a listener that reads the flag sees the new value.
    // Flag and message change even when there is no main camera to switch.
    isEnabledWorldRaycast = enabled;
    SwitchRaycaster(enabled);
    AppDispatcher::Instance().Dispatch(AppMsg::WorldRaycast_EnableChange, enabled);
}

void CameraMgr::SwitchRaycaster(bool enabled) {
    if (mainCamera) EventUtil::Set2DRaycasterEnabled(*mainCamera, enabled);
}

void CameraMgr::ShakeGamePlayCamera() {
    // A second shake would take the displaced position of the running one as its start and settle
    // the camera there, so it is ignored until the first has finished.
    if (isInGamePlayShake) return;
    isInGamePlayShake = true;
    const Vec3 start = mainCameraGo->LocalPosition();
    const auto settle = [this, start] {
        // Puts the camera back exactly where it stood, whatever offset the last step of the shake
        // left.
        mainCameraGo->SetLocalPosition(start);
        isInGamePlayShake = false;
    };
    Tween::Shake(*mainCameraGo, kShakeSeconds, kShake).OnComplete({this, settle});
}

void CameraMgr::PanningNearGamePlayCamera() {
    Camera& camera = *mainCamera;
    // Starts from the current size, so a camera already at the target size shows no movement.
    Tween::Value(camera, camera.orthographicSize, ScreenConst::OrthographicSize_1280H, kPanningSeconds,
                 [&camera](float size) { camera.orthographicSize = size; })
        .SetEase(Ease::InSine);
}

void CameraMgr::PanningFarGamePlayCamera() {
    mainCamera->orthographicSize = ScreenConst::OrthographicSize_1280H;
}

}  // namespace tarvexo
