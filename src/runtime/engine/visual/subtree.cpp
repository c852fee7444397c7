/*
 * Places the visuals of an object tree in view space, then paints them or finds the one under a
 * point. Placer walks from parent to child, handing down a copy of what is inherited, and
 * BackToFront orders the outcome once the roots are added. Painting takes that list from its start
 * and hit testing from its end, so both agree on what lies in front.
 */
#include "runtime/engine/visual/subtree.h"

#include <algorithm>

#include "runtime/engine/draw/painter.h"

namespace tarvexo {
namespace {

bool IsShownApart(const SceneObject& object) {
    const ShownApart* mark = object.GetComponent<ShownApart>();
    return mark && mark->IsEnabled();
}

class Placer {
public:
    Placer(int layerMask, bool showPresses) : layerMask_(layerMask), showPresses_(showPresses) {}

    void AddRoot(const SceneObject& root, const Affine& worldToView) {
        if (!root.IsActiveInScene()) return;
        const SceneObject* parent = root.Parent();
        // Add applies the root's own local transform, so only the parent's goes in here. Nothing
        // else is inherited from above the root.
        Add(root, {.toView = parent ? worldToView * parent->WorldTransform() : worldToView}, 0);
    }

    std::vector<PlacedVisual> BackToFront() && {
        const auto behind = [](const PlacedVisual& a, const PlacedVisual& b) {
            const int orderA = a.visual->sortingOrder, orderB = b.visual->sortingOrder;
            return orderA != orderB ? orderA < orderB : a.z > b.z;
        };
        // A larger z lies further back, and the stable sort leaves ties in tree order, children
        // over parents.
        if (!std::ranges::is_sorted(placed_, behind)) std::ranges::stable_sort(placed_, behind);
        return std::move(placed_);
    }

private:
    void Add(const SceneObject& object, Inheritance inheritance, float z) {
        inheritance.toView = inheritance.toView * object.LocalTransform();
        const size_t first = placed_.size();
        for (int i = 0; i < object.ComponentCount(); ++i) {
            auto* visual = dynamic_cast<Visual*>(&object.ComponentAt(i));
            if (!visual || !visual->IsRunning()) continue;
            visual->Bequeath(inheritance);
            // The mask withholds only the visual itself: it has already bequeathed, and the
            // object's children are still visited.
            if (layerMask_ & SceneLayer::Mask(object.Layer())) placed_.push_back({.visual = visual});
        }
        if (showPresses_) inheritance.toView = inheritance.toView * Affine::Scaling(Vec2(inheritance.pressScale));
        // Reset, or the children would apply it again; they already shrink with toView.
        inheritance.pressScale = 1;
        // On a canvas only the tree gives the order.
        if (!inheritance.inPixels) z += object.LocalPosition().z;

        // Filled in only now, so that a visual also receives what later components of the same
        // object bequeath. The unit scale stays out of what children inherit.
        for (size_t i = first; i < placed_.size(); ++i) {
            Visual* visual = placed_[i].visual;
            const float usual = inheritance.inPixels ? 1 : Visual::kWorldPixelsPerUnit;
            const float unit = 1 / (visual->pixelsPerUnit > 0 ? visual->pixelsPerUnit : usual);
            placed_[i] = {visual, inheritance.toView * Affine::Scaling({unit, -unit}), inheritance, z};
        }
        for (int i = 0; i < object.ChildCount(); ++i) {
            const SceneObject& child = object.Child(i);
            if (child.IsActive() && !IsShownApart(child)) Add(child, inheritance, z);
        }
    }

    int layerMask_;
    bool showPresses_;
    std::vector<PlacedVisual> placed_;
};

void PaintAll(Painter& painter, const std::vector<PlacedVisual>& visuals) {
    for (const PlacedVisual& placed : visuals) {
        const Painter::Scope scope(painter);
        // Clipped before the transform, because the clip is in view coordinates, as HitTest also
        // takes it.
        if (placed.inherited.clips) painter.Clip(placed.inherited.clip);
        if (placed.inherited.grey) painter.Grey();
        painter.Fade(placed.inherited.alpha);
        painter.Tint(placed.visual->materialColor);
        painter.Transform(placed.toView);
        placed.visual->Paint(painter);
    }
}

}  // namespace

std::vector<PlacedVisual> PlaceSubtree(const SceneObject& root, const Affine& worldToView) {
    // Takes all layers and leaves out the press scale, so a pressed object keeps its full area for
    // hits.
    Placer placer(-1, false);
    placer.AddRoot(root, worldToView);
    return std::move(placer).BackToFront();
}

const PlacedVisual* HitTest(const std::vector<PlacedVisual>& visuals, Vec2 point) {
    for (auto placed = visuals.rbegin(); placed != visuals.rend(); ++placed) {
        const Inheritance& inherited = placed->inherited;
        if (!inherited.hittable || (inherited.clips && !inherited.clip.Contains(point))) continue;
        // A visual scaled to nothing has no inverse and cannot be hit.
        const std::optional<Affine> back = placed->toView.Inverse();
        if (!back || !placed->visual->Covers(back->Apply(point))) continue;
        // A card turned edge-on keeps a sliver of width from rounding.
        const Rect seen = placed->toView.Bounds(placed->visual->Area());
        if (seen.width >= 1 && seen.height >= 1) return &*placed;
    }
    return nullptr;
}

SceneObject* ObjectTakingInput(const std::vector<PlacedVisual>& visuals, Vec2 point) {
    const PlacedVisual* hit = HitTest(visuals, point);
    // A hit that is not interactable gives null instead of a search further back, so it shields
    // what lies behind it.
    return hit && hit->inherited.interactable ? &hit->visual->Object() : nullptr;
}

void DrawSubtree(Painter& painter, const SceneObject& root, const Affine& worldToView, int layerMask) {
    Placer placer(layerMask, true);
    placer.AddRoot(root, worldToView);
    PaintAll(painter, std::move(placer).BackToFront());
}

void DrawWorld(Painter& painter, const std::vector<SceneObject*>& roots, const Affine& worldToView, int layerMask) {
    Placer placer(layerMask, true);
    for (const SceneObject* root : roots) {
        // Roots shown apart are left out here, while DrawSubtree draws the root it is given even
        // if so marked.
        if (!IsShownApart(*root)) placer.AddRoot(*root, worldToView);
    }
    PaintAll(painter, std::move(placer).BackToFront());
}

}  // namespace tarvexo
