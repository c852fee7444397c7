/*
 * Exercises the small text readers: number and bool conversion, bracketed lists, INI text and
 * key=value files. The cases concentrate on malformed or untidy input, since these parsers differ
 * in their answer to it: some fall back to zero or an empty value, others throw. The INI and
 * key=value tests also fix what remains readable after parsing.
 */
#include <gtest/gtest.h>

#include <locale>

#include "framework/core/util/ini_data_parser.h"
#include "framework/core/util/string_extend.h"
#include "framework/core/util/txt_data_parser.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

// A nonzero reference count tells std::locale not to delete the facet, which here is a local
// variable of the test.
constexpr size_t kNotOwnedByTheLocale = 1;

using Texts = std::vector<std::string>;
using TextParsersTest = EngineFixture;

TEST_F(TextParsersTest, AMalformedNumberIsZeroAndOnlyThePointSeparatesDecimals) {
    // Installs itself as the global locale while it lives and puts the classic one back in its
    // destructor, before the facet is gone. With the decimal comma in force, "0.5" must still
    // parse and "0,5" must not.
    const struct DecimalComma : std::numpunct<char> {
        DecimalComma() : numpunct(kNotOwnedByTheLocale) { std::locale::global(std::locale(std::locale(), this)); }
        ~DecimalComma() override { std::locale::global(std::locale::classic()); }
        char do_decimal_point() const override { return ','; }
    } commaLocale;
    // Surrounding blanks and a single sign are accepted. 2147483648 is one above the largest
    // 32-bit int and gives 0 instead of wrapping or clamping.
    const std::pair<const char*, int> integers[] = {{"12", 12}, {" +12 ", 12}, {"-3", -3}, {"1.5", 0},
                                                    {"abc", 0}, {"", 0},       {"+-1", 0}, {"2147483648", 0}};
    for (const auto& [text, number] : integers) EXPECT_EQ(StringExtend::ToInt(text), number) << text;
    const std::pair<const char*, float> floats[] = {{"0.5", 0.5f}, {"1e2", 100}, {"0,5", 0}, {"inf", 0}, {"1e99", 0}};
    for (const auto& [text, number] : floats) EXPECT_EQ(StringExtend::ToFloat(text), number) << text;

    // The plain conversion rejects "True", while the conversion by type name accepts even "TRUE".
    EXPECT_FALSE(StringExtend::ToBool("True"));
    EXPECT_TRUE(StringExtend::ToValueByType("TRUE", "bool").Get<bool>());
    EXPECT_EQ(StringExtend::ToValueByType("256", "byte").Get<std::uint8_t>(), 0);
    EXPECT_FALSE(StringExtend::ToValueByType("7", "decimal").HasValue());
}

TEST_F(TextParsersTest, SplitsBracketedLists) {
    EXPECT_EQ(SplitUtil::SplitOneArray("[1, 2,3,]"), (Texts{"1", "2", "3", ""}));
    // The comma between the two lists shows up as an empty third item of the first.
    EXPECT_EQ(SplitUtil::SplitTwoArray("[1,2],[3,4]"), (std::vector<Texts>{{"1", "2", ""}, {"3", "4"}}));
    // An entry without a value, such as {lone}, is left out; a repeated key throws.
    EXPECT_EQ(SplitUtil::SplitDictionary("{a,1}{lone}{b,2}"),
              (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
    EXPECT_THROW(SplitUtil::SplitDictionary("{a,1}{a,2}"), std::invalid_argument);
}

TEST_F(TextParsersTest, AnIniCommentSticksToEveryKeyAfterIt) {
    IniDataParser ini("# c1\r\nx=1\n\ny = 2=3\n[s]\nz=3");
    ini.Set("x", "9");
    ini.Set("a", "k", "v");
    EXPECT_EQ(ini.Get("y"), "2=3");
    EXPECT_FALSE(ini.Has("z"));
    // Section a was added last but is written before s, and its key carries no comment because Set
    // created it. Only the first equals sign splits a line, so y keeps "2=3".
    EXPECT_EQ(ini.GetString(), "# c1\nx=9\n# c1\ny=2=3\n[a]\nk=v\n[s]\n# c1\nz=3\n");

    try {
        ini.InitFormString("kept=1\n\nabc");
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        // The reported line is 3 because the blank second line counts too. The key read before the
        // bad line stays in the parser.
        EXPECT_EQ(error.what(), "initialize is error : 3 行填写错误, " + std::string(IniDataParser::HintString));
    }
    EXPECT_EQ(ini.GetString(), "kept=1\n");
}

TEST_F(TextParsersTest, AKeyValueFileRefusesARepeatedKey) {
    const auto file = DataFolder() / "values.txt";
    WriteFileAtomic(file, " a=1=2 \nflag\n");
    const TxtDataParser parser(file);
    EXPECT_EQ(*parser.GetValue("a"), (Texts{"1", "2"}));
    EXPECT_TRUE(parser.GetValue("flag")->empty());
    // Iterating yields the trimmed lines whole, unlike GetValue, which yields the parts after the
    // key.
    EXPECT_EQ(Texts(parser.begin(), parser.end()), (Texts{"a=1=2", "flag"}));

    WriteFileAtomic(file, "a=1\na=2");
    ExpectError("comes twice");
    EXPECT_THROW(TxtDataParser{file}, std::runtime_error);
}

}  // namespace
}  // namespace tarvexo
