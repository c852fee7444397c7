/*
 * Works out the number of people to show from a random draw and the hours since the order joined.
 * The days passed choose a bracket, and a new bracket causes a new draw, which the caller's two
 * variables keep so that later calls count from the same number.
 */
#include "game/reward/core/waiting_line.h"

#include <algorithm>

#include "framework/core/debug/log_util.h"
#include "game/app/tables/card_tables.h"
#include "runtime/engine/random.h"
#include "runtime/io/date_time.h"

namespace tarvexo {
namespace {

constexpr int kHoursPerDay = 24;
constexpr int kFirstBracket = 1;
constexpr int kShownWhenEmpty = 10;

}  // namespace

int WaitingLine::PeopleAhead(const std::vector<OrderLineVO>& brackets, const DateTime& since, const DateTime& now,
                             int& drawnBracket, int& drawnCount) {
    if (brackets.empty()) return kShownWhenEmpty;
    const int days = now.DayNumber() - since.DayNumber();
    // Takes the first row whose time lies beyond the days passed, so the rows must be in ascending
    // order; after the last one, the last row stays in use.
    const auto found = std::ranges::find_if(brackets, [&](const OrderLineVO& row) { return days < row.time; });
    const OrderLineVO& bracket = found == brackets.end() ? brackets.back() : *found;
    if (drawnBracket != bracket.id) {
        drawnCount = Random::Range(bracket.rankCount.at(0), bracket.rankCount.at(1));
        drawnBracket = bracket.id;
    }

    // The first bracket's draw is the length at its start; a later one's is the length at its end.
    const int hours = kHoursPerDay * days + now.Hour() - since.Hour();
    // Before a later bracket's end this is negative and adds people. With a time of 3, a cut of 5
    // and a draw of 100, hour 60 gives -12 and shows 160, falling to 100 at hour 72.
    const int hoursPastDraw = bracket.id == kFirstBracket ? hours : hours - kHoursPerDay * bracket.time;
    const int served = bracket.cutCountPerHour * hoursPastDraw;
    if (served < drawnCount) return drawnCount - served;
    LogUtil::LogErrorFormat("真兑换：排队人数：{0},,{1}", drawnCount, served);
    return kShownWhenEmpty;
}

}  // namespace tarvexo
