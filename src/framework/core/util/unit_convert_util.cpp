/*
 * Shortens large numbers by powers of a thousand, in two styles. ScaleDown divides a double down
 * to a single group, which is printed as a whole number or with fixed decimals; GroupedUnit leaves
 * up to two groups, which Group separates with commas. Both derive the unit from a digit count and
 * clamp it, so that it can index the suffix table directly.
 */
#include "framework/core/util/unit_convert_util.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvexo {
namespace {

constexpr int kLastSuffix = 81;
constexpr int kGroupDigits = 3;
// Bounds the count for infinity, which no division by ten brings down to one.
constexpr int kMaxDigits = std::numeric_limits<double>::max_exponent10 + 1;

std::int64_t TruncateSaturating(double value) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(value)) {
        return 0;
    }
    // The maximum rounds up to 2^63 as a double, which no longer fits, so equality must saturate
    // too.
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<std::int64_t>(value);
}

struct Scaled {
    double value;
    std::string suffix;
};

// 1500000 counts seven digits, giving unit 2; two divisions leave 1.5 with "M".
Scaled ScaleDown(double value) {
    const int unit = std::clamp((UnitConvertUtil::GetDigitNumber(value) - 1) / kGroupDigits, 0, kLastSuffix);
    for (int step = 0; step < unit; ++step) {
        value /= 1000;
    }
    return {value, UnitConvertUtil::UnitSuffixs()[unit]};
}

// The unit that leaves at most two groups of a number with so many digits.
int GroupedUnit(int digits) {
    // Seven digits give 6 / 3 - 1 = 1, so thousands are cut off; six or fewer give 0 or less and
    // stay whole.
    return std::clamp((digits - 1) / kGroupDigits - 1, 0, kLastSuffix);
}

std::string Group(std::string number) {
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Works from the right, so an insertion never shifts the places still to come: "-1234567"
    // becomes "-1234,567", then "-1,234,567".
    for (std::size_t end = number.size(); end > firstDigit + kGroupDigits; end -= kGroupDigits) {
        number.insert(end - kGroupDigits, ",");
    }
    return number;
}

std::string WholePart(std::string_view value) {
    return std::string(value.substr(0, value.find('.')));
}

}  // namespace

const std::array<std::string, 82>& UnitConvertUtil::UnitSuffixs() {
    static const auto suffixes = [] {
        constexpr int kNamed = 5;
        constexpr int kLetters = 26;
        std::array<std::string, 82> all = {"", "K", "M", "B", "T"};
        for (int code = 0; kNamed + code <= kLastSuffix; ++code) {
            // The last entry, index 81, has code 76: quotient 2 and remainder 24 give "cy".
            all[kNamed + code] = {static_cast<char>('a' + code / kLetters), static_cast<char>('a' + code % kLetters)};
        }
        all[14] = "aj ";  // this one has always carried a blank
        return all;
    }();
    return suffixes;
}

// Zero, negative numbers and NaN fail the first test and count as no digits, which puts them in
// unit 0.
int UnitConvertUtil::GetDigitNumber(double value) {
    int digits = 0;
    for (; value > 1 && digits < kMaxDigits; ++digits) {
        value /= 10;
    }
    return digits;
}

std::string UnitConvertUtil::ConvertIntUnitStr(double value) {
    const Scaled scaled = ScaleDown(value);
    return std::to_string(TruncateSaturating(scaled.value)) + scaled.suffix;
}

std::string UnitConvertUtil::ConvertFloatUnitStr(double value, int decimalNum) {
    const Scaled scaled = ScaleDown(value);
    // fmt throws for a negative precision, hence the lower bound of zero.
    return fmt::format("{:.{}f}{}", scaled.value, std::max(decimalNum, 0), scaled.suffix);
}

std::string UnitConvertUtil::ConvertUnit(std::int64_t value) {
    const int unit = GroupedUnit(GetDigitNumber(static_cast<double>(value)));
    const float quotient = static_cast<float>(value) / std::pow(10.0f, static_cast<float>(kGroupDigits * unit));
    // Unit 0 prints the integer itself, because a float would lose digits of a large negative
    // number, which also lands here.
    return Group(std::to_string(unit == 0 ? value : TruncateSaturating(std::ceil(quotient)))) + UnitSuffixs()[unit];
}

std::string UnitConvertUtil::ConvertFloatUnit(double value) {
    return value >= 1000 ? ConvertUnit(TruncateSaturating(value)) : fmt::format("{:.2f}", value);
}

std::string UnitStringConvertUtil::ConvertUnit(std::string_view value) {
    std::string whole = WholePart(value);
    const int unit = GroupedUnit(static_cast<int>(whole.size()) - (whole.starts_with('-') ? 1 : 0));
    // Drops the digits that the suffix stands for: "12345678" has unit 1 and keeps "12345", shown
    // as "12,345K".
    whole.resize(whole.size() - static_cast<std::size_t>(kGroupDigits * unit));
    return Group(whole) + UnitConvertUtil::UnitSuffixs()[unit];
}

std::string UnitStringConvertUtil::ConvertIntUnit(std::string_view value) {
    return ConvertUnit(value);
}

std::string UnitStringConvertUtil::ConvertFloatUnit(std::string_view value) {
    const std::string whole = WholePart(value);
    return whole.size() <= kGroupDigits ? whole + ".00" : ConvertUnit(whole);
}

}  // namespace tarvexo
