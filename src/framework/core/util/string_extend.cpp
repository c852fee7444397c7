/*
 * Turns text into lists, dictionaries, numbers and boxed values. Nested lists are first cut into
 * groups at the opening bracket, and each group then goes through SplitOneArray, which trims the
 * pieces. Number conversions rest on TryParse, and ToValueByType picks one of them by type name.
 */
#include "framework/core/util/string_extend.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "runtime/io/text.h"

namespace tarvexo {
namespace {

std::vector<std::vector<std::string>> SplitGroups(std::string_view text, char open, char close) {
    std::vector<std::vector<std::string>> groups;
    // The first character is taken to be an opening bracket and dropped, so that no empty group
    // comes before it. "[1,2][3,4]" is cut into "1,2]" and "3,4]", which become {1, 2} and {3, 4}.
    // Empty text starts at 0 because substr(1) would throw on it.
    for (std::string group : Split(text.substr(text.empty() ? 0 : 1), open)) {
        std::erase(group, close);
        groups.push_back(SplitUtil::SplitOneArray(group));
    }
    return groups;
}

// Gives conversions with different return types one signature, so that they fit in a single table
// of function pointers.
template <auto Conversion>
Payload Boxed(std::string_view text) {
    return Conversion(text);
}

}  // namespace

std::vector<std::string> SplitUtil::SplitOneArray(std::string_view parserStr) {
    std::string bare(parserStr);
    // Square brackets go wherever they stand, also inside the groups of a dictionary, so a value
    // cannot keep them.
    std::erase_if(bare, [](char character) { return character == '[' || character == ']'; });
    std::vector<std::string> pieces;
    for (const auto& piece : Split(bare, ',')) {
        pieces.emplace_back(Trim(piece));
    }
    return pieces;
}

std::vector<std::vector<std::string>> SplitUtil::SplitTwoArray(std::string_view parserStr) {
    return SplitGroups(parserStr, '[', ']');
}

std::vector<std::vector<std::string>> SplitUtil::SplitDictionaryTwoArray(std::string_view parserStr) {
    return SplitGroups(parserStr, '{', '}');
}

std::map<std::string, std::string> SplitUtil::SplitDictionary(std::string_view parserStr) {
    std::map<std::string, std::string> dictionary;
    for (const auto& pair : SplitDictionaryTwoArray(parserStr)) {
        // A group with fewer than two pieces is skipped, and pieces after the second are ignored:
        // "{a,1}{b}{c,2,9}" gives a=1 and c=2.
        if (pair.size() >= 2 && !dictionary.emplace(pair[0], pair[1]).second) {
            throw std::invalid_argument("The key \"" + pair[0] + "\" comes twice");
        }
    }
    return dictionary;
}

template <class T>
std::optional<T> StringExtend::TryParse(std::string_view str) {
    const std::string text(Trim(str));
    // from_chars does not accept a leading "+", so it is stepped over. "+-5" is left as it is and
    // fails, since skipping its plus would let it pass as -5.
    const bool plus = text.starts_with('+') && !text.starts_with("+-");
    const char* end = text.data() + text.size();
    T number{};
    const auto [stop, error] = std::from_chars(text.data() + (plus ? 1 : 0), end, number);
    // The whole text must be used up, so "12abc" fails, as does "300" for an 8-bit type.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    // from_chars also reads "inf" and "nan", which are refused here.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(number)) {
            return std::nullopt;
        }
    }
    return number;
}

// The template's body is visible only in this file, so a type used elsewhere needs its own line
// here or it will not link.
template std::optional<std::int8_t> StringExtend::TryParse(std::string_view);
template std::optional<std::uint8_t> StringExtend::TryParse(std::string_view);
template std::optional<std::int16_t> StringExtend::TryParse(std::string_view);
template std::optional<std::uint16_t> StringExtend::TryParse(std::string_view);
template std::optional<std::int32_t> StringExtend::TryParse(std::string_view);
template std::optional<std::uint32_t> StringExtend::TryParse(std::string_view);
template std::optional<std::int64_t> StringExtend::TryParse(std::string_view);
template std::optional<std::uint64_t> StringExtend::TryParse(std::string_view);
template std::optional<float> StringExtend::TryParse(std::string_view);
template std::optional<double> StringExtend::TryParse(std::string_view);

Payload StringExtend::ToValueByType(std::string_view str, std::string_view type) {
    // Built once, on the first call. The keys view string literals, which outlive the table.
    static const std::map<std::string_view, Payload (*)(std::string_view)> conversions = {
        {"string", [](std::string_view text) { return Payload(std::string(text)); }},
        {"int", Boxed<ToInt>},
        {"uint", Boxed<ToUInt>},
        {"short", Boxed<ToShort>},
        {"ushort", Boxed<ToUShort>},
        {"byte", Boxed<ToByte>},
        {"sbyte", Boxed<ToSByte>},
        {"long", Boxed<ToLong>},
        {"ulong", Boxed<ToULong>},
        {"float", Boxed<ToFloat>},
        {"double", Boxed<ToDouble>},
        {"bool", Boxed<ToBool>},
    };
    const auto conversion = conversions.find(type);
    return conversion == conversions.end() ? Payload() : conversion->second(str);
}

bool TextUtil::IsIllegalText(std::string_view text) {
    // Explicit ranges keep the locale out of it. Empty text is not illegal, and any byte of a
    // non-ASCII character is.
    return !std::ranges::all_of(
        text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

}  // namespace tarvexo
