/*
 * Checks the reward code's small helpers, with Random seeded or replaced and Calendar moved by
 * hand so that draws and intervals come out the same on each run.
 */
#include "game/reward/core/zq_tools.h"

#include <gtest/gtest.h>

#include "game/reward/overlay/showing_interval.h"
#include "runtime/engine/random.h"

namespace tarvexo {
namespace {

TEST(ZqTools, DrawsStayInRangeAndHaveTheWantedMean) {
    struct Case {
        float average;
        double mean;
    };
    constexpr int kDraws = 20000;
    Random::Seed(1);
    // An average on either end of the range cannot be kept by spreading draws around it, so 0.1
    // and 1.0 both give the middle, (0.1 + 1.0) / 2 = 0.55.
    for (const auto [average, mean] : {Case{0.3f, 0.3}, Case{0.9f, 0.9}, Case{0.1f, 0.55}, Case{1.0f, 0.55}}) {
        double sum = 0;
        for (int i = 0; i < kDraws; ++i) {
            const float draw = ZqUtils::DrawAroundAverage({0.1f, 1.0f}, average);
            ASSERT_TRUE(draw >= 0.1f && draw <= 1.0f) << draw;
            sum += draw;
        }
        EXPECT_NEAR(sum / kDraws, mean, 0.01) << average;
    }
}

TEST(ZqTools, ChanceIsInPerCentAndItsEndsAreCertain) {
    // The lowest possible draw, which would hit any chance above zero.
    Random::Replace([] { return 0.0; });
    EXPECT_FALSE(ZqUtils::IsHitProbability(0));
    Random::Replace([] { return 0.5; });
    EXPECT_TRUE(ZqUtils::IsHitProbability(50));
    EXPECT_FALSE(ZqUtils::IsHitProbability(49));
    // The replacement is global and would otherwise outlast this test.
    Random::Replace({});
}

TEST(ZqTools, PicturePathsAndAddresses) {
    EXPECT_EQ(RedeemTools::GetCountryIconPathByCode("US"), "Image/Redeem/National/national_us");
    EXPECT_EQ(RedeemTools::getCardProviderIconPath("Corner Book Shop"),
              "Image/Redeem/GiftProvider/bg_gift_corner_book_shop");
    EXPECT_TRUE(RedeemTools::IsEmail("A.b-c+d@mail.Example.org"));
    for (const char* bad : {"", "a@example", "a@.example.org", "a b@example.org"})
        EXPECT_FALSE(RedeemTools::IsEmail(bad)) << bad;
}

TEST(ShowingInterval, IsDueAtFirstAfterTheIntervalAndWhenTheClockWentBack) {
    Calendar::Reset(true, 1000000);
    ShowingInterval interval;
    EXPECT_TRUE(interval.GetNowTimeSpanSec(60));
    Calendar::Skip(10);
    EXPECT_TRUE(interval.GetNowTimeSpanSec(60)) << "not spent yet";
    interval.Spend();
    Calendar::Skip(60);
    // Exactly 60 seconds is not enough; the interval has to be exceeded.
    EXPECT_FALSE(interval.GetNowTimeSpanSec(60));
    Calendar::Skip(1);
    EXPECT_TRUE(interval.GetNowTimeSpanSec(60));
    interval.Spend();
    // A negative span counts as due, so a clock set back cannot hold the overlay off until it
    // catches up.
    Calendar::Skip(-5);
    EXPECT_TRUE(interval.GetNowTimeSpanSec(60));
}

}  // namespace
}  // namespace tarvexo
