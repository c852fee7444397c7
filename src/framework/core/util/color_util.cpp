#include "framework/core/util/color_util.h"

#include <stdexcept>

#include "framework/core/debug/log_util.h"

namespace tarvexo {
namespace {

constexpr std::size_t kHexLength = 8;

int ToByte(float channel) {
    return RoundToInt(Clamp01(channel) * 255.0f);
}

}  // namespace

void ColorUtil::HtmlParseColor(std::string_view text, Color& color) {
    if (const auto parsed = Color::Parse(text)) {
        color = *parsed;
    } else {
        LogUtil::LogErrorFormat("[ColorConst]Parse Html String Fairly: {0}", text);
    }
}

std::string ColorUtil::ColorToHex(const Color& color) {
    return Format("{0:X2}{1:X2}{2:X2}{3:X2}", ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

Color ColorUtil::HexToColor(std::string_view hex) {
    const auto color =
        hex.size() >= kHexLength ? Color::Parse(Format("#{0}", hex.substr(0, kHexLength))) : std::nullopt;
    if (!color) throw std::invalid_argument(Format("\"{0}\" is not an RRGGBBAA colour", hex));
    return *color;
}

}  // namespace tarvexo
