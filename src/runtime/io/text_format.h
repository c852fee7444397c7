// Composite text formats as tables and texts write them: "{0} of {1:00}". Independent of the locale.
//
// Number patterns: "f2" (fixed), "n0" (fixed, thousands grouped), "d3" (zero-padded integer), "x2"/"X2" (hexadecimal),
// "p1" (per cent), and pictures made of '0', '#', '.' and ',' such as "00", "0.00" and "0.##". A number is rounded from
// its shortest decimal digits, halves away from zero: 2.675f with "0.00" is "2.68".
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace tarvexo {

// The double with the same shortest digits as the float: 0.1f gives 0.1, not 0.10000000149.
double FloatToDouble(float value);

// One argument of a format. It only refers to a text, so it must not outlive the call.
class FormatArgument {
public:
    template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) FormatArgument(T value)
        : value_(static_cast<int64_t>(value)) {}
    FormatArgument(bool value) : value_(std::string_view(value ? "True" : "False")) {}
    FormatArgument(float value) : value_(FloatToDouble(value)) {}
    FormatArgument(double value) : value_(value) {}
    FormatArgument(const char* text) : value_(std::string_view(text)) {}
    FormatArgument(std::string_view text) : value_(text) {}
    FormatArgument(const std::string& text) : value_(std::string_view(text)) {}

    std::string Text(std::string_view pattern) const;

private:
    std::variant<int64_t, double, std::string_view> value_;
};

// The plain text of a value: the shortest digits of a number ("12.35", "4"), "True" or "False".
std::string ToText(const FormatArgument& value);
std::string FormatNumber(const FormatArgument& value, std::string_view pattern);

// "{{" and "}}" are braces; "{0,5}" pads on the left, "{0,-5}" on the right. A place without an argument stays as
// written.
std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatList(format, {FormatArgument(arguments)...});
}

}  // namespace tarvexo
