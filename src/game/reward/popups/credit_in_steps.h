// Pays a reward that is a multiple of one table cell.
#pragma once

#include <string>

#include "game/app/session/tarvex_global.h"

namespace tarvexo {

// Each change equals the cell that it cites, whose value is `step`; a remainder of `diamonds` is not paid.
inline void CreditInSteps(int diamonds, int step, const BaseVO& row, const std::string& column) {
    const int steps = step == 0 ? 0 : diamonds / step;
    for (int paid = 0; paid < steps; ++paid) TarvexGlobal::Instance().RaiseDiamondForAlone(step, row, column);
}

}  // namespace tarvexo
