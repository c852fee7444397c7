// What a clear or a prop is worth.
#pragma once

#include <cstdint>
#include <vector>

namespace tarvexo {

struct ScoreStep {
    std::vector<int> rows{};  // the full rows, from the bottom up; none after a prop
    int combo = 0;            // the rows cleared since the move began, these included
    int level = 1;
    int fixedValue = 0;  // the points of one cell of a full row
    int extraCells = 0;  // cells destroyed outside those rows, by lightning or a prop
};

// A row that has another of the same clear right above it counts four times.
std::int64_t ScoreGain(const ScoreStep& step);

}  // namespace tarvexo
