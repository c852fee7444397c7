// The theme's glossy shapes, described by a few numbers and drawn sharp at any size. Every one of them is a rounded
// box with a vertical gradient and, optionally, a lip below, a highlight above and an outline.
#pragma once

#include <string_view>

#include "runtime/engine/draw/bitmap.h"
#include "runtime/engine/draw/palette.h"
#include "runtime/engine/math.h"

namespace tarvexo {

struct Shape {
    static constexpr float kAuto = -1;    // a radius or lip in proportion to the size
    static constexpr float kRound = 1e6;  // a radius of half the shorter side

    static Shape Slab(const Tone& tone);   // buttons, ribbons, blocks
    static Shape Panel();                  // the cream dialog
    static Shape Tile();                   // a night slab with a violet frame
    static Shape Pill();                   // the dark capsule behind a counter or a bar
    static Shape Bar(const Tone& tone);    // the filled part of a progress bar
    static Shape Badge(const Tone& tone);  // a disc or capsule with a white ring
    static Shape Box(Color fill, float radius = 0, Color outlineColor = {0, 0, 0, 0}, float outline = 0);

    // "KIND[:COLOUR] [KEY=VALUE]...", for example "slab:mint", "panel", "box:ink/0.6 radius=24 outline=4".
    // Kinds: slab, bar, badge (with a tone); panel, tile; pill, box, circle (with any colour); row (a list row on
    // cream) and field (a text input's well). Keys: radius, lip, gloss, outline (numbers); top, bottom, lipColor,
    // outlineColor (colours). Throws DrawError.
    static Shape Parse(std::string_view text);
    // Whether the text starts with one of those kinds.
    static bool IsShapeText(std::string_view text);

    // The height of the lip at this size; a label looks centred when it is centred above the lip.
    float LipAt(Vec2 size) const;
    Bitmap Rasterize(Vec2 size, int width, int height) const;
    bool operator==(const Shape&) const = default;

    Color top{1, 1, 1, 1};
    Color bottom{1, 1, 1, 1};
    float radius = 0;
    float lip = 0;
    Color lipColor{0, 0, 0, 0};
    float gloss = 0;  // opacity of the highlight
    float outline = 0;
    Color outlineColor{0, 0, 0, 0};
};

}  // namespace tarvexo
