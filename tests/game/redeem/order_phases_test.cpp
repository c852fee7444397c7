/*
 * Checks the rules for orders, waiting lines, countdown texts and email forms as plain functions,
 * without starting the program. The times are fixed numbers handed in by the tests, so no result
 * depends on the clock. The phase table builds an order for each case, advances it twice and
 * compares both its new state and the news it reports. The waiting-line test instead carries its
 * state from call to call, so its steps must keep their order.
 */
#include "game/redeem/orders/order_phases.h"

#include <gtest/gtest.h>

#include "game/app/tables/card_tables.h"
#include "game/redeem/giftcard/order_book.h"
#include "game/reward/cashout/email_form.h"
#include "game/reward/core/countdown.h"
#include "game/reward/core/waiting_line.h"
#include "runtime/io/date_time.h"

namespace tarvexo {
namespace {

constexpr int kMade = 1'000'000;
constexpr int kHour = Seconds::kPerHour;
constexpr int kDay = Seconds::kPerDay;
constexpr OrderTerms kTerms{
    .processingDays = 1, .videos = 5, .pendingDays = 2, .hoursOffPerVideo = 0.5f, .validDays = 3};

// The defaults describe an order that has met kTerms' five videos, so a case names only what
// departs from that. Many cases are filled in by position: new fields belong at the end.
struct PhaseCase {
    const char* what;
    int from;
    int age;
    int to;
    OrderNews news{};
    int videos = 5;
    int pendingVideos = 0;
    bool hasCode = false;
    bool isLocal = false;
    bool isLimitReached = false;
    OrderTerms terms = kTerms;
};

// Limits are strict: an order of exactly one day is still processing, and one second more moves it
// on. One call may cross several phases, as when a local order of three days goes from processing
// straight to the queue. Six videos at half an hour each cut the 48 pending hours to 45.
TEST(OrderPhases, AdvanceAsFarAsTheTermsAllow) {
    constexpr int processing = OrderStatus::kProcessing, pending = OrderStatus::kPending;
    constexpr int queue = OrderStatus::kInQueue, success = OrderStatus::kSuccess;
    const OrderNews confirm{.needsConfirmation = true}, succeeded{.hasSucceeded = true};
    const PhaseCase cases[] = {
        {"videos do not shorten processing", processing, kDay, processing},
        {"processing over", processing, kDay + 1, pending},
        {"a video short", processing, kDay + 1, processing, {.hasFailed = true}, 4},
        {"a video short, but it has its code", processing, kDay + 1, pending, {}, 4, 0, true},
        {.what = "untimed processing waits for good",
         .from = processing,
         .age = 90 * kDay,
         .to = processing,
         .videos = 4,
         .terms = {.videos = 5}},
        {.what = "no terms", .from = processing, .age = 0, .to = pending, .news = confirm, .videos = 0, .terms = {}},
        {"six videos take three hours off", pending, 45 * kHour, pending, {}, 5, 6},
        {"and no more", pending, 45 * kHour + 1, pending, confirm, 5, 6},
        {.what = "local", .from = processing, .age = 3 * kDay, .to = queue, .isLocal = true},
        {.what = "daily limit", .from = pending, .age = 3 * kDay, .to = queue, .isLimitReached = true},
        {.what = "a code beats the limit",
         .from = pending,
         .age = 3 * kDay,
         .to = success,
         .news = succeeded,
         .hasCode = true,
         .isLimitReached = true},
        {"the queue has no end", queue, 90 * kDay, queue},
        {"but a code ends it", queue, 3 * kDay, success, succeeded, 5, 0, true},
        {"the code is too old", queue, 3 * kDay + 1, success, {.hasSucceeded = true, .hasExpired = true}, 5, 0, true},
    };
    for (const PhaseCase& c : cases) {
        RedeemMainItemData order;
        // One starting point for both times lets a single age count for the waiting phases and for
        // the code's three valid days.
        order.time = order.SuccessTime = kMade;
        order.status = c.from;
        order.isOrder = !c.isLocal;
        order.Pending = c.pendingVideos;
        order.gift_code = c.hasCode ? "PLAY-TEST" : "";
        const OrderFacts facts{kMade + c.age, c.videos, c.isLimitReached};

        EXPECT_EQ(OrderPhases::Advance(order, c.terms, facts), c.news) << c.what;
        EXPECT_EQ(order.status, c.to) << c.what;
        EXPECT_EQ(order.isShow, c.news.hasExpired) << c.what;
        // Success is news only once: a second call with the same facts must not announce it again.
        EXPECT_FALSE(OrderPhases::Advance(order, c.terms, facts).hasSucceeded) << c.what;
    }
}

TEST(OrderPhases, BarsAndClocks) {
    EXPECT_DOUBLE_EQ(OrderPhases::VideoProgress(kTerms, 3), 0.6);
    // With no videos required the bar is full, and nothing is divided by zero.
    EXPECT_DOUBLE_EQ(OrderPhases::VideoProgress({.processingDays = 1}, 0), 1);
    RedeemMainItemData order;
    order.time = kMade;
    order.Pending = 6;  // the pending days end 45 hours after the order was made
    const struct {
        int age;
        OrderPhases::BarReading bar;
    } pending[] = {{10 * kHour + 30 * 60, {28, 96}}, {0, {6, 96}}, {45 * kHour - 1, {96, 96}}, {50 * kHour, {96, 96}}};
    for (const auto& [age, bar] : pending) {
        EXPECT_EQ(OrderPhases::PendingProgress(order, kTerms, kMade + age), bar) << age;
    }
    EXPECT_EQ(OrderPhases::PendingProgress(order, {.pendingDays = 0}, kMade), (OrderPhases::BarReading{1, 1}));

    // 309 seconds are 5 minutes and 9 seconds. Hours run on past 24 and past two digits; the plain
    // form pads only the seconds.
    EXPECT_EQ(Countdown::PlainText(26 * kHour + 309), "26:5:09");
    EXPECT_EQ(Countdown::PaddedText(100 * kHour + 309), "100:05:09");
    EXPECT_EQ(Countdown::PaddedText(30, " : "), "00 : 00 : 30");
}

TEST(WaitingLineRules, DrawOnceForEachBracketAndFallByCalendarHours) {
    const auto brackets = FromJsonText<std::vector<OrderLineVO>>(R"([
        {"id": 1, "time": 1, "rankCount": [100, 200], "cutCountPerHour": 3},
        {"id": 2, "time": 3, "rankCount": [50, 80], "cutCountPerHour": 1}])");
    // PeopleAhead keeps its bracket and its draw in these two, so that repeated calls agree.
    int bracket = 0;
    int count = 0;
    const auto shownAt = [&](int day, int hour) {
        return WaitingLine::PeopleAhead(brackets, DateTime(2026, 3, 1, 10, 59), DateTime(2026, 3, 1 + day, hour),
                                        bracket, count);
    };

    const int first = shownAt(0, 15);
    // From 10:59 to 15:00 counts as five hours, because only the hour numbers matter: 5 * 3 = 15.
    EXPECT_EQ(first, count - 15);
    EXPECT_GE(count, 100);
    EXPECT_EQ(shownAt(0, 16), first - 3);

    // The draw stands for the 72nd hour. At hour 30 the line is 42 longer; at hour 120 it is 48
    // shorter.
    const int drawn = shownAt(1, 16) - 42;
    EXPECT_EQ(drawn, count);
    EXPECT_LT(drawn, 80);
    EXPECT_EQ(shownAt(5, 10), drawn - 48);
    // The line does not fall below 10.
    EXPECT_EQ(shownAt(30, 10), 10);
}

// A blank field is reported before a malformed one, and that before a mismatch. Case counts in the
// comparison, and null means that there is no fault.
TEST(EmailFormRules, NameTheFirstFault) {
    EXPECT_STREQ(EmailForm::Fault("a@b.co", ""), "EMAIL IS BLANK");
    EXPECT_STREQ(EmailForm::Fault("a@b", "a@b"), "EMAIL NOT RIGHT");
    EXPECT_STREQ(EmailForm::Fault("a@b.co", "a@b"), "EMAIL NOT EQUAL");
    EXPECT_STREQ(EmailForm::Fault("a@b.co", "A@b.co"), "EMAIL NOT EQUAL");
    EXPECT_EQ(EmailForm::Fault("a@b.co", "a@b.co"), nullptr);
}

}  // namespace
}  // namespace tarvexo
