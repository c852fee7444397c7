/*
 * Checks the counters that limit what an address or an account may use within a window of time. A
 * window is just a number passed by the caller, so the tests step to the next one without waiting.
 */
#include "server/service/allowances.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvexo::server {
namespace {

TEST(AllowancesTest, ACountHoldsForItsWindowWhateverOtherAddressesAndKindsDo) {
    // These are numbers of an hour and of a day, not lengths of time; a new number starts a new
    // count.
    constexpr std::int64_t kHour = 500'000;
    constexpr std::int64_t kDay = 20'000;
    Allowances allowances;
    EXPECT_TRUE(allowances.Take("accounts", "a", kHour, 2));
    EXPECT_TRUE(allowances.Take("accounts", "a", kHour, 2));
    EXPECT_FALSE(allowances.Take("accounts", "a", kHour, 2));
    EXPECT_TRUE(allowances.Take("accounts", "b", kHour, 2)) << "another address";

    // A flood of addresses, under another kind counted by another window.
    for (int peer = 0; peer < 10'000; ++peer) allowances.Take("broadcasts", std::to_string(peer), kDay, 40);
    EXPECT_FALSE(allowances.Take("accounts", "a", kHour, 2));
    EXPECT_TRUE(allowances.Take("accounts", "a", kHour + 1, 2)) << "the next hour starts afresh";

    // An amount counts whole, and the use that reaches the limit is still granted.
    EXPECT_TRUE(allowances.Take("bytes", "a", 1, 100, 60));
    EXPECT_TRUE(allowances.Take("bytes", "a", 1, 100, 60));
    EXPECT_FALSE(allowances.Take("bytes", "a", 1, 100, 1));

    // With false the limits are off: five uses pass a limit of 1.
    Allowances unlimited(false);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(unlimited.Take("accounts", "a", kHour, 1));
}

// The question that logins and answers ask alike: may this account, from this address, read so much now?
TEST(AllowancesTest, EachAccountOfAnAddressReadsItsFairPartOnceTheAddressHasReadItsBound) {
    const Allowances::ReadLimits limits{.perAccount = 40, .perAddress = 60};
    Allowances allowances;
    // Reads fall in minute 1 unless a case names another, so the cases below build on one another
    // and their order matters.
    const auto read = [&](const char* account, const char* address, std::int64_t bytes, std::int64_t minute = 1) {
        return allowances.MayRead(account, address, minute, bytes, limits);
    };
    EXPECT_TRUE(read("a", "home", 30));
    EXPECT_TRUE(read("a", "home", 30)) << "the read that reaches a bound is still granted";
    EXPECT_FALSE(read("a", "home", 1));
    EXPECT_FALSE(read("a", "elsewhere", 1)) << "an account's bound holds at every address";
    EXPECT_TRUE(read("b", "home", 5)) << "the address has read its bound, but b has its part: 60 / 2";
    // The part is a hard limit, unlike the bounds: 5 + 30 would pass 30, so it is refused. A
    // refused read is not counted, which is why 25 still fits next.
    EXPECT_FALSE(read("b", "home", 30)) << "beyond its part";
    EXPECT_TRUE(read("b", "home", 25)) << "the rest of its part";
    // With three accounts at the address the part shrinks to 20, and this read uses it up exactly.
    EXPECT_TRUE(read("c", "home", 20)) << "a newcomer's part: 60 / 3";
    EXPECT_FALSE(read("c", "home", 1));
    EXPECT_TRUE(read("c", "away", 1)) << "another address counts its own";
    EXPECT_TRUE(read("a", "home", 30, 2)) << "the next minute starts afresh";
}

}  // namespace
}  // namespace tarvexo::server
