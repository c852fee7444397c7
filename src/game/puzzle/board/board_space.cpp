/*
 * Converts between grid cells and world positions by scaling with the column and row distances,
 * and shifts a block's position from its first cell to its pivot.
 */
#include "game/puzzle/board/board_space.h"

#include <array>
#include <cmath>

#include "game/puzzle/board/game_const.h"

namespace tarvexo {
namespace {

glm::vec2 InCells(glm::vec3 position) {
    return {position.x / GameConst::balancedDistance, position.y / GameConst::upDistance};
}

}  // namespace

glm::vec3 CellPosition(int column, int row) {
    return {GameConst::balancedDistance * static_cast<float>(column), GameConst::upDistance * static_cast<float>(row),
            0.0f};
}

float PivotOffset(int width) {
    constexpr std::array kOffsets{GameConst::BlackOneOffset, GameConst::BlackTwoOffset, GameConst::BlackThreeOffset,
                                  GameConst::BlackFourOffset};
    // Widths run from 1 to 4; at() throws for others.
    return kOffsets.at(width - 1);
}

// A block of width 2 at column 3, row 1 stands at x = 3 * 0.725 + 0.351 = 2.526 and y = 0.725.
glm::vec3 BlockPosition(const Block& block) {
    return CellPosition(block.x, block.y) + glm::vec3(PivotOffset(block.size), 0.0f, 0.0f);
}

glm::ivec2 VectorTool::Round(glm::vec3 position) {
    const glm::vec2 cells = InCells(position);
    return {std::nearbyint(cells.x), std::nearbyint(cells.y)};
}

glm::ivec2 VectorTool::Ceil(glm::vec3 position) {
    const glm::vec2 cells = InCells(position);
    return {std::ceil(cells.x), std::ceil(cells.y)};
}

}  // namespace tarvexo
