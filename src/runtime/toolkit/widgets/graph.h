// A plain rectangle, such as a mask or a click area, or a place where a scene object is shown.
#pragma once

#include <memory>

#include "runtime/toolkit/object_wrapper.h"
#include "runtime/toolkit/widgets/widget.h"

namespace tarvexo {

class Graph : public Widget {
public:
    // Sets the size, and makes the graph opaque to touches even when the fill is clear.
    void DrawRect(Vec2 size, float lineSize, Color lineColor, Color fill);
    Color FillColor() const { return fill_; }
    void SetColor(Color fill) { fill_ = fill; }

    // Shows the object here until the graph ends, which destroys it. An object wrapped before is destroyed now.
    Handle<ObjectWrapper> Wrap(SceneObject& object);
    // Empty until something is wrapped.
    Handle<ObjectWrapper> Wrapper() const { return Handle<ObjectWrapper>(wrapper_.get()); }
    // Lets go of the object without destroying it.
    Handle<SceneObject> Unwrap();

    void SetAttribute(std::string_view name, std::string_view value) override;

protected:
    void PaintContent(Painter& painter) const override;
    Widget* HitContent(Vec2 point) override;
    void OnDisposed() override;

private:
    friend class Stage;
    friend class WidgetInspector;

    // Null without a wrapper; otherwise placed where the graph now is.
    SubtreeView* PlacedView() const;

    Color fill_{0, 0, 0, 0};
    Color lineColor_{0, 0, 0, 0};
    float lineSize_ = 0;
    std::unique_ptr<ObjectWrapper> wrapper_;
};

}  // namespace tarvexo
