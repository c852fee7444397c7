/*
 * Pins down the number helpers by tables of input and expected text: short and grouped units,
 * weighted picks, rounding, and integers and decimals of any length. The unit converters differ in
 * threshold and rounding, so each has its own rows. The big numbers work on text, and what they do
 * with malformed input is part of the expectations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/core/util/big_decimal.h"
#include "framework/core/util/big_integer.h"
#include "framework/core/util/math_util.h"
#include "framework/core/util/unit_convert_util.h"

namespace tarvexo {
namespace {

TEST(UnitConvertTest, ShortForm) {
    // A unit starts above its threshold, not at it: 1000 stays, 1000.5 becomes "1K", and 1e6 is
    // still "1000K". Fractions are cut. From 1e15 on the units are letter pairs, one per three
    // digits: "ba" is 26 steps after "aa", 15 + 78 = 93. Negative values get no unit.
    const std::pair<double, const char*> cases[] = {
        {0.5, "0"},      {-5.7, "-5"},     {1000, "1000"},          {1000.5, "1K"},  {999999, "999K"},
        {1e6, "1000K"},  {1000001, "1M"},  {1.5e6, "1M"},           {2.5e15, "2aa"}, {2.5e42, "2aj "},
        {2.5e93, "2ba"}, {2.5e243, "2cy"}, {-3e10, "-30000000000"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(UnitConvertUtil::ConvertIntUnit(value), text) << value;
    EXPECT_EQ(UnitConvertUtil::ConvertFloatUnitStr(1234567, 2), "1.23M");
    // Infinity ends in the last unit with the count held at the largest 64-bit integer; NaN
    // becomes 0.
    EXPECT_EQ(UnitConvertUtil::ConvertIntUnit(std::numeric_limits<double>::infinity()), "9223372036854775807cy");
    EXPECT_EQ(UnitConvertUtil::ConvertIntUnit(std::nan("")), "0");
}

TEST(UnitConvertTest, GroupedForms) {
    // Digits are written out up to and including one million. Beyond it the count rounds up:
    // 1000.001 thousand gives "1,001K", and 2147.48 million gives "2,148M".
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {-123, "-123"},
        {-1234, "-1,234"},
        {999999, "999,999"},
        {1000000, "1,000,000"},
        {1000001, "1,001K"},
        {2147483647, "2,148M"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(UnitConvertUtil::ConvertUnit(value), text);
    EXPECT_EQ(UnitConvertUtil::ConvertFloatUnit(12.345678), "12.35");
    EXPECT_EQ(UnitConvertUtil::ConvertFloatUnit(5.0005e9), "5,001M");

    // The variants that take text cut instead of rounding: 1000001 gives "1,000K" here but
    // "1,001K" above, and 12.75 loses its fraction before two zeros are appended.
    EXPECT_EQ(UnitStringConvertUtil::ConvertUnit("999999.9"), "999,999");
    EXPECT_EQ(UnitStringConvertUtil::ConvertUnit("1000001"), "1,000K");
    EXPECT_EQ(UnitStringConvertUtil::ConvertUnit("-123456"), "-123,456");
    EXPECT_EQ(UnitStringConvertUtil::ConvertIntUnit(""), "");
    EXPECT_EQ(UnitStringConvertUtil::ConvertFloatUnit("12.75"), "12.00");
}

TEST(MathUtilTest, AWeightedPickNeverTakesAZeroWeight) {
    // The weights add up to 4. A draw of 0.24 lands on 0.96, inside the first unit that belongs to
    // 8; 0.26 lands on 1.04 and picks 9. A draw of 0 must pass over 7.
    const std::vector<std::pair<int, int>> weights = {{7, 0}, {8, 1}, {9, 3}};
    for (const auto& [draw, key] : {std::pair{0.0, 8}, {0.24, 8}, {0.26, 9}, {0.99, 9}}) {
        Random::Replace([draw = draw] { return draw; });
        EXPECT_EQ(MathUtil::RandomWeight(weights), key) << draw;
    }
    // Without any weight there is nothing to pick, and the result is 0, not the key 7.
    EXPECT_EQ(MathUtil::RandomWeight(std::vector<std::pair<int, float>>{{7, 0.0f}}), 0);
    EXPECT_EQ(MathUtil::RandomIndex(0), -1);
}

TEST(MathUtilTest, RoundsWithoutOverflowAndWalksAlongLines) {
    EXPECT_EQ(MathUtil::CeilToInt(-1.5), -1);
    EXPECT_EQ(MathUtil::FloorToInt(-1.5), -2);
    // Values outside the range of int are held at its limit, where a plain cast would be
    // undefined.
    EXPECT_EQ(MathUtil::CeilToInt(1e30), std::numeric_limits<int>::max());
    // The distance counts from the first point and may run past the second: 6 from y = 1 gives 7,
    // though the second lies at 5. Equal points give no direction, so the first is returned.
    EXPECT_EQ(MathUtil::GetBetweenDistancePoint({1, 1, 0}, {1, 5, 0}, 6), Vec3(1, 7, 0));
    EXPECT_EQ(MathUtil::GetBetweenDistancePoint({1, 1, 0}, {1, 1, 0}, 6), Vec3(1, 1, 0));
}

TEST(BigIntegerTest, ReadsAndWritesText) {
    const std::pair<const char*, const char*> cases[] = {
        {" 123 ", "123"}, {"-45", "-45"}, {"007", "7"},
        {"-0", "0"},      {"-", "0"},     {"123456789012345678901234567890", "123456789012345678901234567890"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(BigInteger(text).ToString(), written);
    // Blanks are accepted around a number but not inside it. Checking for std::logic_error admits
    // std::invalid_argument too, which derives from it.
    for (const char* text : {"", "  ", "+5", "1 000", "1.5", "12a"})
        EXPECT_THROW(BigInteger{text}, std::logic_error) << text;
    EXPECT_EQ(BigInteger("012"), BigInteger(12));
    EXPECT_EQ(BigInteger("000"), BigInteger());
    EXPECT_NE(BigInteger("5"), BigInteger("-5"));
    // Hex digits may mix cases. The value is -255, and the binary form shows eight ones without a
    // sign.
    EXPECT_EQ(BigInteger("-fF", 16).ToString(2), "11111111");
}

TEST(BigIntegerTest, CalculatesPastSixtyFourBits) {
    const BigInteger big = BigInteger(1) << 100;
    EXPECT_EQ(big.ToString(), "1267650600228229401496703205376");
    // The remainder takes the sign of the dividend: 2^100 + 1 ends in 7, so the result is -7.
    EXPECT_EQ((-big - 1) % 10, -7);
    // The right shift rounds down, not towards zero: just below -1 becomes -2.
    EXPECT_EQ((-big - 1) >> 100, -2);
    // ~0 is -1, which has every bit set, so the mask changes nothing.
    EXPECT_EQ((big * big / big) & ~BigInteger(), big);
    EXPECT_LT(-big, BigInteger(-1));
    EXPECT_THROW(big.ToInt64(), std::overflow_error);
    EXPECT_THROW(big / 0, std::domain_error);
}

TEST(BigDecimalTest, Calculates) {
    // An empty operand counts as 0, while one malformed operand turns the whole result into 0.
    // Division cuts at the given scale. Modulus drops the fractions first: -17 % 5 = -2, and 0.5
    // becomes a divisor of 0 that yields "0". Pow drops the exponent's fraction: 1.5 ^ 3 = 3.375.
    const std::pair<std::string, const char*> cases[] = {
        {BigDecimal::Add("0.1", "+0.20"), "0.3"},
        {BigDecimal::Add("", "99.5"), "99.5"},
        {BigDecimal::Subtract("1.25", "1.3"), "-0.05"},
        {BigDecimal::Subtract("100.5", "0.5"), "100"},
        {BigDecimal::Multiply("-1.5", "0.02"), "-0.03"},
        {BigDecimal::Multiply("abc", "2", 2), "0.000"},
        {BigDecimal::Add("1", "1x", 0), "0"},
        {BigDecimal::Divide("2", "3", 4), "0.6666"},
        {BigDecimal::Divide("-1", "0.25"), "-4"},
        {BigDecimal::Modulus("-17.9", "5.5"), "-2"},
        {BigDecimal::Modulus("17", "0.5"), "0"},
        {BigDecimal::Pow("1.5", "3.9"), "3.375"},
        {BigDecimal::Pow("2", ""), "1"},
        {BigDecimal::Pow("2", "-1"), "0"},
        {(BigDecimal(1e21) + 0.5f).value, "1000000000000000000000.5"},
    };
    for (const auto& [result, expected] : cases) EXPECT_EQ(result, expected);
    // Division by zero throws, also when the divisor is empty, in contrast to Modulus.
    for (const char* zero : {"", "0", "0.0"}) EXPECT_THROW(BigDecimal::Divide("1", zero), std::domain_error) << zero;
}

TEST(BigDecimalTest, ComparesAndRounds) {
    EXPECT_TRUE(BigDecimal("1.50") == BigDecimal("1.5"));
    // The operator compares values, Equals compares the written form.
    EXPECT_FALSE(BigDecimal("1.50").Equals("1.5"));
    EXPECT_TRUE(BigDecimal("-10") < BigDecimal("-9.9"));
    // Halves round away from zero, and missing places are filled: -1.235 gives -1.24, and 3 gives
    // "3.00".
    for (const auto& [text, rounded] :
         {std::pair{"9.995", "10.00"}, {"-1.2349", "-1.23"}, {"-1.235", "-1.24"}, {"3", "3.00"}}) {
        BigDecimal number(text);
        number.round(2);
        EXPECT_EQ(number.value, rounded);
    }
    // The sign stays even though the part before the point is empty.
    EXPECT_EQ(BigDecimal("-.5").getIntPart(), "-0");
    EXPECT_THROW(BigDecimal("1.5").toInt(), std::invalid_argument);
}

}  // namespace
}  // namespace tarvexo
