/*
 * Turns numbers and texts into formatted text. FormatList walks through the format and hands each
 * place in braces to Fill, which picks the argument and asks its Text for the result. Text writes
 * a finite number as plain decimal digits, and ApplyPattern chooses between a letter pattern and a
 * picture; Lay then does the rounding, padding and grouping for the decimal forms. Lay works on
 * those digits, not on the binary value.
 */
#include "runtime/io/text_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "runtime/io/text.h"

namespace tarvexo {
namespace {

constexpr size_t kNone = std::string_view::npos;
// Widths and digit counts given as numbers are clamped to this, not refused.
constexpr int kMaxWidth = 99;

struct NumberLayout {
    size_t minWhole = 1;
    size_t minFraction = 0;
    size_t maxFraction = 0;
    bool grouped = false;
};

std::string ShortestFixed(double value) {
    // Without an exponent the longest double needs roughly 330 characters, so the result of
    // to_chars needs no check.
    char buffer[400];
    return {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr};
}

// Adds one to the last digit of a run of digits.
void Increment(std::string& digits) {
    // Trailing nines turn to zeros: "199" becomes "200", while "99" becomes "100" and grows by a
    // digit.
    size_t at = digits.size();
    while (at > 0 && digits[at - 1] == '9') digits[--at] = '0';
    if (at == 0) {
        digits.insert(0, "1");
    } else {
        ++digits[at - 1];
    }
}

// Rounds and pads plain decimal text such as "-12.345".
std::string Lay(std::string_view number, const NumberLayout& layout) {
    const bool negative = number.starts_with('-');
    if (negative) number.remove_prefix(1);
    const size_t point = number.find('.');
    std::string fraction(point == kNone ? "" : number.substr(point + 1));
    // Cuts or pads to one digit more than wanted; that digit alone decides the rounding. "2.675"
    // to two places gives "267" and a 5, hence "268".
    fraction.resize(layout.maxFraction + 1, '0');
    std::string digits = std::string(number.substr(0, point)) + fraction.substr(0, layout.maxFraction);
    if (fraction.back() >= '5') Increment(digits);

    // Counted from the right, because rounding may have added a digit: "9.99" to one place becomes
    // "100", that is "10" and "0".
    std::string whole = digits.substr(0, digits.size() - layout.maxFraction);
    fraction = digits.substr(whole.size());
    // A whole part of nothing but zeros vanishes, so "#.##" shows 0.5 as ".5"; minWhole puts back
    // the zeros that are wanted.
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < layout.minWhole) whole.insert(0, layout.minWhole - whole.size(), '0');
    // Goes from right to left so that earlier commas do not shift later places: "1234567",
    // "1234,567", "1,234,567".
    for (size_t at = whole.size(); layout.grouped && at > 3;) whole.insert(at -= 3, ",");
    while (fraction.size() > layout.minFraction && fraction.back() == '0') fraction.pop_back();

    // Tested after rounding, so -0.001 with two places gives "0.00" without a sign.
    const bool isZero = digits.find_first_not_of('0') == kNone;
    return (negative && !isZero ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

std::string LayPicture(std::string_view number, std::string_view pattern) {
    const size_t first = pattern.find_first_of("0#.");
    if (first == kNone) return std::string(number);
    const size_t end = pattern.find_last_of("0#.") + 1;
    const std::string_view picture = pattern.substr(first, end - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    // Without a point, whole.size() + 1 would lie past the end and substr would throw.
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    const auto zeros = [](std::string_view part) { return static_cast<size_t>(std::ranges::count(part, '0')); };
    // "#,##0.0" has one zero before the point and one after it, plus a comma: 1234.56 becomes
    // "1,234.6".
    const NumberLayout layout{zeros(whole), zeros(fraction), fraction.size(), whole.find(',') != kNone};
    return fmt::format("{}{}{}", pattern.substr(0, first), Lay(number, layout), pattern.substr(end));
}

std::string ApplyPattern(std::string_view number, std::string_view pattern) {
    if (pattern.empty()) return std::string(number);
    const std::optional<int> given = ParseInt(pattern.substr(1));
    const auto digits = [&](int fallback) {
        return static_cast<size_t>(std::clamp(given.value_or(fallback), 0, kMaxWidth));
    };
    // A picture such as "00" gets in here too, because its tail reads as a number, but no case
    // takes '0' and it goes on to LayPicture.
    if (pattern.size() == 1 || given) {
        switch (pattern[0]) {
            case 'f':
            case 'F':
                return Lay(number, {1, digits(2), digits(2)});
            case 'n':
            case 'N':
                return Lay(number, {1, digits(2), digits(2), true});
            case 'd':
            case 'D':
                return Lay(number, {std::max<size_t>(digits(1), 1)});
            case 'x':
                return fmt::format("{:0{}x}", ParseInt64(number).value_or(0), digits(1));
            case 'X':
                return fmt::format("{:0{}X}", ParseInt64(number).value_or(0), digits(1));
            case 'p':
            case 'P':
                return Lay(ShortestFixed(ParseDouble(number).value_or(0) * 100), {1, digits(2), digits(2)}) + "%";
        }
    }
    return LayPicture(number, pattern);
}

// `place` is what stands between the braces: index[,width][:pattern].
std::optional<std::string> Fill(std::string_view place, std::initializer_list<FormatArgument> arguments) {
    const size_t colon = place.find(':');
    const std::string_view head = place.substr(0, colon);
    const size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    // Without a usable index there is no text, and FormatList then leaves the place as written.
    if (!index || *index < 0 || static_cast<size_t>(*index) >= arguments.size()) return std::nullopt;

    const std::string text = arguments.begin()[*index].Text(colon == kNone ? "" : place.substr(colon + 1));
    if (comma == kNone) return text;
    // An unreadable width counts as 0, which pads nothing. The sign picks the side, and fmt gets
    // the magnitude, since it refuses a negative width.
    const int width = std::clamp(ParseInt(head.substr(comma + 1)).value_or(0), -kMaxWidth, kMaxWidth);
    return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

}  // namespace

double FloatToDouble(float value) {
    // fmt writes the shortest digits of the float, which are read again as a double. ParseDouble
    // refuses infinity and NaN, so those are converted directly.
    return ParseDouble(fmt::format("{}", value)).value_or(value);
}

std::string FormatArgument::Text(std::string_view pattern) const {
    if (const auto* text = std::get_if<std::string_view>(&value_)) return std::string(*text);
    if (const auto* integer = std::get_if<int64_t>(&value_)) return ApplyPattern(std::to_string(*integer), pattern);
    const double number = std::get<double>(value_);
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // The comparison also catches negative zero, which would otherwise print as "-0".
    return ApplyPattern(number == 0 ? "0" : ShortestFixed(number), pattern);
}

std::string ToText(const FormatArgument& value) {
    return value.Text("");
}

std::string FormatNumber(const FormatArgument& value, std::string_view pattern) {
    return value.Text(pattern);
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    while (!format.empty()) {
        if (format.starts_with("{{") || format.starts_with("}}")) {
            // Drops the first brace of the pair; the second is then copied below as an ordinary
            // character.
            format.remove_prefix(1);
        } else if (const size_t close = format[0] == '{' ? format.find('}') : kNone; close != kNone) {
            if (const auto text = Fill(format.substr(1, close - 1), arguments)) {
                result += *text;
                format.remove_prefix(close + 1);
                continue;
            }
        }
        // For a place that could not be filled, just its brace is copied and the scan goes on
        // behind it: "{9} {0}" with the argument 7 gives "{9} 7".
        result += format[0];
        format.remove_prefix(1);
    }
    return result;
}

}  // namespace tarvexo
