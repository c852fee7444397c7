/*
 * Parses attribute text into numbers, lists, lengths and page conditions. The number readers share
 * ReadWhole, which insists that the whole text is used, and the list-like notations are built on
 * ReadList. Bad text comes back as an empty optional, so the caller decides how to report it.
 */
#include "runtime/toolkit/format/values.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace tarvexo::ui_values {
namespace {

// Strips spaces only; a tab or a line break stays and makes a number unreadable.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

template <typename Number>
std::optional<Number> ReadWhole(std::string_view text) {
    text = Trimmed(text);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Stopping before the end means trailing text, so "12px" is refused. Empty text and a number
    // out of range set an error.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> ReadList(std::string_view text) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const size_t comma = std::min(text.find(','), text.size());
        pieces.emplace_back(Trimmed(text.substr(0, comma)));
        // The last piece has no comma, so the step past it is held to the text's length. "a,,b"
        // has an empty middle piece, but "a," has just one piece.
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return pieces;
}

std::optional<float> ReadNumber(std::string_view text) {
    const auto number = ReadWhole<float>(text);
    // from_chars also accepts "inf" and "nan", which would spoil later arithmetic.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> ReadInteger(std::string_view text) {
    return ReadWhole<int>(text);
}

// One bad piece refuses the whole list. Empty text gives an empty list, not nothing.
std::optional<std::vector<float>> ReadNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& piece : ReadList(text)) {
        const auto number = ReadNumber(piece);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<Length> ReadLength(std::string_view text) {
    if (text.empty() || text == "auto") return Length{};
    if (text == "fill") return Length{Length::Unit::Fill, 1};
    const bool percent = text.ends_with('%');
    if (percent) text.remove_suffix(1);
    const auto number = ReadNumber(text);
    if (!number) return std::nullopt;
    // "50%" becomes a fraction of 0.5, and "-20" stays as -20 pixels.
    return percent ? Length{Length::Unit::Fraction, *number / 100} : Length{Length::Unit::Pixels, *number};
}

std::optional<PageCondition> ReadCondition(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    PageCondition condition;
    condition.controller = Trimmed(text.substr(0, colon));
    std::string_view pages = Trimmed(text.substr(colon + 1));
    // The mark negates the whole list: "tab:!a,b" means any page of tab but a and b.
    condition.negated = pages.starts_with('!');
    if (condition.negated) pages.remove_prefix(1);
    condition.pages = ReadList(pages);
    if (condition.controller.empty() || condition.pages.empty()) return std::nullopt;
    return condition;
}

bool IsTrue(std::string_view text) {
    return !text.empty() && text != "false";
}

bool IsIdentifier(std::string_view text) {
    // The unsigned parameter matters, since isalnum is undefined for negative characters.
    const auto isWordCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return !text.empty() && !std::isdigit(static_cast<unsigned char>(text.front())) &&
           std::ranges::all_of(text, isWordCharacter);
}

// Names win over numbers: with pages "1" and "0", the text "1" finds index 0. Numbers count from
// 0.
std::optional<int> FindPage(const std::vector<std::string>& pages, std::string_view page) {
    if (const auto named = std::ranges::find(pages, page); named != pages.end()) {
        return static_cast<int>(named - pages.begin());
    }
    const auto number = ReadInteger(page);
    return number && *number >= 0 && *number < std::ssize(pages) ? number : std::nullopt;
}

}  // namespace tarvexo::ui_values
