// The game's typeface, Lato Black, or another installed family by name, with whatever installed font has the characters
// that it lacks. Each glyph is kept as a field of distances to its edge, from which it can be drawn at any size and
// with any outline.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tarvexo::font {

// Lengths here are in ems. Lines are lifted a little, so that capitals and digits sit in the middle of them.
inline constexpr float kAscent = 0.96f;
inline constexpr float kDescent = 0.24f;
inline constexpr float kMaxOutline = 0.2f;

inline constexpr int kFieldEm = 128;     // field samples to the em
inline constexpr int kFieldMargin = 30;  // samples round the ink

struct Glyph {
    // The distance to the edge in samples, negative inside, at a position in samples from the field's corner.
    float DistanceAt(float x, float y) const;

    float advance = 0;
    int left = 0;  // the field's corner from the pen, in samples, y down
    int top = 0;
    int width = 0;  // zero for a blank
    int height = 0;
    std::vector<uint8_t> field;
};

// `family` is a font description such as "Lato:weight=210"; empty stands for the game's typeface, as does a family that
// nothing installed matches. The reference stays valid for good. Throws DrawError when no font is installed.
const Glyph& GlyphOf(char32_t code, std::string_view family = {});
float Kerning(char32_t before, char32_t after, std::string_view family = {});

}  // namespace tarvexo::font
