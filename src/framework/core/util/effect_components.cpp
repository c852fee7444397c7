#include "framework/core/util/effect_components.h"

#include "framework/core/debug/log_util.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/engine/time.h"
#include "runtime/engine/visual/sprite_renderer.h"

namespace tarvexo {

void EffectTask::Describe(FieldList& fields) {
    fields.Add("duration", &EffectTask::duration);
}
TARVEXO_COMPONENT(EffectTask);

void EffectTask::Execute() {
    if (duration == 0.0f) {
        taskFunc(Object());
    } else {
        isTime = true;
    }
}

void EffectTask::Reset() {
    isTime = false;
    currTime = 0.0f;
}

void EffectTask::OnFrame() {
    if (!isTime) return;
    currTime += Time::Delta();
    if (currTime < duration) return;
    isTime = false;
    taskFunc(Object());
}

TARVEXO_COMPONENT(Rotate);

void Rotate::OnStart() {
    angle = Object().Angles();
}

void Rotate::OnFrame() {
    constexpr float kDegreesPerSecond = 100.0f;
    angle.y += kDegreesPerSecond * Time::Delta();
    Object().SetAngles(angle);
}

void MPBFillColor::Describe(FieldList& fields) {
    fields.Add("color", &MPBFillColor::color).Add("phase", &MPBFillColor::phase);
}
TARVEXO_COMPONENT(MPBFillColor);

void MPBFillColor::SetProperty(const Color& fillColor, float fillPhase) {
    SetProperty(fillColor);
    SetProperty(fillPhase);
}

void MPBFillColor::ApplyPropertyBlock() {
    Visual& visual = Object().Require<Visual>(".");
    const Color fill = block_.GetColor(FillColor()).value_or(Color::White());
    const float amount = Clamp01(block_.GetFloat(FillPhase()).value_or(0.0f));
    // The painter has no shaders, so the fill is a tint.
    visual.materialColor = Lerp(Color::White(), fill, amount).WithAlpha(visual.materialColor.a);
}

void PosSortingOrder2D::Describe(FieldList& fields) {
    fields.Add("floorHeight", &PosSortingOrder2D::m_floorHeight);
}
TARVEXO_COMPONENT(PosSortingOrder2D);

void PosSortingOrder2D::OnStart() {
    spriteRenderer = Object().Require<SpriteRenderer>(".");
    const float pixelsPerUnit =
        spriteRenderer->pixelsPerUnit > 0 ? spriteRenderer->pixelsPerUnit : Visual::kWorldPixelsPerUnit;
    const Rect bounds = Object().WorldTransform().Bounds(spriteRenderer->Area());
    m_spriteHalfWidth = bounds.width / pixelsPerUnit / 2;
    m_spriteHalfHeight = bounds.height / pixelsPerUnit / 2;
}

void PosSortingOrder2D::ClearFloorHeight() {
    m_floorHeight = 0.0f;
    LogUtil::Log("ClearFloorHeight");
}

void PosSortingOrder2D::DebugSortingOrder() const {
    LogUtil::Log("DebugSortingOrder");
}

}  // namespace tarvexo
