#include "framework/core/util/camera_adaptive.h"

namespace tarvexo {
namespace {

constexpr float kStandardFieldOfView = 60.0f;

bool IsTallerThanDesign(Vec2 screen) {
    return ScreenConst::StandardAspectRatio < screen.y / screen.x;
}

}  // namespace

void CameraAdaptive::DoAdaptive(Vec2 screen) {
    cameraCom = Object().GetComponent<Camera>();
    Adaptive(screen);
}

void CameraAdaptive::Adaptive(Vec2 screen) {
    if (!cameraCom) return;
    cameraCom->orthographic = isOrthographic;
    if (!isOrthographic) {
        cameraCom->fieldOfView = Get3DFOV(screen);
        return;
    }
    const float stretch = IsTallerThanDesign(screen) ? screen.y / (ScreenConst::StandardAspectRatio * screen.x) : 1.0f;
    cameraCom->orthographicSize = stretch * orthographicSize;
}

float CameraAdaptive::Get3DFOV(Vec2 screen) {
    const int height = IsTallerThanDesign(screen) ? RoundToInt(ScreenConst::StandardWidth / screen.x * screen.y)
                                                  : ScreenConst::StandardHeight;
    return static_cast<float>(height) / ScreenConst::StandardHeight * kStandardFieldOfView;
}

}  // namespace tarvexo
