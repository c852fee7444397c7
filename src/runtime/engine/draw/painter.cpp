/*
 * Turns drawing calls into commands that carry all they need. Transform, fade, tint, grey and clip
 * only change the current state; the drawing methods go through Record, which folds that state
 * into the command and drops what could not be seen. Later state changes leave recorded commands
 * alone. Scope puts back the whole state, grey included, so nested scopes must end in reverse
 * order.
 */
#include "runtime/engine/draw/painter.h"

#include <algorithm>
#include <cmath>

namespace tarvexo {
namespace {

// Half a step of an 8-bit channel: any less alpha rounds to 0.
constexpr float kInvisibleAlpha = 0.5f / 255;
constexpr float kInvisibleArea = 0.01f;

Rect Fitted(Vec2 size, Rect rect) {
    return Rect::Around(rect.Center(), size * std::min(rect.width / size.x, rect.height / size.y));
}

}  // namespace

Painter::Painter() {
    Reset();
}

void Painter::Reset() {
    state_ = {.transform = {}, .clip = kDesignRect};
    commands_.clear();
}

void Painter::Transform(const Affine& transform) {
    // The new transform goes on the right, so it acts first on what is drawn: after Translate by
    // 10 and Scale by 2, x = 5 lands at 20.
    state_.transform = state_.transform * transform;
}

void Painter::Translate(Vec2 offset) {
    Transform(Affine::Translation(offset));
}

void Painter::Scale(Vec2 factor) {
    Transform(Affine::Scaling(factor));
}

void Painter::Rotate(float degrees) {
    if (degrees != 0) Transform(Affine::Rotation(degrees));
}

void Painter::Fade(float alpha) {
    state_.color.a *= Clamp01(alpha);
}

void Painter::Tint(Color color) {
    state_.color = state_.color * color;
}

void Painter::Grey() {
    state_.grey = true;
}

void Painter::Clip(Rect rect) {
    // Fixed in design space at once; later transforms do not move it.
    state_.clip = state_.clip.Intersection(state_.transform.Bounds(rect));
}

void Painter::FillRect(Rect rect, Color color) {
    Record(DrawCommand::Solid{}, rect, {.color = color});
}

void Painter::Draw(const Graphic& graphic, Rect rect, const DrawOptions& options) {
    if (graphic.picture) {
        Record(graphic.picture, options.keepAspect ? Fitted(graphic.picture->Size(), rect) : rect, options);
    } else if (graphic.shape && *graphic.shape == Shape::Box(graphic.shape->top)) {
        DrawOptions tinted = options;
        tinted.color = options.color * graphic.shape->top;
        Record(DrawCommand::Solid{}, rect, tinted);
    } else if (graphic.shape) {
        Record(*graphic.shape, rect, options);
    }
}

void Painter::DrawText(std::string_view text, const TextStyle& style, Rect box) {
    if (text.empty()) return;
    // Fading a text then reuses its pixels.
    const Scope scope(*this);
    TextStyle opaque = style;
    // The alpha moves into the painter's state, so the layout is asked for with the same style at
    // every step of a fade.
    opaque.color.a = 1;
    Fade(style.color.a);
    DrawText(TextLayout::Of(text, opaque, box.Size()), box.Position());
}

void Painter::DrawText(const TextLayoutRef& layout, Vec2 boxOrigin) {
    const Rect ink = layout->InkBounds();
    Record(layout, {ink.x + boxOrigin.x, ink.y + boxOrigin.y, ink.width, ink.height}, {});
}

void Painter::Record(DrawCommand::Source source, Rect rect, const DrawOptions& options) {
    const Color color = state_.color * options.color;
    // A flip negates the axis and starts from the far edge: with x = 10 and width 30, source x 0
    // lands at 40 and 30 lands at 10.
    const Affine transform = state_.transform * Affine{options.flipX ? -1.0f : 1.0f,
                                                       0,
                                                       0,
                                                       options.flipY ? -1.0f : 1.0f,
                                                       options.flipX ? rect.Right() : rect.x,
                                                       options.flipY ? rect.Bottom() : rect.y};
    const float area = std::abs(transform.a * transform.d - transform.b * transform.c) * rect.width * rect.height;
    // The negated comparisons also drop NaN, which fails every ordinary one.
    if (rect.IsEmpty() || !(color.a >= kInvisibleAlpha) || !(area >= kInvisibleArea)) return;
    if (!std::isfinite(area + transform.tx + transform.ty)) return;
    if (transform.Bounds({0, 0, rect.width, rect.height}).Intersection(state_.clip).IsEmpty()) return;

    // A fill of 1 or more is stored as the default, so a full bar compares equal to an unfilled
    // picture.
    const bool partial = options.fill.method != FillMethod::None && options.fill.amount < 1;
    if (partial && options.fill.amount <= 0) return;
    commands_.push_back({std::move(source), rect.Size(), transform, state_.clip, color,
                         partial ? options.fill : PartialFill{}, options.slice, state_.grey, options.additive});
}

}  // namespace tarvexo
