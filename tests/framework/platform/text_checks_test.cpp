/*
 * Runs tables of sample texts through the e-mail and phone checks and through two word filters.
 * Both filters use the same kind of case but differ in two ways: which of several fitting words
 * wins, and what Search() returns.
 */
#include <gtest/gtest.h>

#include "framework/platform/text/check_mgr.h"
#include "framework/platform/text/dfa_mask_worder.h"
#include "framework/platform/text/mask_worder.h"

namespace tarvexo {
namespace {

TEST(CheckMgrTest, EmailAddresses) {
    // Letters of any script count, combining accents included, and a single line break at the end
    // is accepted; two are refused below.
    for (const char* good : {"a@b.c", "First.Last-x+tag@Mail-1.co.uk", "_@_._", "józef@bücher.de", "用户@例子.中国",
                             "e\u0301@b.c", "a@b.c-d", "a@b.c\n"}) {
        EXPECT_TRUE(CheckMgr::IsEmail(good)) << good;
    }
    for (const char* bad : {"", "a@b", "a@b-c", "@b.c", "a@.c", "a@b.", "a..b@c.d", "a.@b.c", "a@b+c.d", "a@b@c.d",
                            "a b@c.d", " a@b.c", "a@b.c\n\n", "a€@b.c", "a\xFF@b.c"}) {
        EXPECT_FALSE(CheckMgr::IsEmail(bad)) << bad;
    }
    // A very long text without an @ must simply be refused, without exhausting the stack.
    EXPECT_FALSE(CheckMgr::IsEmail(std::string(200'000, 'a')));
}

TEST(CheckMgrTest, PhoneNumbers) {
    // Spaces around and between the digits are allowed, but a text of nothing else is not a
    // number.
    EXPECT_TRUE(CheckMgr::CheckPhone(" 555 0100 "));
    for (const char* bad : {"", " \t", "555@0100"}) EXPECT_FALSE(CheckMgr::CheckPhone(bad)) << bad;
}

struct FilterCase {
    std::vector<std::string> words;
    std::string text;
    std::string masked;
};

TEST(MaskWorderTest, MasksTheFirstListedWordAtEachPlace) {
    // The order of the list decides, so "abc" listed before "ab" masks three letters of "abcd".
    // Empty words are ignored, case matters, and each character gets one star, however many bytes
    // it has.
    const FilterCase cases[] = {
        {{" ab ", "ab", "", " "}, "xaby", "x**y"}, {{"ab"}, "axab", "ax**"}, {{"abc", "ab"}, "abcd", "***d"},
        {{"坏蛋"}, "你坏蛋了", "你**了"},          {{"ab"}, "Ab a", "Ab a"}, {{"ab"}, "", ""}};
    for (const auto& [words, text, masked] : cases) {
        const MaskWorder filter(words);
        EXPECT_EQ(filter.Replace(text), masked);
        // True means that nothing had to be masked.
        EXPECT_EQ(filter.Search(text), masked == text) << text;
    }
}

TEST(DFAMaskWorderTest, MasksTheShortestWordAndResumesAfterAPartialMatch) {
    // The shortest word wins whatever the order: "ab" masks two letters of "abcd". With "abc" and
    // "b", the text "ab" starts like "abc" but fails, and the search goes on at the "b". Masked
    // letters are not used again, so "bc" finds nothing in "abc" once "ab" is masked.
    const FilterCase cases[] = {{{"abc", "ab"}, "abcd", "**cd"},  {{"ab"}, "aab", "a**"},
                                {{"abc", "b"}, "ab", "a*"},       {{"ab", "bc"}, "abc", "**c"},
                                {{"坏蛋", ""}, "坏坏蛋", "坏**"}, {{"abc"}, "xab", "xab"}};
    for (const auto& [words, text, masked] : cases) {
        const DFAMaskWorder filter(words);
        EXPECT_EQ(filter.Replace(text), masked);
        // The opposite of MaskWorder: here true means that a word was found.
        EXPECT_EQ(filter.Search(text), masked != text) << text;
    }
}

}  // namespace
}  // namespace tarvexo
