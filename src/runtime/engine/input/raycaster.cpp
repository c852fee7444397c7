/*
 * Keeps the list of enabled raycasters and finds the objects whose boxes lie under a screen point.
 * Each raycaster looks through the camera on its own object and appends its hits without sorting
 * them by distance, so a caller that wants the nearest must sort.
 */
#include "runtime/engine/input/raycaster.h"

#include <ranges>

#include "runtime/engine/input/collider.h"
#include "runtime/engine/process_wide.h"
#include "runtime/engine/scene/camera.h"
#include "runtime/engine/scene/scene.h"
#include "runtime/engine/templates/fields.h"

namespace tarvexo {
namespace {

// A type of its own, since ProcessWide is asked for its instance by type.
struct RunningRaycasters : std::vector<Raycaster*> {};

template <class Collider>
bool Covers(const SceneObject& object, Vec2 worldPoint) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const auto* collider = dynamic_cast<const Collider*>(&object.ComponentAt(i));
        if (!collider || !collider->IsRunning()) continue;
        // Empty when the transform has no inverse, as with a scale of zero; such an object is
        // never hit.
        const auto toLocal = object.WorldTransform().Inverse();
        if (toLocal && collider->LocalBox().Contains(toLocal->Apply(worldPoint))) return true;
    }
    return false;
}

template <class Collider>
void RaycastColliders(const SceneObject& cameraObject, Vec2 screenPoint, std::vector<RaycastHit>& hits) {
    const Camera* camera = cameraObject.GetComponent<Camera>();
    if (!camera) return;
    const Vec3 origin = camera->ScreenToWorld({screenPoint, 0.0f});
    const std::vector<SceneObject*> objects = Scene::ActiveObjects();
    // Later objects go first, the order that RaycastAll promises among equals.
    for (SceneObject* object : objects | std::views::reverse) {
        if (!(camera->cullingMask & SceneLayer::Mask(object->Layer())) || !Covers<Collider>(*object, origin)) continue;
        const float z = object->Position().z;
        const float ahead = z - origin.z;
        // With origin.z -10, nearClip 1 and farClip 100, an object at z 5 is 15 ahead and gets
        // distance 14; one at z -9.5 is 0.5 ahead and is skipped.
        if (ahead < camera->nearClip || ahead > camera->farClip) continue;
        hits.push_back({object, {origin.x, origin.y, z}, ahead - camera->nearClip, camera->depth});
    }
}

}  // namespace

TARVEXO_COMPONENT(Raycaster2D);
TARVEXO_COMPONENT(Raycaster3D);
TARVEXO_COMPONENT(GraphicRaycaster);

std::vector<Raycaster*> Raycaster::AllRunning() {
    return ProcessWide<RunningRaycasters>();
}
void Raycaster::OnEnabled() {
    ProcessWide<RunningRaycasters>().push_back(this);
}
void Raycaster::OnDisabled() {
    std::erase(ProcessWide<RunningRaycasters>(), this);
}

void Raycaster2D::Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) const {
    RaycastColliders<BoxCollider2D>(Object(), screenPoint, hits);
}

void Raycaster3D::Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) const {
    RaycastColliders<BoxCollider3D>(Object(), screenPoint, hits);
}

}  // namespace tarvexo
