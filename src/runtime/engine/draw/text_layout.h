// Text set in the game's typeface and placed in a box: wrapped, aligned and shrunk as its style says.
// Layouts are immutable and cached, so asking for the same one every frame is cheap.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/draw/bitmap.h"
#include "runtime/engine/math.h"

namespace tarvexo {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 28;  // design pixels to the em
    Color color{1, 1, 1, 1};
    float outline = 0;  // thickness outside the letters, at most a fifth of the size
    Color outlineColor{0.102f, 0.078f, 0.267f, 1};
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    bool wrap = false;      // at the box's width
    bool shrink = false;    // until it fits the box
    bool markup = false;    // see markup.h
    float lineSpacing = 0;  // extra pixels between lines
    std::string font;       // an installed font family (see font.h); empty for the game's typeface

    bool operator==(const TextStyle&) const = default;
};

class TextLayout {
public:
    struct Glyph {
        char32_t code;
        size_t offset;  // of its first byte in the text, tags not counted
        Vec2 pen;       // on the baseline, in the box
        float advance;
        float size;
        Color color;
    };

    // A side of `box` that is zero or less follows the text.
    static std::shared_ptr<const TextLayout> Of(std::string_view text, const TextStyle& style, Vec2 box = {0, 0});
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    // The widest line by the height of all lines. Empty text is one line high.
    Vec2 Size() const { return {bounds_.width, bounds_.height}; }
    // Where those lines lie in the box.
    Rect Bounds() const { return bounds_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    // 1, or the factor by which the text was shrunk.
    float Scale() const { return scale_; }
    const std::vector<Glyph>& Glyphs() const { return glyphs_; }

    // The caret before the byte `offset`, without width; and the offset nearest to a point in the box.
    Rect CaretAt(size_t offset) const;
    size_t OffsetAt(Vec2 point) const;
    // One rectangle for each line that the bytes [from, to) touch.
    std::vector<Rect> RangeRects(size_t from, size_t to) const;

    // All that is painted, outline included, and that area stretched to so many pixels.
    Rect InkBounds() const { return ink_; }
    Bitmap Rasterize(Rect area, int width, int height) const;

private:
    struct Line {
        size_t first = 0;  // glyphs [first, end)
        size_t end = 0;
        Rect rect;
    };

    void BreakLines(float limit, float emptySize);
    bool Fits(Vec2 box) const;
    void Place(Vec2 box);

    TextStyle style_;
    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    size_t length_ = 0;
    float scale_ = 1;
    Rect bounds_;
    Rect ink_;
};

using TextLayoutRef = std::shared_ptr<const TextLayout>;

// The size of the text, wrapped at `width` if the style wraps and `width` is positive.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width = 0);

}  // namespace tarvexo
