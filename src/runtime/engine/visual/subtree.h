// Draws and hit-tests scene objects with everything beneath them. Cameras, screen canvases and objects wrapped in a
// toolkit widget all go through here, so any visual works in any of them.
#pragma once

#include <vector>

#include "runtime/engine/math.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/visual/visual.h"

namespace tarvexo {

class SubtreeView;

// While enabled, marks an object that a view of its own shows: it is skipped unless it is itself the root.
// Clones do not get the mark.
class ShownApart : public Component {
public:
    explicit ShownApart(const SubtreeView& owner) : view(&owner) {}

    const SubtreeView* view;  // only to tell whose mark it is
};

struct PlacedVisual {
    Visual* visual;
    Affine toView;  // from its painted space
    Inheritance inherited;
    float z;
};

// The running visuals under `root`, back to front, without the effect of presses.
std::vector<PlacedVisual> PlaceSubtree(const SceneObject& root, const Affine& worldToView);
// The front one that covers the point, or null.
const PlacedVisual* HitTest(const std::vector<PlacedVisual>& visuals, Vec2 point);
// Its object, unless a group has made that one deaf.
SceneObject* ObjectTakingInput(const std::vector<PlacedVisual>& visuals, Vec2 point);

// `worldToView` leads to the painter's current space.
void DrawSubtree(Painter& painter, const SceneObject& root, const Affine& worldToView, int layerMask = -1);
// For a camera: sorts across all the roots, and skips those that are shown apart.
void DrawWorld(Painter& painter, const std::vector<SceneObject*>& roots, const Affine& worldToView, int layerMask);

}  // namespace tarvexo
