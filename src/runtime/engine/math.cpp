/*
 * Holds the colour parser and the rectangle and transform operations that are too long for the
 * header. Failure is reported as an empty optional.
 */
#include "runtime/engine/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace tarvexo {
namespace {

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", Color::White()},        {"black", Color::Black()},      {"clear", Color::Clear()},
    {"grey", Color::Grey()},          {"gray", Color::Grey()},        {"red", Color::Red()},
    {"green", Color::Green()},        {"blue", Color::Blue()},        {"yellow", Color::Yellow()},
    {"orange", Color::Rgb(0xFFA500)}, {"cyan", Color::Rgb(0x00FFFF)}, {"magenta", Color::Rgb(0xFF00FF)},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        for (const auto& [name, color] : kNamedColors) {
            if (name == text) return color;
        }
        return std::nullopt;
    }
    std::string digits(text.substr(1));
    // Doubles each digit, so "#F80" becomes FF8800, and the next step appends FF for full opacity.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "FF";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is not a hex digit, so anything short of the end
    // means bad input. Eight digits always fit in 32 bits.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Rgb(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255.0f);
}

Rect Rect::Intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    // Clamped so that rectangles that do not meet give an empty result: spans 0 to 10 and 20 to 30
    // yield left 20 and width 0, not -10.
    return {left, top, std::max(0.0f, std::min(Right(), other.Right()) - left),
            std::max(0.0f, std::min(Bottom(), other.Bottom()) - top)};
}

Rect Rect::Union(const Rect& other) const {
    // An empty rectangle still counts: a default one pulls the result out to the origin.
    const float left = std::min(x, other.x);
    const float top = std::min(y, other.y);
    return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
}

Affine Affine::Rotation(float degrees) {
    const float sine = std::sin(degrees * kRadiansPerDegree);
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Rect Affine::Bounds(const Rect& rect) const {
    // The centre maps to the centre, and absolute values add up each side's reach. A quarter turn
    // of a 4 by 2 rectangle gives about 2 by 4.
    return Rect::Around(Apply(rect.Center()), {std::abs(a * rect.width) + std::abs(c * rect.height),
                                               std::abs(b * rect.width) + std::abs(d * rect.height)});
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = a * d - b * c;
    // Rejects zero, subnormal, infinite and NaN determinants alike, before anything is divided by
    // them.
    if (!std::isnormal(determinant)) return std::nullopt;
    Affine inverse{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    // Undoes the offset in inverted axes: scale 2 with tx 10 gives a = 0.5 and tx = -5, so 3 maps
    // to 16 and back to 3.
    inverse.tx = -(inverse.a * tx + inverse.c * ty);
    inverse.ty = -(inverse.b * tx + inverse.d * ty);
    return inverse;
}

int RoundToInt(double value) {
    return static_cast<int>(std::llrint(value));
}

}  // namespace tarvexo
