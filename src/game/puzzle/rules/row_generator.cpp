#include "game/puzzle/rules/row_generator.h"

#include <algorithm>
#include <optional>

#include "game/puzzle/rules/board_rules.h"
#include "runtime/engine/random.h"

namespace tarvexo {
namespace {

// A sound table needs a few dozen. This keeps a downloaded one that can never draw a single cell from hanging the game.
constexpr int kMostDraws = 2000;

// One row in the making. Its copy of the parameters drifts with every draw.
class RowBuilder {
public:
    explicit RowBuilder(const CreateSystemData& data) { InitBlockProbablity(data); }

    BoardLayout Build(BlockType special) {
        if (special != BlockType::Null) InitForebodeBlock(special, 1);
        for (int draw = 0; currentNum < curCreateNum && draw < kMostDraws; ++draw) {
            const int widest = std::min(curCreateNum - currentNum, LongestFreeRun());
            const BlockType type = RandomBlockType();
            if (const auto width = RandomBlockID(); width && *width <= widest) InitForebodeBlock(type, *width);
        }
        return row_;
    }

private:
    // Every row starts from the table's weights and draws how many cells it fills.
    void InitBlockProbablity(const CreateSystemData& data) {
        data_ = data;
        functionBlockCurCount = 0;
        curCreateNum = Random::Range(data_.minCreateNum, data_.maxCreateNum);
    }

    int LongestFreeRun() const {
        const CellMap cells(row_);
        int longest = 0;
        for (int column = 0, run = 0; column < GameConst::MAX_COLMUNS; ++column) {
            run = cells.IsEmpty(column, 0) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    }

    BlockType RandomBlockType() {
        if (functionBlockCurCount >= data_.functionBlockCount) return BlockType::CommonBlock;
        if (Random::Value() < data_.functionBlockProbability) {
            ++functionBlockCurCount;
            return BlockType::FunctionBlock;
        }
        data_.functionBlockProbability = std::min(data_.functionBlockProbability + data_.functionBlockIncrease, 1.0f);
        return BlockType::CommonBlock;
    }

    // The weights shrink as the row goes on, so a draw may fall past them all.
    std::optional<int> RandomBlockID() {
        float draw = Random::Value();
        for (int width = 1; width <= GameConst::kMaxBlockWidth; ++width) {
            WidthWeight& weight = data_.widths[width - 1];
            if (draw < weight.probability) {
                ShareOut(weight);
                return width;
            }
            draw -= weight.probability;
        }
        return std::nullopt;
    }

    // The three others each gain a quarter of what the winner loses.
    void ShareOut(WidthWeight& winner) {
        winner.reduce = std::min(winner.reduce, winner.probability);
        winner.probability -= winner.reduce;
        for (WidthWeight& other : data_.widths) {
            if (&other != &winner) other.probability += winner.reduce / GameConst::kMaxBlockWidth;
        }
    }

    // The first gap from a random column on, wrapping round. The caller has made sure that there is one.
    int RandomPos(int width) const {
        const CellMap cells(row_);
        const int lastColumn = GameConst::MAX_COLMUNS - width;
        int column = Random::Range(0, lastColumn);
        while (!cells.HasRoom({.x = column, .size = width}, 0)) column = (column + 1) % (lastColumn + 1);
        return column;
    }

    void InitForebodeBlock(BlockType type, int width) {
        const int column = RandomPos(width);
        const BlockColor color = type == BlockType::CommonBlock ? RandomBlockColor() : BlockColor::Null;
        row_.push_back({.x = column, .y = 0, .size = width, .type = type, .color = color});
        currentNum += width;
    }

    CreateSystemData data_;
    BoardLayout row_;
    int curCreateNum = 0;  // cells to fill
    int currentNum = 0;    // cells filled so far
    int functionBlockCurCount = 0;
};

}  // namespace

BoardLayout GenerateRow(const CreateSystemData& data, BlockType special) {
    CreateSystemData bounded = data;
    bounded.maxCreateNum = std::min(data.maxCreateNum, GameConst::MAX_COLMUNS);
    bounded.minCreateNum = std::min(data.minCreateNum, GameConst::MAX_COLMUNS - 1);
    return RowBuilder(bounded).Build(special);
}

BlockColor RandomBlockColor() {
    return static_cast<BlockColor>(
        Random::Range(static_cast<int>(BlockColor::First), static_cast<int>(BlockColor::Fifth)));
}

}  // namespace tarvexo
