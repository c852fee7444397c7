// Shows one scene-object subtree somewhere on the screen and gives its widgets their input. A screen canvas has one,
// and so does a toolkit widget that wraps an object. While an object is the root of a view, cameras leave it out.
//
// Presses become the event system's events (input/pointer_event.h) on the object hit or its nearest ancestor that
// receives them, so any EventReceiver works as a click or drag handler. All points are in design space.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/engine/input/pointer_event.h"
#include "runtime/engine/overlay.h"
#include "runtime/engine/visual/subtree.h"

namespace tarvexo {

class SubtreeView {
public:
    SubtreeView() = default;
    SubtreeView(const SubtreeView&) = delete;
    SubtreeView& operator=(const SubtreeView&) = delete;
    ~SubtreeView();

    void SetRoot(SceneObject* root);
    SceneObject* Root() const { return root_.Get(); }
    // From the space of the root's parent (y up) to design space. Keep it current before any call below.
    void SetPlacement(const Affine& parentToDesign) { parentToDesign_ = parentToDesign; }

    // With the painter's colour and clip, but not its transform.
    void Draw(Painter& painter) const;

    // As for an Overlay. Sprites, particles and texts never hit.
    bool Hits(Vec2 point) const;
    void OnPointer(const PointerInput& input);
    void OnPressElsewhere();
    void OnWheel(Vec2 point, float notches);
    bool OnKey(const KeyInput& input);
    bool OnText(std::string_view utf8);
    // A path is the page's name and the object's, such as "HelpPage/btn_back"; see docs/drawing.md.
    void Inspect(Inspection& inspection) const;

private:
    void Unmark();
    Affine WorldToDesign() const;
    SceneObject* ObjectAt(Vec2 point) const;
    void Track(PointerEvent& event, Vec2 point) const;
    void Press(const PointerInput& input);
    void Move(Vec2 point);
    void Release(Vec2 point, bool mayClick);
    void Select(SceneObject* object);

    Handle<SceneObject> root_;
    Handle<ShownApart> mark_;
    Affine parentToDesign_;
    std::optional<PointerEvent> press_;  // one pointer at a time
    Handle<SceneObject> selected_;
};

}  // namespace tarvexo
