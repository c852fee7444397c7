/*
 * Converts between UTF-8 and code points, cuts and joins text, and parses numbers. NextCodePoint
 * and AppendUtf8 handle one code point each and carry DecodeUtf8 and EncodeUtf8; both put U+FFFD
 * in place of what is not valid. The number parsers share one template, which builds on Trim. No
 * function keeps state between calls.
 */
#include "runtime/io/text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace tarvexo {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

// The range D800 to DFFF holds the surrogates of UTF-16, which are not characters.
bool IsScalarValue(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
    // therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A parse that stops early, as in "12px", is refused. from_chars also reads "inf" and "nan"
    // for floating types, which isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char first, char last, char to) {
    std::string result(text);
    for (char& c : result) {
        if (c >= first && c <= last) c = static_cast<char>(c - first + to);
    }
    return result;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& at) {
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    // 80 to BF can only continue a sequence, and no lead byte lies above F7.
    if (lead < 0xC0 || lead > 0xF7) return kReplacement;
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the payload of the lead byte: 1F, 0F or 07 for one, two or three following
    // bytes. E2 82 AC starts with 2 and ends as 20AC.
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The offending byte is not consumed, so it is decoded afresh: E2 41 gives U+FFFD and then
        // 'A'.
        if (at == text.size() || (text[at] & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text[at++] & 0x3F);
    }
    // A value that would fit a shorter sequence is refused too: C0 80 decodes to 0, which is below
    // 0x80.
    return code >= kSmallest[following] && IsScalarValue(code) ? code : kReplacement;
}

void AppendUtf8(std::string& text, char32_t code) {
    static constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    if (!IsScalarValue(code)) code = kReplacement;
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    text += static_cast<char>(kLead[following] | code >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    for (size_t at = 0; at < text.size();) codes += NextCodePoint(text, at);
    return codes;
}

std::string EncodeUtf8(std::u32string_view codes) {
    std::string text;
    for (const char32_t code : codes) AppendUtf8(text, code);
    return text;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b". What follows the last separator is added after the loop, even
    // when it is empty.
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    // After trimming, the text starts with a word, so each round takes at least one character and
    // the loop ends.
    while (!(text = Trim(text)).empty()) {
        words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at the start forever, so it leaves the text unchanged.
    // Replacements are not searched again.
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'Z', 'a');
}
std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'z', 'A');
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

}  // namespace tarvexo
