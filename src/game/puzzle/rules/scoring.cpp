#include "game/puzzle/rules/scoring.h"

#include "game/puzzle/board/game_const.h"

namespace tarvexo {
namespace {

constexpr int kPairWorth = 4;

}  // namespace

std::int64_t ScoreGain(const ScoreStep& step) {
    std::int64_t rowsWorth = 0;
    for (std::size_t i = 0; i < step.rows.size(); ++i) {
        const bool startsPair = i + 1 < step.rows.size() && step.rows[i + 1] == step.rows[i] + 1;
        rowsWorth += startsPair ? kPairWorth : 1;
    }
    return rowsWorth * GameConst::MAX_COLMUNS * step.fixedValue * step.combo +
           std::int64_t{step.level} * step.extraCells;
}

}  // namespace tarvexo
