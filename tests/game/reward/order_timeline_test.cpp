/*
 * Checks two pure calculations without starting the app: the phase and remaining time of a cash
 * order, and the comparison of version numbers.
 */
#include "game/reward/redeem/order_timeline.h"

#include <gtest/gtest.h>

#include "game/reward/cashcard/pp_card_ctrl.h"

namespace tarvexo {
namespace {

using Phase = CashOrderPhase;

TEST(OrderTimeline, EachPhaseWaitsForItsTimeOrItsCondition) {
    constexpr double kDay = 24 * 60 * 60;
    const DateTime ordered(2026, 3, 4, 10);
    const CashOrderTerms usual{.processingDays = 1.5, .videos = 3, .pendingDays = 4, .score = 1000};
    const CashOrderTerms shortPending{.processingDays = 3, .videos = 3, .pendingDays = 2, .score = 1000};
    // Elapsed time counts from the order, also for the pending phase: after 2 of 4 days, 2 are
    // left. A phase lasts up to and including its last moment, as 1.5 days with 0 seconds left
    // shows. In the last row the 2 pending days are over before the 3 of processing, so the order
    // goes straight to the queue.
    const struct {
        CashOrderTerms terms;
        CashOrderProgress progress;
        double elapsed;
        Phase phase;
        double secondsLeft;
    } cases[] = {
        {usual, {9, 9999}, kDay, Phase::Processing, kDay / 2},
        {usual, {9, 9999}, 1.5 * kDay, Phase::Processing, 0},
        {usual, {2, 9999}, 9 * kDay, Phase::AwaitingVideos, 0},
        {usual, {3, 0}, 2 * kDay, Phase::Pending, 2 * kDay},
        {usual, {3, 999.5}, 4 * kDay + 1, Phase::AwaitingScore, 0},
        {usual, {3, 1000}, 4 * kDay + 1, Phase::InQueue, 0},
        {shortPending, {3, 1000}, 3 * kDay + 1, Phase::InQueue, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const CashOrderState state =
            CashOrderStateAt(each.terms, each.progress, ordered, ordered.AddSeconds(each.elapsed));
        EXPECT_EQ(state.phase, each.phase);
        EXPECT_EQ(state.secondsLeft, each.secondsLeft);
    }
    // Hours run on past 24, minutes are not padded, seconds are, and the fraction is dropped.
    EXPECT_EQ(OrderCountdownText(49 * 3600 + 5 * 60 + 7.9), "49:5:07");
}

// Positions compare as numbers, so 1.9 is below 1.10. Where one version is shorter, only the
// shared positions count, so 1.5 satisfies 1.5.1.
TEST(PPCardCtrlVersions, TheFirstDifferingPositionDecides) {
    const struct {
        const char* running;
        const char* lowest;
        bool supported;
    } cases[] = {{"2.0", "1.5", true},   {"1.5", "2.0", false},  {"1.4", "1.3.9", true}, {"1.5", "1.5.1", true},
                 {"1.9", "1.10", false}, {"1.5.0", "1.5", true}, {"x.1", "2.2", false},  {"", "1", true}};
    for (const auto& each : cases)
        EXPECT_EQ(PPCardCtrl::IsSupportVer(each.running, each.lowest), each.supported)
            << each.running << " " << each.lowest;
}

}  // namespace
}  // namespace tarvexo
