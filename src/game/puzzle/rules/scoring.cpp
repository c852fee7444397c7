#include "game/puzzle/rules/scoring.h"

#include "game/puzzle/board/game_const.h"

namespace tarvexo {
namespace {

constexpr int kPairWorth = 4;

// The rows that have another of the same clear right above them. `rows` go from the bottom up.
std::vector<int> CalculateBatter(const std::vector<int>& rows) {
    std::vector<int> pairs;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (rows[i + 1] == rows[i] + 1) pairs.push_back(rows[i]);
    }
    return pairs;
}

}  // namespace

std::int64_t ScoreGain(const ScoreStep& step) {
    const auto pairs = static_cast<std::int64_t>(CalculateBatter(step.rows).size());
    const std::int64_t rowsWorth = static_cast<std::int64_t>(step.rows.size()) + pairs * (kPairWorth - 1);
    return rowsWorth * GameConst::MAX_COLMUNS * step.fixedValue * step.combo +
           std::int64_t{step.level} * step.extraCells;
}

}  // namespace tarvexo
