/*
 * Puts the board rules through tables of small cases, without a running game: falling, full rows,
 * slides, scores, hints, electric chains, props, new rows and the check of a saved game. Most
 * tests parse a drawn picture into a BoardLayout, hand it to one rule and compare the plain value
 * that comes back. The last string of a picture is the bottom row, row 0, and a run of one letter
 * is read as one block. The long row generator test seeds Random first, and the saved-game test
 * reads a shipped table.
 */
#include "game/puzzle/rules/board_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <tuple>

#include "game/app/tables/board_tables.h"
#include "game/puzzle/board/board_space.h"
#include "game/puzzle/rules/electric_chain.h"
#include "game/puzzle/rules/move_hint.h"
#include "game/puzzle/rules/prop_rules.h"
#include "game/puzzle/rules/row_generator.h"
#include "game/puzzle/rules/scoring.h"
#include "game/puzzle/save/saved_board.h"
#include "runtime/engine/random.h"
#include "support/board_picture.h"
#include "support/table_overrides.h"

namespace tarvexo {
namespace {

using Numbers = std::vector<int>;

// One supported cell is enough to stop a block. In the third case b drops from row 3 to row 0,
// since c at column 0 is not beneath it, and the wide a then lands on both in row 1. In the fourth
// the whole staircase comes down by one row together.
TEST(BoardRules, BlocksFallUntilAnyOfTheirCellsIsSupported) {
    const struct {
        BoardPicture before, after;
    } cases[] = {
        {{"..aaa...", "....b..."}, {"..aaa...", "....b..."}},
        {{"..aa....", "bb..cccc"}, {"bbaacccc"}},
        {{"aaaa....", "..bb....", "........", "........", "c......d"}, {"aaaa....", "c.bb...d"}},
        {{".......a", "......bb", ".....cc.", "ddd....."}, {".......a", "......bb", "ddd..cc."}},
    };
    for (const auto& [before, after] : cases) {
        BoardLayout blocks = ParseBoard(before);
        // The order of the list must not matter.
        std::ranges::reverse(blocks);
        // A drawn board has no empty rows on top, so the second case ends as a single string.
        EXPECT_EQ(DrawBoard(Fallen(blocks)), after);
        EXPECT_EQ(CanFall(blocks), before != after) << before.front();
    }
}

TEST(BoardRules, FindsFullRowsFromTheBottomUp) {
    const BoardLayout blocks = ParseBoard({"aaaabbbb", "aaaa.bbb", "abcdPegm"});
    EXPECT_EQ(FullRows(blocks), (Numbers{0, 2}));
    EXPECT_EQ(OccupiedRowCount(blocks), 3);
    // Nothing in this picture can fall, so it is the full rows alone that keep it from being at
    // rest.
    EXPECT_FALSE(IsAtRest(blocks));
}

// Both ends are positions of the block's left cell. A block two wide on an empty row of eight
// therefore reaches 6, and between b at 0 and c at 7 it may stand from 1 to 5.
TEST(BoardRules, ABlockSlidesToTheEndsOfItsGap) {
    const std::tuple<std::string, int, int> cases[] = {
        {"..aa....", 0, 6}, {"b..aa..c", 1, 5}, {".baac...", 2, 2}, {"....aaaa", 0, 4}, {"a.b.....", 0, 1}};
    for (const auto& [row, left, right] : cases) {
        const BoardLayout blocks = ParseBoard({row});
        // The letter a is read as BlockColor::First, so each row needs one a: the result of the
        // search is dereferenced unchecked.
        const ColumnRange range =
            IsValidMapPosition(blocks, *std::ranges::find(blocks, BlockColor::First, &Block::color));
        EXPECT_EQ(std::pair(range.left, range.right), std::pair(left, right)) << row;
    }
}

// Exact halves go to the even column, up or down: 2.5 gives 2 but 3.5 gives 4. Anything past the
// half, such as 2.51, goes to the nearer column.
TEST(BoardRules, ADropBetweenTwoColumnsTakesTheEvenOne) {
    for (const auto& [pitches, column] : {std::pair{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {2.51f, 3}}) {
        EXPECT_EQ(VectorTool::Round({pitches * GameConst::balancedDistance, 0, 0}).x, column) << pitches;
    }
}

// With 10 points a cell, a row of eight is worth 80. At combo 2, neighbouring rows 3 and 4 pay ten
// rows' worth, while rows 5 and 7 pay only four. Extra cells pay 2 each and are not multiplied:
// ten of them at combo 4 still give 20.
TEST(Scoring, RowsPairsCombosAndExtraCells) {
    constexpr int kRow = 80;
    const struct {
        Numbers rows;
        int combo, extraCells, gain;
    } cases[] = {
        {{0}, 1, 0, kRow},        {{3, 4}, 2, 0, 800},          {{2}, 3, 0, 240},
        {{5, 7}, 2, 0, 4 * kRow}, {{0, 1, 2}, 3, 0, 27 * kRow}, {{1}, 1, 3, kRow + 2 * 3},
        {{}, 4, 10, 2 * 10},
    };
    for (const auto& [rows, combo, extraCells, gain] : cases) {
        EXPECT_EQ(ScoreGain({rows, combo, 2, 10, extraCells}), gain) << testing::PrintToString(rows);
    }
}

// A move is column, row and step. In the fourth case the c block at (2, 1) could go one right,
// letting a fall in beside it, or two left, letting the other c fall in; both fill row 1, and the
// longer left move wins. In the second case d steps aside so that a can drop into column 7.
TEST(MoveHints, PreferLowThenLeftBlocksAndLeftMoves) {
    using Move = std::optional<std::tuple<int, int, int>>;
    const struct {
        const char* what;
        BoardPicture board;
        Move move;
    } cases[] = {
        {"into a gap", {"..aa....", "bbbc..dd"}, {{2, 1, 2}}},
        {"a lower block makes way", {".......a", "bbbbcc.d"}, {{7, 0, -1}}},
        {"the leftmost of two", {".a....b.", "ccc.dddd"}, {{1, 1, 2}}},
        {"a long left before a short right", {"aaa.cccd", "..cccc.a", ".bbc..bb"}, {{2, 1, -2}}},
        {"the way is barred", {".abb....", "cccc.ddd"}, std::nullopt},
        {"no row can be filled", {"aaa.....", "bbb..ccc"}, std::nullopt},
    };
    for (const auto& [what, board, move] : cases) {
        const auto hint = FindMoveHint(ParseBoard(board));
        EXPECT_EQ(hint ? Move({hint->block.x, hint->block.y, hint->step}) : std::nullopt, move) << what;
    }
}

// An electric block outlives its cleared row if it touches a block of a row that stays, above or
// below. The a at column 1 lies over e and saves it; at column 2 it misses. With all three rows
// cleared, the neighbours go too and save nothing.
TEST(ElectricChains, ABlockSurvivesOnlyAgainstARowThatStays) {
    const struct {
        BoardPicture board;
        Numbers cleared;
        bool survives;
    } cases[] = {
        {{".a......", "eebbbbcc"}, {0}, true},
        {{"..a.....", "eebbbbcc"}, {0}, false},
        {{"eebbbbcc", ".aa....."}, {1}, true},
        {{"aaaadddd", "eebbbbcc", "aaaadddd"}, {0, 1, 2}, false},
    };
    for (const auto& [board, cleared, survives] : cases) {
        const BoardLayout blocks = ParseBoard(board);
        for (const Block& block : blocks) {
            EXPECT_EQ(CheckFunctionBlockUpOrDown(blocks, block, cleared),
                      survives && block.type == BlockType::FunctionBlock)
                << board.front();
        }
    }
}

// In the third case e reaches f, which joins the kept blocks, and f then zaps c, b and e itself,
// so index 0 stands in both lists. The plain blocks pass nothing on: in the first case c touches
// only a and is spared.
TEST(ElectricChains, SpreadThroughElectricNeighboursOnly) {
    // The indices count from the bottom left.
    const struct {
        BoardPicture board;
        Numbers survivors, kept, zapped;
    } cases[] = {
        {{"c.......", "aabbb...", ".ee....."}, {0}, {0}, {1, 2}},
        {{".a......", "ef......"}, {0, 1}, {0, 1}, {1, 0, 2}},
        {{"..b.....", "..fc.d..", "..e....."}, {0}, {0, 1}, {2, 4, 0}},
    };
    for (const auto& [board, survivors, kept, zapped] : cases) {
        const ElectricChain chain = ChainFromSurvivors(ParseBoard(board), survivors);
        EXPECT_EQ(chain.kept, kept) << board.front();
        EXPECT_EQ(chain.zapped, zapped) << board.front();
    }

    // Striking a, index 2, zaps b and wakes e, which zaps a in return and then d. The c at the
    // left end is spared because b is not electric.
    const ElectricChain strike = ChainFromStrike(ParseBoard({"cbaedd.c"}), 2);
    EXPECT_EQ(strike.kept, Numbers{3});
    EXPECT_EQ(strike.zapped, (Numbers{1, 2, 4}));
}

// Four cells of a are one block, so the two single c win. On a tie, as with two d and two b, the
// earlier colour is taken.
TEST(PropRules, TheAbsorbColourCountsBlocksNotCells) {
    EXPECT_EQ(AbsorbColor(ParseBoard({"aaaac.c."})), BlockColor::Third);
    EXPECT_EQ(AbsorbColor(ParseBoard({"d.b.d.b."})), BlockColor::Second);
    EXPECT_EQ(AbsorbColor(ParseBoard({"e.P....."})), BlockColor::First);
}

// Each inner list is one blow, in the order planned. Electric and special blocks are passed over:
// in the second case the only blow breaks the a block, although the electric one is wider.
TEST(PropRules, TheHammerTakesHalfOfTheWidestBlocks) {
    const struct {
        BoardPicture board;
        std::vector<Numbers> pieceWidths;
    } cases[] = {
        {{"aaa.bbb.", "aaaa....", "bbbbcccc"}, {{1, 1, 1, 1}, {1, 2}}},
        {{"aaa.bb..", "eeee.cc."}, {{1, 1, 1}}},
        {{"aabbccdd", "a......."}, {{1, 1}, {1, 1}}},
        {{"abcda..."}, {{}, {}}},
        {{"eeeeP..."}, {}},
    };
    for (const auto& [board, pieceWidths] : cases) {
        const BoardLayout blocks = ParseBoard(board);
        std::vector<Numbers> found;
        for (const HammerBlow& blow : PlanDecompose(blocks)) {
            Numbers& widths = found.emplace_back();
            for (const Block& piece : blow.pieces) widths.push_back(piece.size);
            // A single cell cannot be split, so its blow has no pieces and there is nothing to
            // draw.
            if (widths.empty()) continue;
            // Pieces keep the colour of their block and a picture shows no seams, so both drawings
            // match only if the pieces cover exactly the same cells.
            EXPECT_EQ(DrawBoard(blow.pieces), DrawBoard({blocks[blow.target]}));
        }
        EXPECT_EQ(found, pieceWidths) << board.front();
    }
}

int CellsOf(const BoardLayout& row) {
    return CellMap(row).CellsInRow(0);
}

TEST(RowGenerator, RowsKeepToTheirParameters) {
    // The upper bound of the length is left out, so 4 and 8 allow four to seven cells and no
    // generated row is full.
    const CreateSystemData data{4, 8, {{{0.25f, 0.1f}, {0.25f, 0.1f}, {0.25f, 0.1f}, {0.25f, 0.1f}}}, 0.3f, 0.2f, 1};
    // Gathered over all 500 rows, so that the equalities at the end show both that nothing else
    // occurs and that every value can occur.
    std::set<int> lengths, widths;
    std::set<BlockColor> colors;
    // A fixed seed makes the run repeatable; otherwise a rare value could be missed by chance.
    Random::Seed(7);
    for (int i = 0; i < 500; ++i) {
        const BlockType special = i % 2 ? BlockType::FlopBlock : BlockType::Null;
        const BoardLayout row = GenerateRow(data, special);
        ASSERT_TRUE(IsWellFormed(row));
        ASSERT_EQ(std::ranges::count(row, BlockType::FlopBlock, &Block::type), i % 2);
        ASSERT_LE(std::ranges::count(row, BlockType::FunctionBlock, &Block::type), 1);
        lengths.insert(CellsOf(row));
        for (const Block& block : row) {
            ASSERT_TRUE(block.type != special || block.size == 1);
            widths.insert(block.size);
            if (block.type == BlockType::CommonBlock) colors.insert(block.color);
        }
    }
    EXPECT_EQ(lengths, (std::set{4, 5, 6, 7}));
    EXPECT_EQ(widths, (std::set{1, 2, 3, 4}));
    EXPECT_EQ(colors, (std::set{BlockColor::First, BlockColor::Second, BlockColor::Third, BlockColor::Fourth}));
}

TEST(RowGenerator, AnExcludedWidthStillSharesOutItsWeight) {
    // Only width 4 has a weight at first, and it cannot fit: the single cell is drawn on the quarter that it gives up.
    const CreateSystemData data{1, 2, {{{0, 0.1f}, {0, 0.1f}, {0, 0.1f}, {1, 0.4f}}}};
    EXPECT_EQ(CellsOf(GenerateRow(data)), 1);
}

// Seven cells are wanted, but after one block of four no width with a weight fits the remaining
// three, so the row stays at four. A length beyond the grid ends at seven cells.
TEST(RowGenerator, ATableThatCannotFinishARowDoesNotHang) {
    EXPECT_EQ(CellsOf(GenerateRow({7, 8, {{{0, 0.1f}, {0, 0}, {0, 0}, {1, 0}}}})), 4);
    EXPECT_EQ(CellsOf(GenerateRow({9, 12, {{{1, 0}}}})), 7);
}

TEST(SavedBoard, OnlyABoardThatATurnCanBeginWithIsAccepted) {
    const auto looks = FromJson<std::vector<BlockResNewVO>>(ShippedTable("BlockResNew"));
    const Json record = SavedGameRecord({"..aa....", "bbbP.ccc"});
    const SavedGame sound{FromJson<std::vector<SaveBlockData>>(record["blockEntities"]), 4, 1250};
    constexpr int kLevels = 4;
    // Must hold first, or every spoilt copy below would be refused for a fault that it did not
    // introduce.
    ASSERT_EQ(FindFault(sound, looks, kLevels), std::nullopt);

    // Blocks are listed from the bottom left: b, P, c, then a on top. Each entry spoils one thing
    // in a fresh copy. The largest int as a column matters because adding the block's width to it
    // would overflow.
    const std::pair<const char*, void (*)(SavedGame&)> faults[] = {
        {"another template", [](SavedGame& save) { save.blocks[0].prefabPtah = "Prefabs/lihe"; }},
        {"a path that climbs", [](SavedGame& save) { save.blocks[0].prefabPtah += "/../1"; }},
        {"a look of another width", [](SavedGame& save) { save.blocks[0].prefabPtah = save.blocks[1].prefabPtah; }},
        {"left of the grid", [](SavedGame& save) { save.blocks[0].x = -1; }},
        {"over the right edge", [](SavedGame& save) { save.blocks[2].x = 6; }},
        {"the largest column", [](SavedGame& save) { save.blocks[2].x = std::numeric_limits<int>::max(); }},
        {"above the grid", [](SavedGame& save) { save.blocks[3].y = 10; }},
        {"no width", [](SavedGame& save) { save.blocks[1].size = 0; }},
        {"overlap", [](SavedGame& save) { save.blocks[1].x = 2; }},
        {"floating", [](SavedGame& save) { save.blocks[3].y = 2; }},
        {"an unknown kind", [](SavedGame& save) { save.blocks[0].blockType = 10; }},
        {"an unknown colour", [](SavedGame& save) { save.blocks[0].blockColor = 6; }},
        {"an unknown level", [](SavedGame& save) { save.level = kLevels + 1; }},
        {"a negative score", [](SavedGame& save) { save.score = -1; }},
        {"a tower to the top",
         [](SavedGame& save) {
             while (save.blocks.back().y < kTopRow) ++save.blocks.emplace_back(SaveBlockData(save.blocks.back())).y;
         }},
    };
    for (const auto& [what, spoil] : faults) {
        SavedGame save = sound;
        spoil(save);
        EXPECT_NE(FindFault(save, looks, kLevels), std::nullopt) << what;
    }
}

}  // namespace
}  // namespace tarvexo
