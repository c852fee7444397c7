/*
 * Does decimal arithmetic on numbers held as text. Parse turns an operand into a Fixed, which is a
 * BigInteger of units and a count of decimals; the operation then works on integers, and Text or
 * ShortestText writes the result. The default scale is one static shared by all numbers, so
 * setscale changes how later quotients and comparisons come out.
 */
#include "framework/core/util/big_decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "framework/core/util/string_extend.h"

namespace tarvexo {
namespace {

// Modulus and Pow give zero for a right operand with more integer digits than this.
constexpr std::size_t kMaxMachineDigits = 18;
// Tested before the power is computed, so an exponent of 1'000'001 throws even for a base of 1.
constexpr std::int64_t kMaxExponent = 1'000'000;

BigInteger PowerOfTen(int exponent) {
    return BigInteger(10).Pow(static_cast<unsigned>(exponent));
}

// units / 10^decimals.
struct Fixed {
    BigInteger units;
    int decimals = 0;

    // Cuts towards zero when decimals are dropped.
    Fixed WithDecimals(int wanted) const {
        // 1.29 is 129 with 2 decimals. Asking for 1 gives 129 / 10 = 12, so 1.2; asking for 3
        // gives 1290. BigInteger division truncates, so -1.29 becomes -1.2.
        return {wanted >= decimals ? units * PowerOfTen(wanted - decimals) : units / PowerOfTen(decimals - wanted),
                wanted};
    }

    BigInteger Whole() const { return WithDecimals(0).units; }

    std::string Text() const {
        std::string digits = units.Abs().ToString();
        const auto fraction = static_cast<std::size_t>(decimals);
        if (fraction > 0) {
            // Pads so that a digit stands before the point: 5 units with 2 decimals get 2 + 1 - 1
            // = 2 zeros, "005", and then "0.05". The sign is added last, or it would be counted as
            // a digit.
            digits.insert(0, fraction + 1 - std::min(digits.size(), fraction + 1), '0');
            digits.insert(digits.size() - fraction, ".");
        }
        return units.IsNegative() ? "-" + digits : digits;
    }

    std::string ShortestText() const {
        std::string text = Text();
        // Without decimals the zeros at the end belong to the number, so 100 stays as it is.
        // "2.500" becomes "2.5", and "2.000" becomes "2." and then "2".
        if (decimals > 0) {
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.') {
                text.pop_back();
            }
        }
        return text;
    }
};

// The empty text is zero; what is not a numeral is nothing.
std::optional<Fixed> Parse(std::string_view text) {
    if (text.empty()) {
        return Fixed{};
    }
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') {
        text.remove_prefix(1);
    }
    std::string digits(text);
    int decimals = 0;
    if (const std::size_t point = digits.find('.'); point != std::string::npos) {
        digits.erase(point, 1);
        // With the point erased, what lies beyond its old position are the decimals: "12.34"
        // becomes "1234" with 4 - 2 = 2. A second point stays in the digits and fails the next
        // test.
        decimals = static_cast<int>(digits.size() - point);
    }
    // Refuses a lone sign or point, while "5." and ".5" pass. It also stops white space and a
    // second minus, which BigInteger would accept.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const BigInteger units(digits);
    return Fixed{negative ? -units : units, decimals};
}

int ResolveScale(int scale) {
    // The default must be tested first: it is the smallest int, and max would turn it into 0.
    return scale == BigDecimal::kDefaultScale ? BigDecimal::getscale() : std::max(scale, 0);
}

template <class Operation>
std::string Exact(const std::string& left, const std::string& right, int scale, Operation operation) {
    const auto a = Parse(left);
    const auto b = Parse(right);
    // With two numerals the scale has no effect on the result.
    if (a && b) {
        return operation(*a, *b).ShortestText();
    }
    scale = ResolveScale(scale);
    return scale == 0 ? BigDecimal::ZERO : Fixed{0, scale + 1}.Text();
}

Fixed Sum(const Fixed& a, const Fixed& b) {
    // Taking the larger count means nothing is cut: 1.5 + 0.25 becomes 150 + 25 = 175 with 2
    // decimals.
    const int decimals = std::max(a.decimals, b.decimals);
    return {a.WithDecimals(decimals).units + b.WithDecimals(decimals).units, decimals};
}

// Both operands of a division, or nothing where the answer is ZERO without dividing. An empty divisor is refused.
std::optional<std::pair<Fixed, Fixed>> DivisionOperands(const std::string& left, const std::string& right) {
    // The order matters. An empty dividend answers before the divisor is looked at, and an empty
    // divisor must be caught before Parse, which would read it as zero.
    if (left.empty()) {
        return std::nullopt;
    }
    if (right.empty()) {
        throw std::domain_error("Divide By ZERO");
    }
    auto a = Parse(left);
    auto b = Parse(right);
    if (!a || !b) {
        return std::nullopt;
    }
    return std::pair{std::move(*a), std::move(*b)};
}

bool FitsMachineWord(const BigInteger& number) {
    // Abs keeps the minus sign out of the count. Any number of 18 digits fits an int64, so ToInt64
    // in Pow can't throw.
    return number.Abs().ToString().size() <= kMaxMachineDigits;
}

template <class T>
std::string PlainDigits(T number) {
    std::array<char, 400> buffer{};  // the longest double without an exponent has 327 characters
    // The fixed format matters because Parse refuses an exponent. Without a precision, to_chars
    // writes the shortest text that reads back as the same number.
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed).ptr};
}

template <class T>
T Convert(const std::string& text) {
    if (const std::optional<T> number = StringExtend::TryParse<T>(text)) {
        return *number;
    }
    throw std::invalid_argument("BigDecimal: cannot convert \"" + text + "\"");
}

}  // namespace

BigDecimal::BigDecimal(float number) : value(PlainDigits(number)) {}

BigDecimal::BigDecimal(double number) : value(PlainDigits(number)) {}

std::string BigDecimal::Add(const std::string& left, const std::string& right, int scale) {
    return Exact(left, right, scale, Sum);
}

std::string BigDecimal::Subtract(const std::string& left, const std::string& right, int scale) {
    return Exact(left, right, scale, [](const Fixed& a, const Fixed& b) { return Sum(a, {-b.units, b.decimals}); });
}

std::string BigDecimal::Multiply(const std::string& left, const std::string& right, int scale) {
    return Exact(left, right, scale, [](const Fixed& a, const Fixed& b) {
        // The decimals add up: 1.5 * 0.25 is 15 * 25 = 375 with 3 decimals, so 0.375.
        return Fixed{a.units * b.units, a.decimals + b.decimals};
    });
}

std::string BigDecimal::Divide(const std::string& left, const std::string& right, int scale) {
    const auto operands = DivisionOperands(left, right);
    if (!operands) {
        return ZERO;
    }
    const auto& [a, b] = *operands;
    // DivisionOperands refuses just the empty text; a written zero such as "0.00" gets this far.
    if (b.units.IsZero()) {
        throw std::domain_error("Division By ZERO");
    }
    scale = ResolveScale(scale);
    // Scaling both sides first leaves a single truncating division. For 1 / 0.3 at scale 2 it is 1
    // * 10^3 / (3 * 10^0) = 333, so 3.33.
    return Fixed{a.units * PowerOfTen(scale + b.decimals) / (b.units * PowerOfTen(a.decimals)), scale}.ShortestText();
}

std::string BigDecimal::Modulus(const std::string& left, const std::string& right, int /*scale*/) {
    const auto operands = DivisionOperands(left, right);
    if (!operands) {
        return ZERO;
    }
    const auto& [a, b] = *operands;
    // A divisor such as 0.5 has the whole part 0 and gives ZERO here instead of throwing.
    if (b.Whole().IsZero() || !FitsMachineWord(b.Whole())) {
        return ZERO;
    }
    return (a.Whole() % b.Whole()).ToString();
}

std::string BigDecimal::Pow(const std::string& left, const std::string& right, int /*scale*/) {
    const auto base = Parse(left);
    const auto power = Parse(right);
    // The whole part decides, so a power of -0.5 counts as 0 and gives 1, while -1 gives ZERO.
    if (!base || !power || power->Whole().IsNegative() || !FitsMachineWord(power->Whole())) {
        return ZERO;
    }
    const std::int64_t exponent = power->Whole().ToInt64();
    // The first test bounds the product in the second: at most 1'000'000 times an int, which an
    // int64 holds.
    if (exponent > kMaxExponent || exponent * base->decimals > std::numeric_limits<int>::max()) {
        throw std::overflow_error("BigDecimal: the power is too large to hold");
    }
    // 1.5 to the power 2 is 15 * 15 = 225 with 2 * 1 decimals, so 2.25.
    return Fixed{base->units.Pow(static_cast<unsigned>(exponent)), static_cast<int>(exponent * base->decimals)}
        .ShortestText();
}

// Decimals past the scale are cut, not rounded: at scale 2, 1.001 and 1.009 are equal. A text that
// is not a numeral is equivalent to everything, which matters when sorting.
std::weak_ordering operator<=>(const BigDecimal& a, const BigDecimal& b) {
    const auto left = Parse(a.value);
    const auto right = Parse(b.value);
    if (!left || !right) {
        return std::weak_ordering::equivalent;
    }
    const int decimals = BigDecimal::getscale();
    return left->WithDecimals(decimals).units <=> right->WithDecimals(decimals).units;
}

void BigDecimal::round(int scale) {
    const auto number = Parse(value);
    if (scale <= 0 || !number) {
        return;
    }
    const BigInteger half = number->units.IsNegative() ? -5 : 5;
    // Keeps one extra decimal, moves it 5 away from zero and cuts it: 2.345 at scale 2 is 2345 + 5
    // = 2350, so 2.35, and -2.345 gives -2.35. Text keeps the zeros, so 2 becomes "2.00".
    value = Fixed{number->WithDecimals(scale + 1).units + half, scale + 1}.WithDecimals(scale).Text();
}

void BigDecimal::setscale(int scale) {
    _scale = std::max(scale, 0);
}

std::string BigDecimal::getIntPart() const {
    const std::string whole = value.substr(0, value.find('.'));
    // Works on the text alone: ".5" gives "0" and "-.5" gives "-0".
    return whole.empty() || whole == "-" ? whole + ZERO : whole;
}

std::string BigDecimal::getDecPart() const {
    const std::size_t point = value.find('.');
    // Zeros are kept, so "1.050" gives "050"; "5." counts as having no decimals.
    return point == std::string::npos || point + 1 == value.size() ? ZERO : value.substr(point + 1);
}

std::int32_t BigDecimal::toInt() const {
    return Convert<std::int32_t>(value);
}
std::uint32_t BigDecimal::toUInt() const {
    return Convert<std::uint32_t>(value);
}
std::int64_t BigDecimal::toLong() const {
    return Convert<std::int64_t>(value);
}
std::uint64_t BigDecimal::toULong() const {
    return Convert<std::uint64_t>(value);
}
float BigDecimal::toFloat() const {
    return Convert<float>(value);
}
double BigDecimal::toDouble() const {
    return Convert<double>(value);
}

}  // namespace tarvexo
