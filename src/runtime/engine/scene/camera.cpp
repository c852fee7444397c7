/*
 * Converts points between world, screen, viewport and design space, and draws the scene through a
 * camera. The conversions to and from the world share one transform that takes offsets from the
 * camera, so the camera's position is subtracted before it or added after its inverse. Cameras
 * enter a process-wide list while they run, and Main and AllRunning choose from it.
 */
#include "runtime/engine/scene/camera.h"

#include <algorithm>
#include <cmath>

#include "runtime/engine/draw/painter.h"
#include "runtime/engine/process_wide.h"
#include "runtime/engine/scene/scene.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/engine/visual/subtree.h"

namespace tarvexo {
namespace {

// Keeps the scale finite when the size is 0 or a perspective camera stands at z = 0.
constexpr float kSmallestHalfHeight = 1e-3f;

struct RunningCameras : std::vector<Camera*> {};

// The part of the screen that a camera covers, y up.
Rect ScreenRect(const Camera& camera) {
    return Affine::Scaling(kDesignRect.Size()).Bounds(camera.viewport);
}

Affine WorldToScreenTransform(const Camera& camera) {
    const Vec3 position = camera.Object().Position();
    // For perspective this is half the height seen at the plane z = 0: at z = -10 with 60 degrees,
    // 10 * tan(30°), about 5.77 units.
    const float halfHeight = camera.orthographic
                                 ? camera.orthographicSize
                                 : std::abs(position.z) * std::tan(camera.fieldOfView / 2 * kRadiansPerDegree);
    const Rect screen = ScreenRect(camera);
    // With the full 1280-pixel height and a size of 6.4, this is 640 / 6.4 = 100 pixels per unit.
    const float pixelsPerUnit = screen.height / 2 / std::max(halfHeight, kSmallestHalfHeight);
    // Applied from right to left: undo the camera's roll, scale to pixels, then move to the middle
    // of the viewport.
    return Affine::Translation(screen.Center()) * Affine::Scaling(Vec2(pixelsPerUnit)) *
           Affine::Rotation(-camera.Object().Angles().z);
}

// Turns y over: on a screen 1280 high, y = 1280 becomes 0 and y = 0 becomes 1280.
constexpr Affine kScreenToDesign{1, 0, 0, -1, 0, kDesignHeight};

}  // namespace

TARVEXO_COMPONENT(Camera);

void Camera::Describe(FieldList& fields) {
    fields.Add("orthographic", &Camera::orthographic)
        .Add("size", &Camera::orthographicSize)
        .Add("fieldOfView", &Camera::fieldOfView)
        .Add("near", &Camera::nearClip)
        .Add("far", &Camera::farClip)
        .Add("depth", &Camera::depth)
        .Add("cullingMask", &Camera::cullingMask)
        .AddEnum("clear", &Camera::clearMode, {"color", "depth", "nothing"})
        .Add("background", &Camera::background)
        .Add("viewport", &Camera::viewport);
}

Camera* Camera::Main() {
    for (Camera* camera : ProcessWide<RunningCameras>()) {
        // When several running cameras carry the tag, the one enabled first wins.
        if (camera->Object().Tag() == kMainTag) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllRunning() {
    // Sorting a copy leaves the list in the order of enabling, which the stable sort keeps for
    // equal depths. Callers may also enable or disable cameras while they go through the result.
    std::vector<Camera*> cameras = ProcessWide<RunningCameras>();
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

void Camera::OnEnabled() {
    ProcessWide<RunningCameras>().push_back(this);
}
void Camera::OnDisabled() {
    std::erase(ProcessWide<RunningCameras>(), this);
}

// The camera's position is taken off first, which keeps the precision when it stands far from the origin.
Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 offset = point - Object().Position();
    return {WorldToScreenTransform(*this).Apply(offset), offset.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    // A viewport without height gives a scale of 0 and no inverse; the identity then stands in.
    const Affine toOffset = WorldToScreenTransform(*this).Inverse().value_or(Affine());
    return Object().Position() + Vec3(toOffset.Apply(point), point.z);
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
    const Rect screen = ScreenRect(*this);
    return {(Vec2(point) - screen.Position()) / screen.Size(), point.z};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    return ScreenToViewport(WorldToScreen(point));
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Rect screen = ScreenRect(*this);
    return ScreenToWorld({screen.Position() + Vec2(point) * screen.Size(), point.z});
}

Affine Camera::WorldToDesign() const {
    return kScreenToDesign * WorldToScreenTransform(*this) * Affine::Translation(-Object().Position());
}

void Camera::Draw(Painter& painter) const {
    const Rect area = kScreenToDesign.Bounds(ScreenRect(*this));
    const Painter::Scope scope(painter);
    painter.Clip(area);
    // The background is painted opaque whatever its alpha. The other two modes paint nothing here,
    // so what earlier cameras drew stays visible.
    if (clearMode == ClearMode::SolidColor) painter.FillRect(area, background.WithAlpha(1.0f));
    drawingBackdrop(painter);
    DrawWorld(painter, Scene::Roots(), WorldToDesign(), cullingMask);
}

}  // namespace tarvexo
