// Large numbers in short form, with the suffixes K, M, B, T and then "aa" to "cy" for the powers of a thousand.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvexo {

struct UnitConvertUtil {
    static const std::array<std::string, 82>& UnitSuffixs();

    // A power of a thousand still belongs to the unit below it: 1000 is "1000", 1001 "1K", 1000000 "1000K".
    static std::string ConvertIntUnit(double value) { return ConvertIntUnitStr(value); }
    static std::string ConvertIntUnitStr(double value);
    static std::string ConvertFloatUnitStr(double value, int decimalNum);
    // How often the value must be divided by ten to be no more than one.
    static int GetDigitNumber(double value);

    // Up to six digits in groups, rounded up: 1000001 is "1,001K".
    static std::string ConvertUnit(std::int64_t value);
    // The same from 1000 on; two decimals below it.
    static std::string ConvertFloatUnit(double value);
};

// The grouped form of a decimal text, cut rather than rounded: "1000001" is "1,000K".
struct UnitStringConvertUtil {
    static std::string ConvertUnit(std::string_view value);
    static std::string ConvertIntUnit(std::string_view value);
    static std::string ConvertFloatUnit(std::string_view value);
};

}  // namespace tarvexo
