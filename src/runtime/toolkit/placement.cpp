/*
 * Turns layout attribute text into the wishes kept in Placement, Padding and Flow. Both
 * SetAttribute() methods return false for a name they do not know and change nothing then, so a
 * caller can tell whose attribute it is. Unreadable lengths and paddings give defaults, not
 * errors.
 */
#include "runtime/toolkit/placement.h"

#include "runtime/toolkit/attribute_values.h"
#include "runtime/toolkit/format/values.h"

namespace tarvexo {
namespace {

using namespace ui_values;

Placement::Length LengthOf(std::string_view text) {
    const Length length = ReadLength(text).value_or(Length{});
    switch (length.unit) {
        case Length::Unit::Pixels:
            return {Placement::Unit::Pixels, length.amount};
        case Length::Unit::Fraction:
            return {Placement::Unit::Fraction, length.amount};
        case Length::Unit::Fill:
            return {Placement::Unit::Fill, 1};
        case Length::Unit::Auto:
            break;
    }
    return {};
}

std::optional<Vec2> AnchorOf(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto side = [text](std::string_view low, std::string_view high) {
        // Each direction is looked up on its own, and one that is not named is the middle: "top"
        // gives (0.5, 0) and "right" gives (1, 0.5).
        return text.find(low) != text.npos ? 0.0f : text.find(high) != text.npos ? 1.0f : 0.5f;
    };
    return Vec2(side("left", "right"), side("top", "bottom"));
}

Flow::Kind FlowKindOf(std::string_view text) {
    if (text == "row") return Flow::Kind::Row;
    if (text == "column") return Flow::Kind::Column;
    // Other words, empty text included, give Free.
    return text == "grid" ? Flow::Kind::Grid : Flow::Kind::Free;
}

}  // namespace

bool Placement::SetAttribute(std::string_view name, std::string_view value) {
    if (name == "x" || name == "y") {
        // The comparison is the index: 0 is the horizontal axis, 1 the vertical.
        axes[name == "y"].offset = LengthOf(value);
    } else if (name == "cx" || name == "cy") {
        axes[name == "cy"].centre = LengthOf(value);
    } else if (name == "w" || name == "h") {
        axes[name == "h"].size = LengthOf(value);
    } else if (name == "at") {
        anchor = AnchorOf(value);
    } else if (name == "collapse") {
        collapses = Flag(value);
    } else {
        return false;
    }
    return true;
}

Padding Padding::Parse(std::string_view text) {
    const std::vector<float> sides = ReadNumbers(text).value_or(std::vector<float>());
    if (sides.empty()) return {};
    // The text goes clockwise from the top, but Vec2 is horizontal first: "1,2,3,4" gives before
    // (4, 1) and after (2, 3).
    if (sides.size() == 4) return {{sides[3], sides[0]}, {sides[1], sides[2]}};
    // A single number is both front and back; "10,20" gives 20 left and right, 10 above and below.
    const Vec2 both(sides.back(), sides.front());
    return {both, both};
}

bool Flow::SetAttribute(std::string_view name, std::string_view value) {
    if (name == "flow") {
        kind = FlowKindOf(value);
    } else if (name == "gap") {
        gap = Pair(value);
    } else if (name == "pad") {
        padding = Padding::Parse(value);
    } else if (name == "align" || name == "valign") {
        align[name == "valign"] = Alignment(value);
    } else if (name == "columns") {
        columns = static_cast<int>(Number(value));
    } else if (name == "spread") {
        spread = Flag(value);
    } else {
        return false;
    }
    return true;
}

}  // namespace tarvexo
