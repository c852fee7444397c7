/*
 * Converts positions between three spaces: a widget's parent, the UI root and the game's world.
 * The parent and root conversions go through the widget's parent, and the world ones add the
 * camera manager on top of them, so a widget has to sit under its final parent before it is
 * placed. Rectangles and clamping work in root coordinates, and the holder functions build on the
 * same conversions.
 */
#include "framework/ui/util/plix_extension.h"

#include <algorithm>
#include <memory>

#include "framework/core/util/screen_const.h"
#include "framework/ui/camera/camera_mgr.h"
#include "framework/ui/ui_mgr.h"
#include "runtime/toolkit/stage.h"
#include "runtime/toolkit/widgets/graph.h"

namespace tarvexo {

Vec2 PlixExtension::GetUIPos(const Widget& widget) {
    return ToUIPos(widget, widget.Position());
}

Vec2 PlixExtension::ToUIPos(const Widget& widget, Vec2 localPos) {
    // A widget without a parent has no space to convert from, so its position passes through
    // unchanged.
    return widget.Parent() ? widget.Parent()->LocalToRoot(localPos) : localPos;
}

Vec2 PlixExtension::FromUIPos(const Widget& widget, Vec2 uiPos) {
    return widget.Parent() ? widget.Parent()->RootToLocal(uiPos) : uiPos;
}

void PlixExtension::SetUIPos(Widget& widget, Vec2 uiPos) {
    widget.SetPosition(FromUIPos(widget, uiPos));
}

Vec3 PlixExtension::GetWorldPos(const Widget& widget) {
    return ToWorldPos(widget, widget.Position());
}

Vec3 PlixExtension::ToWorldPos(const Widget& widget, Vec2 localPos) {
    return CameraMgr::Instance().UIPosToWorldPos(ToUIPos(widget, localPos));
}

Vec2 PlixExtension::FromWorldPos(const Widget& widget, Vec3 worldPos) {
    return FromUIPos(widget, CameraMgr::Instance().WorldPosToUIPos(worldPos));
}

void PlixExtension::SetWorldPos(Widget& widget, Vec3 worldPos) {
    widget.SetPosition(FromWorldPos(widget, worldPos));
}

Vec2 PlixExtension::GetUIPos(const SceneObject& object) {
    return CameraMgr::Instance().WorldPosToUIPos(object.Position());
}

void PlixExtension::SetUIPos(SceneObject& object, Vec2 uiPos) {
    object.SetPosition(CameraMgr::Instance().UIPosToWorldPos(uiPos));
}

Vec2 PlixExtension::GetAnchor(const Widget& widget) {
    return widget.PivotIsAnchor() ? widget.Pivot() : Vec2(0);
}

Rect PlixExtension::GetRect(const Widget& widget) {
    const Vec2 size = widget.ActualSize();
    // Leads from the anchor to the centre: a 100 by 40 widget with anchor (0, 0) gets (50, 20),
    // and one anchored at its middle gets (0, 0).
    const Vec2 offset = (VectorConst::HalfV2 - GetAnchor(widget)) * size;
    return Rect::Around(widget.Parent() ? GetUIPos(widget) + offset : offset, size);
}

void PlixExtension::ClampPos(Widget& widget, const Widget& bounds) {
    const Rect rect = GetRect(widget);
    const Rect limit = GetRect(bounds);
    // The minimum comes last and so decides for an oversized widget: 120 wide in bounds from 0 to
    // 100, its left edge goes to -20.
    const Vec2 corner =
        glm::min(glm::max(rect.Position(), limit.Position()), limit.Position() + limit.Size() - rect.Size());
    // Moves by the corner's shift, since the position is the anchor point and need not be the
    // corner.
    SetUIPos(widget, GetUIPos(widget) + corner - rect.Position());
}

Handle<ObjectWrapper> PlixExtension::WrapSelf(SceneObject& object, Graph& graph) {
    // Multiplies the current scale, so a second call on the same object enlarges it again.
    object.SetLocalScale(object.LocalScale() * static_cast<float>(ScreenConst::PixelsPerUnit));
    return graph.Wrap(object);
}

Handle<Graph> PlixExtension::CreateHolder(SceneObject& object, UILayerType layer) {
    // Read first, because the object's own position is zeroed below.
    const Vec3 worldPos = object.Position();
    const Handle<Graph> holder = Stage::Instance().Root().AddChild(std::make_unique<Graph>());
    holder->SetPivot(VectorConst::HalfV2, true);
    WrapSelf(object, *holder);
    object.SetLocalPosition(Vec3(0));
    UIMgr::Instance().SetGObjectLayer(layer, {holder});
    // Comes after the layer is set, as the conversion uses the parent that the holder has at this
    // moment.
    SetWorldPos(*holder, worldPos);
    return holder;
}

Handle<SceneObject> PlixExtension::Unwrap(Graph& holder) {
    const Handle<SceneObject> object = holder.Unwrap();
    holder.Dispose();
    return object;
}

bool PlixHelper::IsPointerOnUI() {
    return Stage::Instance().IsPointerOnUi();
}

}  // namespace tarvexo
