#include "runtime/engine/draw/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>

#include "runtime/engine/draw/font.h"
#include "runtime/engine/draw/markup.h"
#include "runtime/engine/draw/pixel.h"
#include "runtime/io/text.h"

namespace tarvexo {
namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestScale = 0.3f;
constexpr float kTolerance = 0.01f;  // so that text fits a box of its own measured size
constexpr size_t kLayoutsPerGeneration = 400;

bool IsBlank(char32_t code) {
    return code <= U' ';
}

bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    return !IsBlank(after) && (IsBlank(before) || IsIdeographic(before) || IsIdeographic(after));
}

std::vector<TextLayout::Glyph> GlyphsOf(const std::vector<TextSpan>& spans, const TextStyle& style) {
    std::vector<TextLayout::Glyph> glyphs;
    size_t spanStart = 0;
    for (const TextSpan& span : spans) {
        const float size = span.size.value_or(style.size);
        Color color = span.color.value_or(style.color);
        if (span.color) color.a *= style.color.a;
        for (size_t at = 0; at < span.text.size();) {
            const size_t offset = spanStart + at;
            const char32_t code = NextCodePoint(span.text, at);
            if (!glyphs.empty() && !IsBlank(code) && !IsBlank(glyphs.back().code)) {
                glyphs.back().advance += font::Kerning(glyphs.back().code, code, style.font) * size;
            }
            const float advance =
                code == U'\n' || code == U'\r' ? 0 : font::GlyphOf(std::max(code, U' '), style.font).advance;
            glyphs.push_back({code, offset, {0, 0}, advance * size, size, color});
        }
        spanStart += span.text.size();
    }
    return glyphs;
}

float OutlineOf(const TextLayout::Glyph& glyph, float outline) {
    return std::clamp(outline, 0.0f, glyph.size * font::kMaxOutline);
}

// Empty for a blank.
Rect InkOf(const TextLayout::Glyph& glyph, float outline, std::string_view family) {
    if (IsBlank(glyph.code)) return {};
    const font::Glyph& face = font::GlyphOf(glyph.code, family);
    if (face.width == 0) return {};
    const float unit = glyph.size / font::kFieldEm;
    const float inset = font::kFieldMargin * unit - OutlineOf(glyph, outline) - 1 - 3 * unit;
    return {glyph.pen.x + static_cast<float>(face.left) * unit + inset,
            glyph.pen.y + static_cast<float>(face.top) * unit + inset,
            static_cast<float>(face.width) * unit - 2 * inset, static_cast<float>(face.height) * unit - 2 * inset};
}

struct LayoutKey {
    std::string text;
    TextStyle style;
    Vec2 box;

    bool operator==(const LayoutKey&) const = default;
};

struct LayoutKeyHash {
    size_t operator()(const LayoutKey& key) const {
        return std::hash<std::string>()(key.text) ^ pixel::Pack(key.style.color) ^
               std::hash<float>()(key.style.size + 7 * key.box.x);
    }
};

}  // namespace

TextLayoutRef TextLayout::Of(std::string_view text, const TextStyle& style, Vec2 box) {
    // Two generations: what is still asked for moves to the new one before the old one is dropped.
    static std::unordered_map<LayoutKey, TextLayoutRef, LayoutKeyHash> fresh, stale;
    LayoutKey key{std::string(text), style, box};
    if (const auto found = fresh.find(key); found != fresh.end()) return found->second;

    const auto old = stale.find(key);
    TextLayoutRef layout = old != stale.end() ? old->second : std::make_shared<TextLayout>(text, style, box);
    if (fresh.size() >= kLayoutsPerGeneration) stale = std::exchange(fresh, {});
    fresh.emplace(std::move(key), layout);
    return layout;
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) : style_(style) {
    const std::vector<TextSpan> spans =
        style.markup ? ParseMarkup(text) : std::vector<TextSpan>{{std::string(text), {}, {}}};
    for (const TextSpan& span : spans) length_ += span.text.size();
    glyphs_ = GlyphsOf(spans, style);

    const float limit = style.wrap && box.x > 0 ? box.x + kTolerance : std::numeric_limits<float>::max();
    BreakLines(limit, style.size);
    while (style.shrink && !Fits(box) && scale_ > kSmallestScale) {
        scale_ *= kShrinkStep;
        for (Glyph& glyph : glyphs_) {
            glyph.size *= kShrinkStep;
            glyph.advance *= kShrinkStep;
        }
        BreakLines(limit, style.size * scale_);
    }
    Place(box);
}

void TextLayout::BreakLines(float limit, float emptySize) {
    lines_.clear();
    bounds_ = {};
    float top = 0;
    const auto addLine = [&](size_t first, size_t end) {
        float size = first == end ? emptySize : 0;
        float pen = 0, width = 0;
        for (size_t i = first; i < end; ++i) {
            size = std::max(size, glyphs_[i].size);
            pen += glyphs_[i].advance;
            if (!IsBlank(glyphs_[i].code) || end == glyphs_.size()) width = pen;
        }
        const float height = size * (font::kAscent + font::kDescent);
        lines_.push_back({first, end, {0, top, width, height}});
        bounds_.width = std::max(bounds_.width, width);
        bounds_.height = top + height;
        top += height + style_.lineSpacing * scale_;
    };

    size_t first = 0, wordStart = 0;
    float pen = 0;
    for (size_t i = 0; i < glyphs_.size();) {
        const Glyph& glyph = glyphs_[i];
        if (i > first && MayBreakBetween(glyphs_[i - 1].code, glyph.code)) wordStart = i;
        const bool overflows = i > first && !IsBlank(glyph.code) && pen + glyph.advance > limit;
        if (!overflows && glyph.code != U'\n') {
            pen += glyph.advance;
            ++i;
            continue;
        }
        const size_t end = !overflows ? i + 1 : (wordStart > first ? wordStart : i);
        addLine(first, end);
        first = wordStart = i = end;
        pen = 0;
    }
    addLine(first, glyphs_.size());
}

bool TextLayout::Fits(Vec2 box) const {
    if (box.x > 0 && bounds_.width > box.x + kTolerance) return false;
    // A single line may lose the blank space above and below its letters.
    const float height = lines_.size() == 1 ? bounds_.height / (font::kAscent + font::kDescent) : bounds_.height;
    if (box.y <= 0) return true;
    const auto splitsWord = [&](const Line& line) {
        if (line.first == 0 || line.first == line.end || glyphs_[line.first - 1].code == U'\n') return false;
        return !MayBreakBetween(glyphs_[line.first - 1].code, glyphs_[line.first].code);
    };
    constexpr float kSplitRatherThanShrink = 0.75f;
    return height <= box.y + kTolerance &&
           (scale_ < kSplitRatherThanShrink || std::ranges::none_of(lines_, splitsWord));
}

void TextLayout::Place(Vec2 box) {
    const float across = static_cast<float>(style_.align) / 2;
    const float down = static_cast<float>(style_.valign) / 2;
    const float width = box.x > 0 ? box.x : bounds_.width;
    bounds_.x = (width - bounds_.width) * across;
    bounds_.y = box.y > 0 ? (box.y - bounds_.height) * down : 0;

    constexpr float kFar = std::numeric_limits<float>::max();
    float left = kFar, top = kFar, right = -kFar, bottom = -kFar;
    for (Line& line : lines_) {
        line.rect.x = (width - line.rect.width) * across;
        line.rect.y += bounds_.y;
        const float ascent = line.rect.height * font::kAscent / (font::kAscent + font::kDescent);
        Vec2 pen(line.rect.x, std::round(line.rect.y + ascent));
        for (size_t i = line.first; i < line.end; ++i) {
            glyphs_[i].pen = pen;
            pen.x += glyphs_[i].advance;
            const Rect ink = InkOf(glyphs_[i], style_.outline * scale_, style_.font);
            if (ink.width <= 0) continue;
            left = std::min(left, std::floor(ink.x));
            top = std::min(top, std::floor(ink.y));
            right = std::max(right, std::ceil(ink.x + ink.width));
            bottom = std::max(bottom, std::ceil(ink.y + ink.height));
        }
    }
    if (left < right) ink_ = {left, top, right - left, bottom - top};
}

Rect TextLayout::CaretAt(size_t offset) const {
    for (const Line& line : lines_) {
        for (size_t i = line.first; i < line.end; ++i) {
            if (glyphs_[i].offset >= offset) return {glyphs_[i].pen.x, line.rect.y, 0, line.rect.height};
        }
    }
    const Rect& last = lines_.back().rect;
    return {last.x + last.width, last.y, 0, last.height};
}

size_t TextLayout::OffsetAt(Vec2 point) const {
    const auto line = std::find_if(lines_.begin(), lines_.end() - 1,
                                   [&](const Line& each) { return point.y < each.rect.y + each.rect.height; });
    for (size_t i = line->first; i < line->end; ++i) {
        if (point.x < glyphs_[i].pen.x + glyphs_[i].advance / 2) return glyphs_[i].offset;
    }
    return line + 1 == lines_.end() ? length_ : glyphs_[line->end - 1].offset;
}

std::vector<Rect> TextLayout::RangeRects(size_t from, size_t to) const {
    std::vector<Rect> rects;
    for (const Line& line : lines_) {
        Rect rect{0, line.rect.y, 0, line.rect.height};
        for (size_t i = line.first; i < line.end; ++i) {
            if (glyphs_[i].offset < from || glyphs_[i].offset >= to) continue;
            if (rect.width == 0) rect.x = glyphs_[i].pen.x;
            rect.width += glyphs_[i].advance;
        }
        if (rect.width > 0) rects.push_back(rect);
    }
    return rects;
}

Bitmap TextLayout::Rasterize(Rect area, int width, int height) const {
    const float stepX = area.width / static_cast<float>(width);
    const float stepY = area.height / static_cast<float>(height);
    const float outline = style_.outline * scale_;

    // The letters' coverage goes in the bitmap's alpha, under their colour; the outline's is kept apart and put behind.
    Bitmap bitmap(width, height, pixel::Pack(style_.color) & ~pixel::kAlpha);
    std::vector<uint8_t> halo(outline > 0 ? bitmap.pixels.size() : 0);
    for (const Glyph& glyph : glyphs_) {
        const Rect ink = InkOf(glyph, outline, style_.font);
        if (ink.width <= 0) continue;
        const font::Glyph& face = font::GlyphOf(glyph.code, style_.font);
        const float unit = glyph.size / font::kFieldEm;
        const float sharpness = 2 * unit / (stepX + stepY);
        const float grown = OutlineOf(glyph, outline) / unit;
        const uint32_t rgb = pixel::Pack(glyph.color) & ~pixel::kAlpha;
        const int firstX = std::max(0, static_cast<int>((ink.x - area.x) / stepX));
        const int endX = std::min(width, static_cast<int>((ink.x + ink.width - area.x) / stepX) + 1);
        const int endY = std::min(height, static_cast<int>((ink.y + ink.height - area.y) / stepY) + 1);
        for (int y = std::max(0, static_cast<int>((ink.y - area.y) / stepY)); y < endY; ++y) {
            const float v = (area.y + (static_cast<float>(y) + 0.5f) * stepY - glyph.pen.y) / unit;
            for (int x = firstX; x < endX; ++x) {
                const float u = (area.x + (static_cast<float>(x) + 0.5f) * stepX - glyph.pen.x) / unit;
                const float distance =
                    face.DistanceAt(u - static_cast<float>(face.left), v - static_cast<float>(face.top));
                const size_t at = static_cast<size_t>(y) * width + x;
                const auto alpha = static_cast<uint32_t>(Clamp01(0.5f - distance * sharpness) * glyph.color.a * 255);
                if (alpha > bitmap.pixels[at] >> 24) bitmap.pixels[at] = alpha << 24 | rgb;
                if (halo.empty()) continue;
                const auto around = static_cast<uint8_t>(Clamp01(0.5f - (distance - grown) * sharpness) * 255);
                halo[at] = std::max(halo[at], around);
            }
        }
    }
    for (size_t at = 0; at < halo.size(); ++at) {
        Color behind = style_.outlineColor;
        behind.a *= style_.color.a * halo[at] / 255;
        bitmap.pixels[at] = pixel::Pack(pixel::Over(behind, pixel::Unpack(bitmap.pixels[at]), 1));
    }
    return bitmap;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
    return TextLayout::Of(text, style, {style.wrap ? width : 0, 0})->Size();
}

}  // namespace tarvexo
