// A decimal number of any size, held as its text. Sums, differences, products and powers are exact; a quotient is cut
// after `scale` decimals. An empty operand counts as zero, and one that is not a numeral makes the result zero.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "framework/core/util/big_integer.h"

namespace tarvexo {

class BigDecimal {
public:
    static constexpr const char* ZERO = "0";
    static constexpr const char* ONE = "1";
    static constexpr const char* TEN = "10";
    // As a scale, it stands for getscale().
    static constexpr int kDefaultScale = std::numeric_limits<int>::min();

    BigDecimal() = default;
    BigDecimal(std::string text) : value(std::move(text)) {}
    BigDecimal(const char* text) : value(text) {}
    BigDecimal(char digit) : value(1, digit) {}
    template <std::integral T>
    BigDecimal(T number) : value(std::to_string(number)) {}
    BigDecimal(float number);
    BigDecimal(double number);
    BigDecimal(const BigInteger& number) : value(number.ToString()) {}

    static std::string Add(const std::string& left, const std::string& right, int scale = kDefaultScale);
    static std::string Subtract(const std::string& left, const std::string& right, int scale = kDefaultScale);
    static std::string Multiply(const std::string& left, const std::string& right, int scale = kDefaultScale);
    // Throws std::domain_error for an empty or zero divisor.
    static std::string Divide(const std::string& left, const std::string& right, int scale = kDefaultScale);
    // These two use only the integer part of the right operand; Modulus also only that of the left.
    static std::string Modulus(const std::string& left, const std::string& right, int scale = kDefaultScale);
    static std::string Pow(const std::string& left, const std::string& right, int scale = kDefaultScale);

    friend BigDecimal operator+(const BigDecimal& a, const BigDecimal& b) { return Add(a.value, b.value); }
    friend BigDecimal operator-(const BigDecimal& a, const BigDecimal& b) { return Subtract(a.value, b.value); }
    friend BigDecimal operator*(const BigDecimal& a, const BigDecimal& b) { return Multiply(a.value, b.value); }
    friend BigDecimal operator/(const BigDecimal& a, const BigDecimal& b) { return Divide(a.value, b.value); }
    friend BigDecimal operator%(const BigDecimal& a, const BigDecimal& b) { return Modulus(a.value, b.value); }
    friend BigDecimal operator^(const BigDecimal& a, const BigDecimal& b) { return Pow(a.value, b.value); }

    // Numeric, up to getscale() decimals. Equals compares the texts.
    friend std::weak_ordering operator<=>(const BigDecimal& a, const BigDecimal& b);
    friend bool operator==(const BigDecimal& a, const BigDecimal& b) { return (a <=> b) == 0; }
    bool Equals(const BigDecimal& other) const { return value == other.value; }

    // Rounds half up to exactly `scale` decimals; a scale of 0 or less changes nothing.
    void round(int scale);
    static void setscale(int scale);
    static int getscale() { return _scale; }

    std::string getIntPart() const;
    std::string getDecPart() const;
    const std::string& ToString() const { return value; }

    // These throw when the text is not a number of that type.
    std::int32_t toInt() const;
    std::uint32_t toUInt() const;
    std::int64_t toLong() const;
    std::uint64_t toULong() const;
    float toFloat() const;
    double toDouble() const;

    std::string value;

private:
    static inline int _scale = 100;
};

}  // namespace tarvexo
