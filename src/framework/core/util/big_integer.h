// A signed integer of any size. Division truncates towards zero; the bitwise operations see two's complement.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tarvexo {

class BigInteger {
public:
    BigInteger() = default;
    template <std::integral T>
    BigInteger(T number)
        : BigInteger(
              FromNumber(static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(number))) {}
    // An optional "-" and digits of the radix (2 to 36), with white space around them. Throws for anything else.
    explicit BigInteger(std::string_view digits, int radix = 10);
    // Most significant byte first, without a sign.
    static BigInteger FromBytes(std::span<const std::uint8_t> bytes);

    // The minus sign is written for radix 10 only.
    std::string ToString(int radix = 10) const;
    std::string ToHexString() const;
    // These throw when the value does not fit.
    std::int16_t ToInt16() const;
    std::int32_t ToInt32() const;
    std::int64_t ToInt64() const;

    bool IsZero() const;
    bool IsNegative() const;
    BigInteger Abs() const;
    BigInteger Pow(unsigned exponent) const;
    // Quotient and remainder. Like / and %, it throws for a divisor of zero.
    std::pair<BigInteger, BigInteger> DivRem(const BigInteger& divisor) const;

    BigInteger operator-() const;
    BigInteger operator~() const;
    BigInteger operator<<(unsigned bits) const;
    BigInteger operator>>(unsigned bits) const;
    BigInteger& operator++() { return *this = *this + 1; }
    BigInteger& operator--() { return *this = *this - 1; }

    friend BigInteger operator+(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator-(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator*(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator/(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator%(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator&(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator|(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator^(const BigInteger& left, const BigInteger& right);
    friend bool operator==(const BigInteger& left, const BigInteger& right);
    friend std::strong_ordering operator<=>(const BigInteger& left, const BigInteger& right);

private:
    struct DigitsArray;

    explicit BigInteger(DigitsArray digits);
    static BigInteger FromNumber(std::int64_t number);
    static BigInteger FromNumber(std::uint64_t number);
    const DigitsArray& Value() const;

    std::shared_ptr<const DigitsArray> m_digits;  // null stands for zero
};

}  // namespace tarvexo
