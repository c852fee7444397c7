// Texts to numbers, booleans and lists. Numbers are read the same way in every locale; white space around them and a
// leading "+" are allowed.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/lifetime/payload.h"

namespace tarvexo {

// Bracketed lists such as "[1, 2,3]", "[1,2][3,4]" and "{a,1}{b,2}".
struct SplitUtil {
    static std::vector<std::string> SplitOneArray(std::string_view parserStr);
    static std::vector<std::vector<std::string>> SplitTwoArray(std::string_view parserStr);
    static std::vector<std::vector<std::string>> SplitDictionaryTwoArray(std::string_view parserStr);
    // Throws for a key that comes twice.
    static std::map<std::string, std::string> SplitDictionary(std::string_view parserStr);
};

struct StringExtend {
    // For the fixed-width integer types, float and double.
    template <class T>
    static std::optional<T> TryParse(std::string_view str);

    // Each gives 0 for a text that is not a well-formed number in the type's range.
    static std::int32_t ToInt(std::string_view str) { return TryParse<std::int32_t>(str).value_or(0); }
    static std::uint32_t ToUInt(std::string_view str) { return TryParse<std::uint32_t>(str).value_or(0); }
    static std::int16_t ToShort(std::string_view str) { return TryParse<std::int16_t>(str).value_or(0); }
    static std::uint16_t ToUShort(std::string_view str) { return TryParse<std::uint16_t>(str).value_or(0); }
    static std::uint8_t ToByte(std::string_view str) { return TryParse<std::uint8_t>(str).value_or(0); }
    static std::int8_t ToSByte(std::string_view str) { return TryParse<std::int8_t>(str).value_or(0); }
    static std::int64_t ToLong(std::string_view str) { return TryParse<std::int64_t>(str).value_or(0); }
    static std::uint64_t ToULong(std::string_view str) { return TryParse<std::uint64_t>(str).value_or(0); }
    static float ToFloat(std::string_view str) { return TryParse<float>(str).value_or(0); }
    static double ToDouble(std::string_view str) { return TryParse<double>(str).value_or(0); }

    static bool ToBool(std::string_view str) { return str == "true" || str == "TRUE"; }

    static auto ToSplitOneArray(std::string_view str) { return SplitUtil::SplitOneArray(str); }
    static auto ToSplitTwoArray(std::string_view str) { return SplitUtil::SplitTwoArray(str); }
    static auto ToDictionary(std::string_view str) { return SplitUtil::SplitDictionary(str); }

    // `type` is "string", "bool", "int", "uint", "short" and so on; any other name gives no value.
    static Payload ToValueByType(std::string_view str, std::string_view type);
};

struct TextUtil {
    // Whether the text holds anything but ASCII letters and digits.
    static bool IsIllegalText(std::string_view text);
};

}  // namespace tarvexo
