/*
 * Walks the widget tree from the outside in and records shown texts, pictures and tap targets,
 * each with its path. Visit hands the path and the clip down by value, so what one branch adds
 * does not reach its siblings. A target is checked by hit testing the stage at several points, and
 * targets inside a wrapped object are checked against the stage again. One piece of state runs
 * through the whole walk: the full-screen cover, which counts as ahead until the visit reaches it.
 */
#include "runtime/toolkit/widget_inspector.h"

#include "runtime/engine/canvas/subtree_view.h"
#include "runtime/toolkit/stage.h"
#include "runtime/toolkit/widgets.h"

namespace tarvexo {
namespace {

// Where in a target a tap is tried, as fractions of each side.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};

template <typename T>
bool Is(const Widget* widget) {
    return dynamic_cast<const T*>(widget) != nullptr;
}

// Boxes are convex, so one that is hit in all four corners lies under every point between them.
const Widget* FindCover(const Stage& stage) {
    // Tested one unit inside the edges. If nothing is hit at any corner, the four nulls agree and
    // the result is null as well.
    const auto hitAt = [&](float x, float y) { return stage.HitTest({x, y}).Get(); };
    const Widget* cover = hitAt(1, 1);
    const bool covers = cover == hitAt(kDesignWidth - 1, 1) && cover == hitAt(1, kDesignHeight - 1) &&
                        cover == hitAt(kDesignWidth - 1, kDesignHeight - 1);
    return covers ? cover : nullptr;
}

}  // namespace

WidgetInspector::WidgetInspector(const Stage& stage, Inspection& inspection)
    : stage_(stage), inspection_(inspection), coverAhead_(FindCover(stage)) {}

void WidgetInspector::Visit(const Widget& widget, const std::string& parentPath, Rect clip) {
    // What was visited before this moment is recorded as covered, the cover's own ancestors
    // included. From here on nothing is.
    if (&widget == coverAhead_) coverAhead_ = nullptr;
    if (!widget.IsShownInParent()) return;
    const std::string segment = SegmentOf(widget);
    // An empty segment adds no slash, so an unnamed panel's children continue its parent's path.
    const std::string path = parentPath + (parentPath.empty() || segment.empty() ? "" : "/") + segment;
    const Rect bounds = widget.RootBounds();

    const bool seen = !IsFadedOut(widget) && !bounds.Intersection(clip).IsEmpty();
    const bool covered = coverAhead_ != nullptr;
    if (const auto* label = dynamic_cast<const Label*>(&widget)) {
        const std::string text = label->ShownText();
        if (seen && !text.empty()) inspection_.texts.push_back({path, text, bounds, covered});
    }
    if (const auto* image = dynamic_cast<const Image*>(&widget); image && image->Content().picture && seen) {
        inspection_.pictures.push_back({path, bounds.Intersection(clip), covered});
    }
    if (IsTarget(widget)) AddTarget(widget, path, clip);
    AddWrapped(widget);

    const auto* panel = dynamic_cast<const Panel*>(&widget);
    // Narrowed only after the widget itself is recorded, since a panel clips its children and not
    // itself.
    if (panel && panel->Clips()) clip = clip.Intersection(bounds);
    for (const auto& child : widget.children_) Visit(*child, path, clip);
}

bool WidgetInspector::Encloses(const Widget& outer, const Widget* inner) {
    while (inner && inner != &outer) inner = inner->Outer();
    return inner != nullptr;
}

bool WidgetInspector::IsFadedOut(const Widget& widget) {
    // One alpha of zero anywhere outwards is enough to hide the widget.
    return widget.alpha_ <= 0 || (widget.Outer() && IsFadedOut(*widget.Outer()));
}

bool WidgetInspector::IsTarget(const Widget& widget) {
    // A direct item of a list is a target when the list handles item clicks, even if the item has
    // no handler. Members of a group are not counted this way.
    const auto* list = widget.OwnGroup() ? nullptr : dynamic_cast<const List*>(widget.owner_);
    return widget.HasClickHandlers() || Is<Button>(&widget) || Is<TextInput>(&widget) || (list && list->itemClicked_);
}

std::string WidgetInspector::SegmentOf(const Widget& widget) const {
    const Widget* owner = widget.owner_;
    // The order of these tests matters. Roots, a loader's content and the windows directly under
    // the top widget add nothing to a path, even when they have names.
    if (!owner || Is<Loader>(owner) || (Is<Window>(&widget) && !owner->owner_)) return {};
    if (!widget.name_.empty()) return widget.name_;

    const auto* panel = static_cast<const Panel*>(owner);
    if (Is<List>(owner) && Is<Panel>(&widget))
        return std::to_string(static_cast<const List*>(owner)->IndexOfItem(widget));
    if (!Is<Label>(&widget) && !IsTarget(widget)) return {};
    if (panel->FindRole(Widget::Role::Title) == &widget && (Is<Button>(owner) || Is<ProgressBar>(owner))) return {};
    // The group is not on the path of its members, so its name would be lost if the title did not
    // take it.
    if (const Widget* group = widget.OwnGroup();
        widget.role_ == Widget::Role::Title && group && !group->name_.empty()) {
        return group->name_;
    }
    if (panel->FindRole(Widget::Role::Title) == &widget) return "title";
    return "#" + std::to_string(panel->GetChildIndex(widget));
}

// A point that reaches this target first is better than one that reaches it through a button inside it.
void WidgetInspector::AddTarget(const Widget& widget, const std::string& path, Rect clip) {
    const Rect bounds = widget.RootBounds();
    const Rect area = bounds.Intersection(clip);
    // One that its panels clip away, such as a list's item scrolled out of view, is not on screen.
    if (area.IsEmpty()) return;
    // Recorded before any probing, so a target that cannot be tapped is still listed, as
    // unreachable and with its centre as the point.
    Inspection::Target& target =
        inspection_.targets.emplace_back(Inspection::Target{path, bounds, bounds.Center(), false});
    // Probing every button behind a dialog would be most of an inspection's cost.
    if (coverAhead_ && !Encloses(widget, coverAhead_)) return;
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            // The middle comes first: an area of 100 by 40 at (200, 100) is tried at (250, 120),
            // then at (225, 120), up to 25 points.
            const Vec2 point = area.Position() + area.Size() * Vec2(x, y);
            const Widget* hit = stage_.HitTest(point).Get();
            bool first = true;
            // Goes outwards from the widget hit. Reaching this one means that the tap belongs to
            // it, and passing another target on the way makes the point second best.
            for (; hit && hit != &widget; hit = hit->Outer()) first = first && !IsTarget(*hit);
            if (!hit) continue;
            // A second-best point is kept only until a direct one is found, which also ends the
            // search.
            if (first || !target.reachable) target.point = point;
            target.reachable = true;
            if (first) return;
        }
    }
}

void WidgetInspector::AddWrapped(const Widget& widget) {
    const auto* graph = dynamic_cast<const Graph*>(&widget);
    const SubtreeView* view = graph ? graph->PlacedView() : nullptr;
    if (!view) return;
    const size_t known = inspection_.targets.size();
    view->Inspect(inspection_);
    for (size_t i = known; i < inspection_.targets.size(); ++i) {
        Inspection::Target& target = inspection_.targets[i];
        // The view knows nothing of the widgets over the graph, so the stage must also hit the
        // graph itself at that point.
        target.reachable = target.reachable && stage_.HitTest(target.point) == &widget;
    }
}

}  // namespace tarvexo
