/*
 * Implements integers of any size on top of Boost's cpp_int. The number sits in a DigitsArray that
 * is not changed once a BigInteger holds it, so copies can share it and arithmetic builds a new
 * object. A null pointer stands for zero, which is why the operations read through Value() and not
 * m_digits. Subtraction, complement, left shift, / and % are built from the other operations.
 */
#include "framework/core/util/big_integer.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cctype>
#include <limits>
#include <stdexcept>

#include "runtime/io/text.h"

namespace tarvexo {
namespace {

using Number = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

// A digit's position is its value, both when reading and when writing, so the order must stay. The
// length also sets the largest radix.
constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";

void CheckRadix(int radix) {
    if (radix < 2 || radix > static_cast<int>(kDigits.size())) {
        throw std::out_of_range("BigInteger: the radix must be between 2 and 36");
    }
}

Number Parse(std::string_view text, int radix) {
    CheckRadix(radix);
    const std::string trimmed(Trim(text));
    if (trimmed.empty()) {
        throw std::invalid_argument("BigInteger: digits is empty");
    }
    const bool negative = trimmed.front() == '-';
    Number number = 0;
    for (const unsigned char character : trimmed.substr(negative ? 1 : 0)) {
        const std::size_t digit = kDigits.find(static_cast<char>(std::tolower(character)));
        // For an unknown character find returns npos, which is larger than any radix, so this one
        // test refuses both foreign characters and digits too large for the radix, such as 8 in
        // radix 8.
        if (digit >= static_cast<std::size_t>(radix)) {
            throw std::out_of_range("BigInteger: digits holds a character that is not a digit");
        }
        // "ff" in radix 16 gives 15 and then 15 * 16 + 15 = 255.
        number = number * radix + digit;
    }
    return negative ? -number : number;
}

template <class T>
T Narrow(const Number& number) {
    // Compares at full size before converting, so no digits are lost: for int16, 32767 passes and
    // 32768 throws.
    if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
        throw std::overflow_error("BigInteger: the value does not fit");
    }
    return number.convert_to<T>();
}

}  // namespace

// Defined here so that the header needs no Boost; the shared_ptr there can hold the incomplete
// type.
struct BigInteger::DigitsArray {
    Number number;
};

BigInteger::BigInteger(DigitsArray digits) : m_digits(std::make_shared<DigitsArray>(std::move(digits))) {}

BigInteger::BigInteger(std::string_view digits, int radix) : BigInteger(DigitsArray{Parse(digits, radix)}) {}

BigInteger BigInteger::FromNumber(std::int64_t number) {
    return BigInteger(DigitsArray{number});
}

BigInteger BigInteger::FromNumber(std::uint64_t number) {
    return BigInteger(DigitsArray{number});
}

BigInteger BigInteger::FromBytes(std::span<const std::uint8_t> bytes) {
    Number number = 0;
    for (const std::uint8_t byte : bytes) {
        // The bytes 1 and 2 give 1 * 256 + 2 = 258. No bytes give zero.
        number = number * 256 + byte;
    }
    return BigInteger(DigitsArray{number});
}

const BigInteger::DigitsArray& BigInteger::Value() const {
    // One zero serves all null objects, so the returned reference stays valid for them too.
    static const DigitsArray zero;
    return m_digits ? *m_digits : zero;
}

std::string BigInteger::ToString(int radix) const {
    CheckRadix(radix);
    std::string text;
    Number rest = abs(Value().number);
    // Digits come out last one first, so the text is reversed at the end, and the sign is appended
    // before that to land in front: -12 builds "21-". Testing after the first pass makes zero "0"
    // instead of an empty text.
    do {
        text += kDigits[(rest % radix).convert_to<std::size_t>()];
        rest /= radix;
    } while (rest != 0);
    if (radix == 10 && IsNegative()) {
        text += '-';
    }
    std::ranges::reverse(text);
    return text;
}

std::string BigInteger::ToHexString() const {
    return ToUpper(ToString(16));
}

std::int16_t BigInteger::ToInt16() const {
    return Narrow<std::int16_t>(Value().number);
}
std::int32_t BigInteger::ToInt32() const {
    return Narrow<std::int32_t>(Value().number);
}
std::int64_t BigInteger::ToInt64() const {
    return Narrow<std::int64_t>(Value().number);
}

bool BigInteger::IsZero() const {
    return Value().number.is_zero();
}
bool BigInteger::IsNegative() const {
    return Value().number.sign() < 0;
}
BigInteger BigInteger::Abs() const {
    return IsNegative() ? -*this : *this;
}
BigInteger BigInteger::Pow(unsigned exponent) const {
    return BigInteger(DigitsArray{pow(Value().number, exponent)});
}

std::pair<BigInteger, BigInteger> BigInteger::DivRem(const BigInteger& divisor) const {
    // Tested here so that callers get a domain_error, whatever Boost would throw.
    if (divisor.IsZero()) {
        throw std::domain_error("BigInteger: division by zero");
    }
    DigitsArray quotient;
    DigitsArray remainder;
    // The remainder takes the sign of the dividend: -7 by 2 gives -3 and -1. As / and % each run
    // the whole division, call DivRem when both are needed.
    divide_qr(Value().number, divisor.Value().number, quotient.number, remainder.number);
    return {BigInteger(std::move(quotient)), BigInteger(std::move(remainder))};
}

BigInteger BigInteger::operator-() const {
    return BigInteger(DigitsArray{-Value().number});
}
BigInteger BigInteger::operator~() const {
    // In two's complement ~x equals -x - 1, so ~5 is -6. The right shift relies on this.
    return -*this - 1;
}
BigInteger BigInteger::operator<<(unsigned bits) const {
    return *this * BigInteger(2).Pow(bits);
}
BigInteger BigInteger::operator>>(unsigned bits) const {
    // A negative number is shifted through its complement to round down as two's complement does:
    // for -5 >> 1, ~-5 is 4, 4 >> 1 is 2, and ~2 is -3. The complement is never negative, so this
    // recurses just once.
    return IsNegative() ? ~(~*this >> bits) : BigInteger(DigitsArray{Value().number >> bits});
}

BigInteger operator+(const BigInteger& left, const BigInteger& right) {
    return BigInteger(BigInteger::DigitsArray{left.Value().number + right.Value().number});
}
BigInteger operator-(const BigInteger& left, const BigInteger& right) {
    return left + -right;
}
BigInteger operator*(const BigInteger& left, const BigInteger& right) {
    return BigInteger(BigInteger::DigitsArray{left.Value().number * right.Value().number});
}
BigInteger operator/(const BigInteger& left, const BigInteger& right) {
    return left.DivRem(right).first;
}
BigInteger operator%(const BigInteger& left, const BigInteger& right) {
    return left.DivRem(right).second;
}
BigInteger operator&(const BigInteger& left, const BigInteger& right) {
    // A negative operand acts as if its sign bits went on without end: -4 & 7 is 4.
    return BigInteger(BigInteger::DigitsArray{left.Value().number & right.Value().number});
}
BigInteger operator|(const BigInteger& left, const BigInteger& right) {
    return BigInteger(BigInteger::DigitsArray{left.Value().number | right.Value().number});
}
BigInteger operator^(const BigInteger& left, const BigInteger& right) {
    return BigInteger(BigInteger::DigitsArray{left.Value().number ^ right.Value().number});
}
bool operator==(const BigInteger& left, const BigInteger& right) {
    // Compares numbers, not pointers, so a null object equals a computed zero.
    return left.Value().number == right.Value().number;
}
std::strong_ordering operator<=>(const BigInteger& left, const BigInteger& right) {
    // Boost's compare returns an int below, at or above 0, which this turns into an ordering.
    return left.Value().number.compare(right.Value().number) <=> 0;
}

}  // namespace tarvexo
