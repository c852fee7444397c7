// The design resolution, the screen's, and the render layers.
#pragma once

#include <string>

#include "runtime/engine/display.h"
#include "runtime/engine/math.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/io/text_format.h"

namespace tarvexo {

// Sizes here are in pixels unless divided by PixelsPerUnit. All are compile-time constants, so the
// derived values follow the design and display sizes without any set-up call.
struct ScreenConst {
    static constexpr int PixelsPerUnit = 100;
    static constexpr int StandardWidth = kDesignWidth;
    static constexpr int StandardHeight = kDesignHeight;
    static constexpr int MatchWidth = 0;
    static constexpr int MatchHeight = 1;
    static constexpr Vec2 StandardResolution{StandardWidth, StandardHeight};
    // Half the design height in world units: a height of 1280 would give 1280 * 0.5 / 100 = 6.4.
    // Multiplying by the float first keeps the division from being an integer one.
    static constexpr float OrthographicSize_1280H = StandardHeight * 0.5f / PixelsPerUnit;
    // Height over width.
    static constexpr float StandardAspectRatio = static_cast<float>(StandardHeight) / StandardWidth;

    // The logical screen never changes size; the window only scales it.
    static constexpr Vec2 CurrResolution{Display::Width(), Display::Height()};
    // Height over width like StandardAspectRatio, so the two can be compared directly. Without the
    // cast the integer division would drop the fraction.
    static constexpr float CurrAspectRatio = static_cast<float>(Display::Height()) / Display::Width();

    static std::string GetCurrResolutionInfo() { return Format("{0}x{1}", CurrResolution.x, CurrResolution.y); }
};

struct VectorConst {
    static constexpr Vec2 HalfV2{0.5f, 0.5f};
    // As a scale this flips x and leaves y and z alone.
    static constexpr Vec3 XMirrorV3{-1.0f, 1.0f, 1.0f};
};

struct LayerMaskConst {
    static constexpr const char* Everything_Name = "Everything";
    static constexpr const char* Default_Name = "Default";
    static constexpr const char* UI_Name = "UI";

    // In -1 all bits are set, so as a bit mask it matches every layer.
    static constexpr int Everything = -1;
    static constexpr int Default = SceneLayer::kDefault;
    static constexpr int UI = SceneLayer::kUi;
};

}  // namespace tarvexo
