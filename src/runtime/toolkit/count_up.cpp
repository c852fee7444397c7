/*
 * Finds the first number in a text and swaps it for another, once or on each step of a tween. No
 * position is kept between steps: the label's current text is searched anew.
 */
#include "runtime/toolkit/count_up.h"

#include <optional>
#include <utility>

#include "runtime/toolkit/widgets/label.h"

namespace tarvexo {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

struct Span {
    size_t begin;
    size_t end;
};

// In "[b]$1.2K, now" the markup is skipped and the span covers "1.2K"; the comma stays outside
// because no digit follows it. A '[' that is never closed counts as no number.
std::optional<Span> FindNumber(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && !IsDigit(text[at])) {
        const size_t close = text[at] == '[' ? text.find(']', at) : at;
        if (close == std::string_view::npos) return std::nullopt;
        at = close + 1;
    }
    if (at == text.size()) return std::nullopt;

    const size_t begin = at > 0 && text[at - 1] == '-' ? at - 1 : at;
    const auto separates = [&](size_t i) {
        return (text[i] == '.' || text[i] == ',') && i + 1 < text.size() && IsDigit(text[i + 1]);
    };
    while (at < text.size() && (IsDigit(text[at]) || separates(at))) ++at;
    while (at < text.size() && IsLetter(text[at])) ++at;
    return Span{begin, at};
}

}  // namespace

std::string ReplaceNumber(std::string_view text, std::string_view number) {
    const std::optional<Span> old = FindNumber(text);
    if (!old) return std::string(number);
    std::string replaced(text.substr(0, old->begin));
    replaced += number;
    replaced += text.substr(old->end);
    return replaced;
}

void ShowNumber(Label& label, std::string_view number) {
    label.SetText(ReplaceNumber(label.Text(), number));
}

// Each step replaces what the last one wrote, so `format` should return the bare number: "$5"
// followed by "$6" would show "$$6".
Tween CountUp(Label& label, double from, double to, float seconds, std::function<std::string(double)> format) {
    return Tween::Value(label, from, to, seconds,
                        [&label, format = std::move(format)](double value) { ShowNumber(label, format(value)); });
}

}  // namespace tarvexo
