// Records one frame as a list of commands; nothing is drawn until a Renderer plays the list. Paint everything that is
// visible every frame: the renderer finds out what changed. Coordinates are design pixels, y down.
#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/engine/draw/graphic.h"
#include "runtime/engine/draw/text_layout.h"
#include "runtime/engine/math.h"

namespace tarvexo {

enum class FillMethod { None, Horizontal, Vertical, Radial };

// Shows only a part: from the left, from the bottom, or clockwise from twelve o'clock; `reverse` is the other way.
struct PartialFill {
    FillMethod method = FillMethod::None;
    float amount = 1;
    bool reverse = false;

    bool operator==(const PartialFill&) const = default;
};

// The borders of a picture that keep their size when it is stretched.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

struct DrawOptions {
    Color color{1, 1, 1, 1};  // multiplies
    bool flipX = false;
    bool flipY = false;
    bool keepAspect = false;  // a picture is fitted and centred instead of stretched
    bool additive = false;    // adds light instead of covering
    PartialFill fill{};
    Insets slice{};
};

struct DrawCommand {
    struct Solid {
        bool operator==(const Solid&) const = default;
    };
    using Source = std::variant<Solid, PictureRef, Shape, TextLayoutRef>;

    Source source;
    Vec2 size;         // the source covers (0, 0) to `size`...
    Affine transform;  // ...which this maps to design space
    Rect clip;
    Color color;
    PartialFill fill;
    Insets slice;
    bool grey = false;
    bool additive = false;

    bool operator==(const DrawCommand&) const = default;
};

using DrawList = std::vector<DrawCommand>;

class Painter {
public:
    // Undoes, when it ends, every change made to the transform, colour and clip since it began.
    class Scope;

    Painter();

    // Each applies to what is drawn afterwards, inside what is already in force.
    void Transform(const Affine& transform);
    void Translate(Vec2 offset);
    void Scale(Vec2 factor);
    void Rotate(float degrees);  // clockwise
    void Fade(float alpha);
    void Tint(Color color);
    void Grey();
    // A rotated clip uses its upright bounding box.
    void Clip(Rect rect);

    const Affine& CurrentTransform() const { return state_.transform; }
    Rect CurrentClip() const { return state_.clip; }  // in design space

    void FillRect(Rect rect, Color color);
    // Takes a PictureRef or a Shape as well. An empty graphic draws nothing.
    void Draw(const Graphic& graphic, Rect rect, const DrawOptions& options = {});
    // Text that is larger than its box spills over, unless the style shrinks it.
    void DrawText(std::string_view text, const TextStyle& style, Rect box);
    void DrawText(const TextLayoutRef& layout, Vec2 boxOrigin);

    const DrawList& Commands() const { return commands_; }
    // Starts the next frame.
    void Reset();

private:
    struct State {
        Affine transform;
        Rect clip;
        Color color{1, 1, 1, 1};
        bool grey = false;
    };

    void Record(DrawCommand::Source source, Rect rect, const DrawOptions& options);

    State state_;
    DrawList commands_;
};

class Painter::Scope {
public:
    explicit Scope(Painter& painter) : painter_(painter), saved_(painter.state_) {}
    ~Scope() { painter_.state_ = saved_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Painter& painter_;
    State saved_;
};

}  // namespace tarvexo
