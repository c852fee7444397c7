// Between cells of the grid and positions in the world.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/puzzle/rules/block.h"

namespace tarvexo {

// The middle of a cell.
glm::vec3 CellPosition(int column, int row);
// From the middle of a block's first cell to its pivot.
float PivotOffset(int width);
// Where a block's object stands.
glm::vec3 BlockPosition(const Block& block);

struct VectorTool {
    // The nearest cell, as column and row; halves go to the even one.
    static glm::ivec2 Round(glm::vec3 position);
    static glm::ivec2 Ceil(glm::vec3 position);
};

}  // namespace tarvexo
