// The cameras' raycaster switches, and pointer queries and pass-through on the world's event system.
#pragma once

#include <vector>

#include "runtime/engine/input/pointer_event.h"
#include "runtime/engine/input/raycaster.h"

namespace tarvexo {

class Camera;

struct EventUtil {
    // Each adds the raycaster to the camera's object when it is missing.
    static Raycaster2D& Get2DRaycaster(Camera& camera);
    static Raycaster3D& Get3DRaycaster(Camera& camera);
    static GraphicRaycaster& GetUIRaycaster(Camera& camera);
    static void Set2DRaycasterEnabled(Camera& camera, bool enabled);
    static void Set3DRaycasterEnabled(Camera& camera, bool enabled);
    static void SetUIRaycasterEnabled(Camera& camera, bool enabled);

    // Hands an event of that kind to the first (or every) other object under the pointer. The new event names only
    // that object: it has no position and no delta.
    static void PenetrateExecuteClick(const PointerEvent& data, EventKind kind, bool isPenetrateOnce);
    static void PenetrateExecuteDrag(const PointerEvent& data, EventKind kind, bool isPenetrateOnce);

    // Nearest first.
    static std::vector<RaycastHit> GetPosRaycastResults(Vec2 screenPos);
    // These three look at the first touch; without one nothing is hit.
    // True when nothing is hit there, whatever the name suggests.
    static bool HasRaycastResult();
    static SceneObject* GetTopRaycastResult();
    static bool IsPointerOnEventObj();

    static void ExecuteClickEvent(SceneObject& object);
};

}  // namespace tarvexo
