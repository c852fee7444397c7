// Fits the camera on its object to the screen, once, so that the whole design width stays visible on a taller screen.
#pragma once

#include "framework/core/util/screen_const.h"
#include "runtime/engine/scene/camera.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

class CameraAdaptive final : public Component {
public:
    void DoAdaptive(Vec2 screen = ScreenConst::CurrResolution);
    // Does nothing without a camera.
    void Adaptive(Vec2 screen = ScreenConst::CurrResolution);
    static float Get3DFOV(Vec2 screen = ScreenConst::CurrResolution);

    bool isOrthographic = false;
    float orthographicSize = 0.0f;  // at the design's aspect ratio
    Handle<Camera> cameraCom;
};

}  // namespace tarvexo
