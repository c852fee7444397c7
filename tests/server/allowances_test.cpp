#include "server/service/allowances.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvexo::server {
namespace {

TEST(AllowancesTest, ACountHoldsForItsWindowWhateverOtherAddressesAndKindsDo) {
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

    Allowances unlimited(false);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(unlimited.Take("accounts", "a", kHour, 1));
}

}  // namespace
}  // namespace tarvexo::server
