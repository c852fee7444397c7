// The simulated waiting line of an order. Its length is drawn on the device, once for each bracket of the OrderLine
// table, and falls with each calendar hour. Nobody is really in it.
#pragma once

#include <vector>

namespace tarvexo {

class DateTime;
struct OrderLineVO;

struct WaitingLine {
    // The number to show at `now` for an order that joined at `since`. `drawnBracket` and `drawnCount` are the order's
    // memory of the last draw; the caller saves the order when `drawnBracket` has changed.
    static int PeopleAhead(const std::vector<OrderLineVO>& brackets, const DateTime& since, const DateTime& now,
                           int& drawnBracket, int& drawnCount);
};

}  // namespace tarvexo
