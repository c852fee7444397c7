/*
 * Places the visuals of a subtree once, then reports the text and tap targets among those that can
 * be seen. Each gets a path from Paths, and each target gets a point where a press really reaches
 * it, found by the same lookup that real input uses. Everything is measured in design space.
 */
#include "runtime/engine/canvas/subtree_inspection.h"

#include <map>
#include <string>

#include "runtime/engine/canvas/canvas.h"
#include "runtime/engine/canvas/canvas_button.h"
#include "runtime/engine/canvas/canvas_grid.h"
#include "runtime/engine/input/event_system.h"
#include "runtime/engine/visual/subtree.h"
#include "runtime/io/text.h"

namespace tarvexo {
namespace {

// Shares of a target's rectangle at which a tap is tried.
constexpr float kTapShares[] = {0.5f, 0.25f, 0.75f, 0.03f, 0.97f};

// Names the whole tree up front, in tree order, so that numbering does not depend on which visuals
// are reported.
class Paths {
public:
    explicit Paths(const SceneObject& root) { Visit(root, ""); }

    // Throws for an object outside the root's subtree.
    const std::string& Of(const SceneObject& object) const { return paths_.at(&object); }

private:
    void Visit(const SceneObject& object, const std::string& prefix) {
        std::string path = prefix + ReplaceAll(object.Name(), "(Clone)", "");
        // Inactive objects take no number, so a hidden twin does not change the path of a visible
        // one.
        if (object.IsActive()) {
            if (const int earlier = uses_[path]++; earlier > 0) path += "[" + std::to_string(earlier) + "]";
        }
        paths_[&object] = path;

        const bool holdsPages = object.GetComponent<Canvas>() || object.GetComponent<CanvasPages>();
        const bool isRow = object.Parent() && object.Parent()->GetComponent<CanvasGrid>();
        const bool namesContent = prefix.empty() || isRow || object.GetComponent<CanvasButton>();
        // An object that is neither page, row nor button hands on its own prefix and so drops out
        // of the path: a button btn_back in a box on HelpPage is "HelpPage/btn_back", and its
        // label "HelpPage/btn_back/label". Below a holder of pages the prefix starts empty, which
        // makes each child a page.
        for (const SceneObject* child : object.Children())
            Visit(*child, holdsPages ? "" : namesContent ? path + "/" : prefix);
    }

    std::map<const SceneObject*, std::string> paths_;
    std::map<std::string, int> uses_;
};

// Tries 25 points in the visible part, the centre first, and takes the first whose press would go
// to this very object. When others cover all of them, the centre of the whole rectangle is
// returned and marked as out of reach.
Inspection::Target TargetOf(const std::vector<PlacedVisual>& visuals, const SceneObject& object, std::string path,
                            Rect rect, Rect visible) {
    for (const float down : kTapShares) {
        for (const float across : kTapShares) {
            const Vec2 point = visible.Position() + visible.Size() * Vec2(across, down);
            if (EventSystem::FindReceiver(ObjectTakingInput(visuals, point), EventKind::PointerDown) == &object) {
                return {std::move(path), rect, point, true};
            }
        }
    }
    return {std::move(path), rect, rect.Center(), false};
}

}  // namespace

void InspectSubtree(const SceneObject& root, const Affine& worldToDesign, Inspection& inspection) {
    const std::vector<PlacedVisual> visuals = PlaceSubtree(root, worldToDesign);
    const Paths paths(root);
    for (const PlacedVisual& placed : visuals) {
        const SceneObject& object = placed.visual->Object();
        const Rect rect = placed.toView.Bounds(placed.visual->Area());
        const Rect visible = rect.Intersection(placed.inherited.clips ? placed.inherited.clip : kDesignRect);
        // What is skipped here stays in `visuals`, so it still counts when TargetOf looks for what
        // takes a press.
        if (visible.width < 1 || visible.height < 1 || placed.inherited.alpha <= 0) continue;

        std::string text = placed.visual->VisibleText();
        if (!text.empty()) inspection.texts.push_back({paths.Of(object), std::move(text), rect});
        if (placed.visual->TakesTaps())
            inspection.targets.push_back(TargetOf(visuals, object, paths.Of(object), rect, visible));
    }
}

}  // namespace tarvexo
