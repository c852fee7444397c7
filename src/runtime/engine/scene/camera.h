// Looks along +z from its object's position and draws the objects of its layers, in order of depth among cameras.
// Screen points are pixels of the 720x1280 screen with y up; viewport points run from 0 to 1.
#pragma once

#include <string_view>
#include <vector>

#include "runtime/engine/math.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

class Painter;

class Camera : public Component {
public:
    static constexpr std::string_view kMainTag = "MainCamera";
    enum class ClearMode { SolidColor, DepthOnly, Nothing };

    static void Describe(FieldList& fields);

    // The running camera whose object carries kMainTag, or null.
    static Camera* Main();
    // Lowest depth first.
    static std::vector<Camera*> AllRunning();

    Vec3 WorldToScreen(Vec3 point) const;
    // The point's z is its distance from the camera.
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ScreenToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    // From world space to design space.
    Affine WorldToDesign() const;

    void Draw(Painter& painter) const;

    void OnEnabled() override;
    void OnDisabled() override;

    bool orthographic = true;
    // Half the height of the view, in world units.
    float orthographicSize = 6.4f;
    // Degrees from bottom to top. A perspective camera shows the flat world at the size it has in the plane z = 0.
    float fieldOfView = 60.0f;
    float nearClip = -30.0f;
    float farClip = 30.0f;
    float depth = 0.0f;
    int cullingMask = -1;
    ClearMode clearMode = ClearMode::SolidColor;
    Color background = Color::Black();
    Rect viewport{0, 0, 1, 1};
    // Raised after the clearing and before the world is drawn.
    Event<Painter&> drawingBackdrop;
};

}  // namespace tarvexo
