/*
 * Describes themed boxes as plain numbers and turns them into pixels. Parse looks up the first
 * word in kKinds, lets that entry build a Shape and then applies the remaining words as settings
 * on top. Rasterize hands the finished Shape to a ShapeShader, which works out each colour from
 * signed distances to three rounded boxes: the whole body, the face above the lip and the gloss
 * strip. Proportional radius and lip values are resolved only there, when the size is known.
 */
#include "runtime/engine/draw/shape.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "runtime/engine/draw/pixel.h"

namespace tarvexo {
namespace {

Tone ToneOr(std::string_view name, std::string_view fallback) {
    const std::optional<Tone> tone = FindTone(name.empty() ? fallback : name);
    if (!tone) throw DrawError("\"" + std::string(name) + "\" is not a tone");
    return *tone;
}

Color ColorOr(std::string_view name, std::string_view fallback) {
    return ThemeColor(name.empty() ? fallback : name);
}

struct Kind {
    std::string_view name;
    Shape (*make)(std::string_view color);
};

// Each entry supplies its own default for an empty colour. The lambdas capture nothing, so they
// convert to plain function pointers and the table can be constexpr.
constexpr Kind kKinds[] = {
    {"slab", [](std::string_view tone) { return Shape::Slab(ToneOr(tone, "mint")); }},
    {"bar", [](std::string_view tone) { return Shape::Bar(ToneOr(tone, "sun")); }},
    {"badge", [](std::string_view tone) { return Shape::Badge(ToneOr(tone, "coral")); }},
    {"panel", [](std::string_view) { return Shape::Panel(); }},
    {"tile", [](std::string_view) { return Shape::Tile(); }},
    {"pill",
     [](std::string_view fill) { return fill.empty() ? Shape::Pill() : Shape::Box(ThemeColor(fill), Shape::kRound); }},
    {"box", [](std::string_view fill) { return Shape::Box(ColorOr(fill, "white")); }},
    {"circle", [](std::string_view fill) { return Shape::Box(ColorOr(fill, "white"), Shape::kRound); }},
    {"row", [](std::string_view fill) { return Shape::Box(ColorOr(fill, "#F7E3BD"), 22); }},
    {"field",
     [](std::string_view fill) { return Shape::Box(ColorOr(fill, "white"), 20, ThemeColor("cream-dark"), 3); }},
};

const Kind* KindOf(std::string_view text) {
    // The name ends at the first colon or space, so "box:ink/0.6 radius=24" gives "box"; with
    // neither, the whole text is the name.
    const std::string_view name = text.substr(0, text.find_first_of(": "));
    const auto* found = std::ranges::find(kKinds, name, &Kind::name);
    return found == std::end(kKinds) ? nullptr : found;
}

std::string_view TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find(' '));
    // Spaces after the word go too. At the end of the text the search gives npos, which min turns
    // into the full length. Non-empty text always gets shorter, so Parse's loop ends.
    text.remove_prefix(std::min(text.find_first_not_of(' ', word.size()), text.size()));
    return word;
}

void ApplySetting(Shape& shape, std::string_view setting) {
    constexpr std::pair<std::string_view, float Shape::*> kNumbers[] = {
        {"radius=", &Shape::radius}, {"lip=", &Shape::lip}, {"gloss=", &Shape::gloss}, {"outline=", &Shape::outline}};
    constexpr std::pair<std::string_view, Color Shape::*> kColors[] = {{"top=", &Shape::top},
                                                                       {"bottom=", &Shape::bottom},
                                                                       {"lipColor=", &Shape::lipColor},
                                                                       {"outlineColor=", &Shape::outlineColor}};
    // Each key includes its equals sign, so "outline=" cannot match a setting that starts with
    // "outlineColor=".
    for (const auto& [key, member] : kColors) {
        if (!setting.starts_with(key)) continue;
        shape.*member = ThemeColor(setting.substr(key.size()));
        return;
    }
    for (const auto& [key, member] : kNumbers) {
        if (!setting.starts_with(key)) continue;
        const char* end = setting.data() + setting.size();
        const auto read = std::from_chars(setting.data() + key.size(), end, shape.*member);
        // The number must be finite and fill the rest of the word: "radius=24" passes,
        // "radius=24px" falls through to the throw. A negative radius or lip is accepted and means
        // proportional, like kAuto.
        if (read.ec == std::errc() && read.ptr == end && std::isfinite(shape.*member)) return;
    }
    throw DrawError("\"" + std::string(setting) + "\" is not a setting of a shape");
}

// A rounded box centred on the shape's vertical axis. Positions are the distance from that axis and from the top.
struct RoundedBox {
    // The corner is capped at half the shorter side, which is how kRound works: a box 100 wide and
    // 40 high gets a radius of 20.
    RoundedBox(float halfSpan, float top, float bottom, float corner)
        : halfWidth(halfSpan),
          halfHeight((bottom - top) / 2),
          centre((top + bottom) / 2),
          radius(std::max(0.0f, std::min({corner, halfWidth, halfHeight}))) {}

    // Negative inside, zero on the edge, positive outside. Only y is folded about the centre, so
    // fromAxis must not be negative; Rasterize passes distances from the left half only.
    float Distance(float fromAxis, float y) const {
        const float dx = fromAxis - halfWidth + radius;
        const float dy = std::abs(y - centre) - halfHeight + radius;
        // Beyond both straight edges of the corner square the distance is round; elsewhere the
        // nearer side decides. For the 100 by 40 box, the point (50, 20) gives max(20, 0) - 20 =
        // 0, on the edge.
        return (dx > 0 && dy > 0 ? std::sqrt(dx * dx + dy * dy) : std::max(dx, dy)) - radius;
    }

    // Members are initialised in this order, and radius reads halfWidth and halfHeight, so it has
    // to stay after them.
    float halfWidth, halfHeight, centre, radius;
};

float RadiusAt(const Shape& shape, Vec2 size) {
    // A 200 by 80 shape gets 80 * 0.27 = 21.6; the cap of 36 applies from a shorter side of about
    // 133.
    return shape.radius >= 0 ? shape.radius : std::min(std::min(size.x, size.y) * 0.27f, 36.0f);
}

RoundedBox GlossOf(const RoundedBox& face) {
    // A face 80 high has a halfHeight of 40, so its strip is 12.8 high and runs from 4.8 to 17.6
    // below the top.
    const float height = std::min(face.halfHeight * 0.32f, 16.0f);
    const float top = std::clamp(face.halfHeight * 0.12f, 2.0f, 6.0f);
    return {face.halfWidth - face.radius * 0.55f, top, top + height, Shape::kRound};
}

// Colours one point of a shape at a fixed size. It keeps a reference to the shape, which must
// outlive it.
class ShapeShader {
public:
    ShapeShader(const Shape& shape, Vec2 size, float pixelsPerUnit)
        : shape_(shape),
          lip_(shape.LipAt(size)),
          sharpness_(pixelsPerUnit),
          body_(size.x / 2, 0, size.y, RadiusAt(shape, size)),
          face_(size.x / 2, 0, size.y - lip_, body_.radius),
          gloss_(GlossOf(face_)) {}

    // Further than this from the sides, a row has one colour.
    float SideDetail() const { return std::max({body_.radius, shape_.outline}) + gloss_.radius + 2 / sharpness_; }

    uint32_t At(float fromAxis, float y) const {
        const float toFace = face_.Distance(fromAxis, y);
        // The gradient spans the face alone, so the bottom colour is reached where the lip begins.
        Color color = Lerp(shape_.top, shape_.bottom, Clamp01(y / (2 * face_.halfHeight)));
        if (shape_.gloss > 0) color = pixel::Over(color, {1, 1, 1, shape_.gloss}, Cover(gloss_.Distance(fromAxis, y)));
        // Adding the outline's width to the distance shrinks the face by that much; whatever the
        // shrunken face does not cover is the ring.
        if (shape_.outline > 0) color = pixel::Over(color, shape_.outlineColor, 1 - Cover(toFace + shape_.outline));
        const float coverage = Cover(body_.Distance(fromAxis, y));
        if (lip_ > 0 && y > face_.centre) {
            // Dividing by the body's coverage avoids counting the soft edge twice, as alpha is
            // multiplied by it below. Where face and body share a side, both cover 0.5 and the
            // ratio 1 keeps the lip's colour out. The test for zero guards the division.
            color = Lerp(shape_.lipColor, color, coverage > 0 ? Clamp01(Cover(toFace) / coverage) : 0);
        }
        color.a *= coverage;
        return pixel::Pack(color);
    }

private:
    // A ramp one pixel wide, centred on the edge: 0.5 on it, 1 from half a pixel inside, 0 from
    // half a pixel outside.
    float Cover(float distance) const { return Clamp01(0.5f - distance * sharpness_); }

    const Shape& shape_;
    float lip_;
    float sharpness_;
    // face_ is built from lip_ and body_, and gloss_ from face_, so this declaration order
    // matters.
    RoundedBox body_, face_, gloss_;
};

}  // namespace

Shape Shape::Slab(const Tone& tone) {
    return {
        .top = tone.light, .bottom = tone.base, .radius = kAuto, .lip = kAuto, .lipColor = tone.dark, .gloss = 0.34f};
}

Shape Shape::Panel() {
    const Tone cream = *FindTone("cream");
    return {.top = cream.light, .bottom = cream.base, .radius = 44, .lip = 14, .lipColor = cream.dark};
}

Shape Shape::Tile() {
    Shape tile = Slab(*FindTone("night"));
    tile.gloss = 0;
    tile.outline = 3;
    tile.outlineColor = ThemeColor("violet");
    return tile;
}

Shape Shape::Pill() {
    return Box(ThemeColor("#161142/0.8"), kRound);
}

Shape Shape::Bar(const Tone& tone) {
    return {.top = tone.light, .bottom = tone.base, .radius = kRound};
}

Shape Shape::Badge(const Tone& tone) {
    return {.top = tone.light, .bottom = tone.base, .radius = kRound, .outline = 3.5f, .outlineColor = {1, 1, 1, 1}};
}

Shape Shape::Box(Color fill, float radius, Color outlineColor, float outline) {
    return {.top = fill, .bottom = fill, .radius = radius, .outline = outline, .outlineColor = outlineColor};
}

// Only the first word is checked; Parse can still throw over the colour or a setting.
bool Shape::IsShapeText(std::string_view text) {
    return KindOf(text) != nullptr;
}

Shape Shape::Parse(std::string_view text) {
    const Kind* kind = KindOf(text);
    if (!kind) throw DrawError("\"" + std::string(text) + "\" is not a shape");
    const std::string_view head = TakeWord(text);
    // Skips the name and its colon: "slab:mint" leaves "mint", and a bare "slab" leaves an empty
    // string, which selects the default.
    Shape shape = kind->make(head.substr(std::min(kind->name.size() + 1, head.size())));
    // Makes violet the outline colour for kinds that have no outline, in case a setting adds one;
    // outlineColor= still overrides it.
    if (shape.outline == 0) shape.outlineColor = ThemeColor("violet");
    while (!text.empty()) ApplySetting(shape, TakeWord(text));
    // With no outline in the end the colour is reset, so that Parse("panel") compares equal to
    // Panel().
    if (shape.outline == 0) shape.outlineColor = Shape().outlineColor;
    return shape;
}

float Shape::LipAt(Vec2 size) const {
    // The cap at half the height leaves the face at least the other half. A height of 80 gives an
    // automatic lip of 7.6, and a height of 200 the maximum of 11.
    return std::min(lip >= 0 ? lip : std::clamp(size.y * 0.095f, 3.0f, 11.0f), size.y / 2);
}

Bitmap Shape::Rasterize(Vec2 size, int width, int height) const {
    Bitmap bitmap(width, height);
    const float stepX = size.x / static_cast<float>(width);
    const float stepY = size.y / static_cast<float>(height);
    const ShapeShader shader(*this, size, 2 / (stepX + stepY));
    // The number of columns worked out from each side. The cap includes the middle column of an
    // odd width: 5 pixels give at most 3.
    const int detailed = static_cast<int>(std::min(shader.SideDetail() / stepX + 1, static_cast<float>(width + 1) / 2));
    for (int row = 0; row < height; ++row) {
        const float y = (static_cast<float>(row) + 0.5f) * stepY;
        uint32_t* pixels = bitmap.Row(row);
        // The whole row gets the colour at the axis first; then the detailed columns are computed
        // for the left half and mirrored to the right.
        std::fill_n(pixels, width, shader.At(0, y));
        for (int x = 0; x < detailed; ++x) {
            pixels[x] = pixels[width - 1 - x] = shader.At(size.x / 2 - (static_cast<float>(x) + 0.5f) * stepX, y);
        }
    }
    return bitmap;
}

}  // namespace tarvexo
