// The notations of attribute values in a package. Each reader gives nothing for text that is not in its notation.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/toolkit/format/description.h"

namespace tarvexo::ui_values {

// A size or an offset: "120", "50%" of the room there is, "fill" or "auto".
struct Length {
    enum class Unit { Auto, Pixels, Fraction, Fill };

    Unit unit = Unit::Auto;
    float amount = 0;
};

// Splits at commas and trims each piece. Empty text has no pieces.
std::vector<std::string> ReadList(std::string_view text);
std::optional<float> ReadNumber(std::string_view text);
std::optional<int> ReadInteger(std::string_view text);
std::optional<std::vector<float>> ReadNumbers(std::string_view text);
std::optional<Length> ReadLength(std::string_view text);
std::optional<PageCondition> ReadCondition(std::string_view text);

// Anything but empty text and "false".
bool IsTrue(std::string_view text);
bool IsIdentifier(std::string_view text);

// The page with this name, or else with this number.
std::optional<int> FindPage(const std::vector<std::string>& pages, std::string_view page);

}  // namespace tarvexo::ui_values
