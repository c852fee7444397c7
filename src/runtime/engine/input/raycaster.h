// Components on a camera's object that let pointers reach the world. While one is disabled it finds nothing, so no new
// press arrives; a drag under way still runs to its end.
#pragma once

#include <vector>

#include "runtime/engine/input/pointer_event.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

class Raycaster : public Component {
public:
    static std::vector<Raycaster*> AllRunning();

    // Appends what lies under a screen point.
    virtual void Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) const = 0;

    void OnEnabled() override;
    void OnDisabled() override;
};

// Finds BoxCollider2D.
class Raycaster2D : public Raycaster {
public:
    void Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) const override;
};

// Finds BoxCollider3D.
class Raycaster3D : public Raycaster {
public:
    void Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) const override;
};

// Only a switch: canvases are overlays and do their own hit testing.
class GraphicRaycaster : public Component {};

}  // namespace tarvexo
