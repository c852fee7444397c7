// Dollar amounts as orders store and show them.
#pragma once

#include <string>

#include "runtime/io/text.h"
#include "runtime/io/text_format.h"

namespace tarvexo {

struct Dollars {
    // The number that two fixed decimals show.
    static double InCents(const FormatArgument& amount) { return ParseDouble(FormatNumber(amount, "f2")).value_or(0); }
    // "$12.5"
    static std::string Text(const FormatArgument& amount) { return "$" + ToText(amount); }
};

}  // namespace tarvexo
