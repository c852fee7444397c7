// A number that counts on a label, as a reward arrives. Only the number changes: whatever the label shows around it,
// such as the "$" of "$22.75" or the "/100" of "12/100", stays where it is, whoever writes the values.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/engine/tween/tween.h"

namespace tarvexo {

class Label;

// `text` with `number` in place of its first number; a text without one becomes `number`. A number is a run of digits
// with '.' or ',' between them, a '-' right before it and the letters of a magnitude right after it ("1.2K"). Markup
// in square brackets is passed over.
std::string ReplaceNumber(std::string_view text, std::string_view number);
// Writes `number` in place of the number that the label shows.
void ShowNumber(Label& label, std::string_view number);
// Counts the label's number from `from` to `to`, each value written as `format` gives it. The count ends with the
// label.
Tween CountUp(Label& label, double from, double to, float seconds, std::function<std::string(double)> format);

}  // namespace tarvexo
