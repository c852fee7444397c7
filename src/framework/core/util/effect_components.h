// Small components for effects, all usable in templates.
#pragma once

#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/math.h"
#include "runtime/engine/resources/property_block.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

class SpriteRenderer;

// Runs a task on its object `duration` seconds after it starts, or at once for a duration of exactly 0.
class EffectTask final : public Component {
public:
    static void Describe(FieldList& fields);

    // The elapsed time is kept from the last run: Reset first for a full wait.
    void Execute();
    void Reset();

    void OnStart() override { Execute(); }
    void OnFrame() override;
    void OnDisabled() override { Reset(); }

    float duration = 2.0f;
    Delegate<void(SceneObject&)> taskFunc;

private:
    bool isTime = false;
    float currTime = 0.0f;
};

// Turns its object about the vertical axis.
class Rotate final : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

    Vec3 angle{0.0f};
};

// Fills the visual on its object with a colour, from not at all (phase 0) to wholly (phase 1). Properties are gathered
// in a block and show once it is applied.
class MPBFillColor final : public Component {
public:
    static void Describe(FieldList& fields);
    static int FillColor() { return ShaderPropertyId("_FillColor"); }
    static int FillPhase() { return ShaderPropertyId("_FillPhase"); }

    void SetProperty(const Color& fillColor) { block_.SetColor(FillColor(), fillColor); }
    void SetProperty(float fillPhase) { block_.SetFloat(FillPhase(), fillPhase); }
    void SetProperty(const Color& fillColor, float fillPhase);

    void ApplyPropertyBlock();
    // Takes whatever SetProperty takes.
    template <class... Properties>
    void ApplyPropertyBlock(const Properties&... properties) {
        SetProperty(properties...);
        ApplyPropertyBlock();
    }
    void ApplyComponentPropertyBlock() { ApplyPropertyBlock(color, phase); }

    Color color;
    float phase = 0.0f;

private:
    PropertyBlock block_;
};

// Measures the sprite on its object, for whoever sorts sprites by where they stand.
class PosSortingOrder2D final : public Component {
public:
    static constexpr int BasicsSortingNumer = 100;
    static void Describe(FieldList& fields);

    void OnStart() override;
    void ClearFloorHeight();
    void DebugSortingOrder() const;

    float m_floorHeight = 0.0f;
    // In world units.
    float m_spriteHalfWidth = 0.0f;
    float m_spriteHalfHeight = 0.0f;
    Handle<SpriteRenderer> spriteRenderer;
};

}  // namespace tarvexo
