/*
 * Resolves a colour's text to channel values. FindColor cuts off an opacity at the slash, then
 * sends the rest to FromHex or FromName, and FromName falls back on the tone table through
 * FindTone. Failure travels up as an empty optional; only ThemeColor turns it into an exception,
 * so markup can leave an unknown colour as text.
 */
#include "runtime/engine/draw/palette.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "runtime/engine/draw/bitmap.h"

namespace tarvexo {
namespace {

struct NamedTone {
    std::string_view name;
    uint32_t light, base, dark;
};

// A tone's name must hold no dash, since FromName cuts at the first one, and must differ from the
// plain names, which are searched first.
constexpr NamedTone kTones[] = {
    {"coral", 0xFF8D89, 0xF2545B, 0xB9303F}, {"sun", 0xFFE070, 0xFFB92E, 0xC97F12},
    {"mint", 0x86EFAC, 0x2FC776, 0x178A52},  {"sky", 0x8AD8FF, 0x3AA5F5, 0x1F6BC0},
    {"grape", 0xCFA6FF, 0x9B62F0, 0x6236B5}, {"grey", 0xD5D3E2, 0xA09DB8, 0x6C6987},
    {"cream", 0xFFFDF6, 0xFFF1D6, 0xD9B98A}, {"night", 0x3B3584, 0x2C276C, 0x191545},
};

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// The plain names are the theme's nearest shades that stay readable on cream.
constexpr NamedColor kColors[] = {
    {"ink", 0x1A1444},    {"cocoa", 0x7A6545},  {"gold", 0xFFE070},   {"lilac", 0xCFC4FF}, {"violet", 0x7E6BE0},
    {"white", 0xFFFFFF},  {"black", 0x000000},  {"red", 0xE5394A},    {"green", 0x1FA862}, {"blue", 0x2A86DE},
    {"yellow", 0xFFD24D}, {"orange", 0xF58A1F}, {"purple", 0x6236B5},
};

Color FromRgb(uint32_t rgb, uint32_t alpha = 255) {
    const auto channel = [](uint32_t byte) { return static_cast<float>(byte & 0xFF) / 255; };
    return {channel(rgb >> 16), channel(rgb >> 8), channel(rgb), channel(alpha)};
}

std::optional<Color> FromHex(std::string_view digits) {
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // Every character must be a hex digit: "12G" stops at the G and is refused.
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    switch (digits.size()) {
        case 3:
            // Spreads the digits to one a byte, then doubles each: 0xABC becomes 0x0A0B0C, and
            // times 0x11 that is 0xAABBCC.
            return FromRgb(((value & 0xF00) << 8 | (value & 0xF0) << 4 | (value & 0xF)) * 0x11);
        case 6:
            return FromRgb(value);
        case 8:
            return FromRgb(value >> 8, value);
        // Nine significant digits or more overflow but are still read to the end, so it is the
        // length that refuses them.
        default:
            return std::nullopt;
    }
}

std::optional<Color> FromName(std::string_view name) {
    if (name == "clear") return Color{0, 0, 0, 0};
    for (const NamedColor& color : kColors) {
        if (color.name == name) return FromRgb(color.rgb);
    }
    const size_t dash = name.find('-');
    const std::optional<Tone> tone = FindTone(name.substr(0, dash));
    if (!tone) return std::nullopt;
    if (dash == std::string_view::npos) return tone->base;
    if (name.substr(dash) == "-light") return tone->light;
    if (name.substr(dash) == "-dark") return tone->dark;
    return std::nullopt;
}

}  // namespace

std::optional<Tone> FindTone(std::string_view name) {
    for (const NamedTone& tone : kTones) {
        if (tone.name == name) return Tone{FromRgb(tone.light), FromRgb(tone.base), FromRgb(tone.dark)};
    }
    return std::nullopt;
}

std::optional<Color> FindColor(std::string_view text) {
    const size_t slash = text.find('/');
    const std::string_view name = text.substr(0, slash);
    std::optional<Color> color = name.starts_with('#') ? FromHex(name.substr(1)) : FromName(name);
    if (!color || slash == std::string_view::npos) return color;

    // A failed from_chars leaves this alone, so "ink/" with nothing after the slash keeps -1 and
    // is refused below.
    float opacity = -1;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + slash + 1, end, opacity).ptr != end) return std::nullopt;
    if (!(opacity >= 0 && opacity <= 1)) return std::nullopt;
    // Multiplies with an alpha already there, so "#00000080/0.5" ends at about 0.25.
    color->a *= opacity;
    return color;
}

Color ThemeColor(std::string_view text) {
    const std::optional<Color> color = FindColor(text);
    if (!color) throw DrawError("\"" + std::string(text) + "\" is not a colour");
    return *color;
}

}  // namespace tarvexo
