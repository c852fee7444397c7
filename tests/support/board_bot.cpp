/*
 * Plays the puzzle through the driver: it reads the state as JSON, works out what each possible
 * slide would lead to, and drags the block of the best or the worst one. `WaitForTurn` is the
 * centre of it. It looks at the state again and again, taps popups away and checks the board
 * against the bot's own rules before it reports a turn. `Move` stands between two such waits, and
 * `Play` and `PlayToGameOver` repeat it, while `TryMove` and `Slide` act at once.
 */
#include "support/board_bot.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tarvexo {
namespace {

constexpr int kColumns = 8;
constexpr int kRows = 10;
// Eight columns give 255, the lowest eight bits set.
constexpr unsigned kFullRow = (1u << kColumns) - 1;
constexpr double kCellPixels = 72.5;
constexpr double kFirstColumnX = 107;
constexpr double kBottomRowY = 951;

constexpr double kLookEvery = 0.3;
// Longer than any cascade or prop, and than any popup that closes by itself.
constexpr double kLongestWait = 90;
// After this long without a way to decline, any button of the top screen will do.
constexpr double kInsistAfter = 6;
constexpr int kLongestGame = 400;

// The cells of each row as bits.
using Rows = std::array<unsigned, kRows>;

// A block at column 2 of size 3 gives binary 11100, which is columns 2 to 4. The block must lie
// within the columns, as a shift by a negative number is undefined, so callers check its bounds
// first where they may be wrong.
unsigned BitsOf(const Block& block) {
    return ((1u << block.size) - 1) << block.x;
}

// `at` throws for a row off the board instead of writing beside the array.
Rows RowsOf(const BoardLayout& blocks) {
    Rows rows{};
    for (const Block& block : blocks) rows.at(block.y) |= BitsOf(block);
    return rows;
}

BoardLayout ReadBlocks(const Json& list) {
    BoardLayout blocks;
    for (const Json& block : list.AsArray()) {
        blocks.push_back({block["x"].AsInt(), block["y"].AsInt(), block["size"].AsInt(),
                          static_cast<BlockType>(block["type"].AsInt()),
                          static_cast<BlockColor>(block["color"].AsInt())});
    }
    return blocks;
}

// Returns the first rule that is broken, or null if the board is in order.
const char* BrokenRule(const BoardLayout& blocks) {
    Rows rows{};
    for (const Block& block : blocks) {
        // Comes before the use of `rows` and `BitsOf`, which need a block that is on the board.
        if (block.x < 0 || block.x + block.size > kColumns || block.y < 0 || block.y >= kRows - 1) {
            return "a block is off the board or in the top row";
        }
        if (rows[block.y] & BitsOf(block)) return "blocks overlap";
        rows[block.y] |= BitsOf(block);
    }
    if (std::ranges::count(rows, kFullRow) > 0) return "a row is full";
    // Needs the rows complete, hence the second pass over the blocks. One covered cell directly
    // below is enough to hold a block, however wide it is.
    const auto floats = [&](const Block& block) { return block.y > 0 && !(rows[block.y - 1] & BitsOf(block)); };
    return std::ranges::any_of(blocks, floats) ? "a block floats" : nullptr;
}

BoardLayout CheckedBlocks(const Json& game) {
    BoardLayout blocks = ReadBlocks(game["blocks"]);
    if (const char* rule = BrokenRule(blocks)) throw std::runtime_error(std::string(rule) + ": " + game.Dump());
    return blocks;
}

// Falls and clears until nothing changes.
void Settle(BoardLayout& blocks) {
    // From the bottom up, so that a block falls onto blocks that have already come to rest. `rows`
    // holds just those.
    std::ranges::sort(blocks, {}, &Block::y);
    for (bool cleared = true; cleared;) {
        Rows rows{};
        for (Block& block : blocks) {
            while (block.y > 0 && !(rows[block.y - 1] & BitsOf(block))) --block.y;
            rows[block.y] |= BitsOf(block);
        }
        // All full rows go at once, and what lay above them may then fall, so another pass
        // follows. It ends because each further pass has removed at least one block.
        cleared = std::erase_if(blocks, [&](const Block& block) { return rows[block.y] == kFullRow; }) > 0;
        // Falling can change the order: a narrow block may drop past one that was lower and is
        // held.
        std::ranges::sort(blocks, {}, &Block::y);
    }
}

// Lower is better: few cells, and those low down.
int Clutter(BoardLayout blocks) {
    constexpr int kCostOfCell = 20;
    Settle(blocks);
    return std::accumulate(blocks.begin(), blocks.end(), 0,
                           [](int sum, const Block& block) { return sum + block.size * (kCostOfCell + block.y); });
}

// `block` is as it lies before the move, which is where the drag has to start. `step` counts
// columns, negative to the left.
struct Candidate {
    Block block;
    int step = 0;
    int clutter = 0;
};

std::vector<Candidate> MovesByMerit(const BoardLayout& blocks, BoardBot::Skill skill) {
    const Rows rows = RowsOf(blocks);
    std::vector<Candidate> moves;
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        const Block& block = blocks[index];
        const unsigned others = rows[block.y] & ~BitsOf(block);
        // Goes outward one column at a time and stops at the edge or at the first block in the
        // way, since a block cannot jump. A block of size 2 at column 3 of an otherwise empty row
        // has the steps -1 to -3 and 1 to 3.
        for (const int direction : {-1, 1}) {
            BoardLayout after = blocks;
            Block& moved = after[index];
            for (moved.x += direction; moved.x >= 0 && moved.x + moved.size <= kColumns && !(others & BitsOf(moved));
                 moved.x += direction) {
                moves.push_back({block, moved.x - block.x, Clutter(after)});
            }
        }
    }
    const int sign = skill == BoardBot::Skill::Good ? 1 : -1;
    // The sign puts the greatest clutter first for a bad player. Equal moves keep the order in
    // which they were found, so the same board leads to the same choice.
    std::ranges::stable_sort(moves, {}, [sign](const Candidate& move) { return sign * move.clutter; });
    return moves;
}

// The game's own buttons stay untouched, and so does a video, which ends by itself.
bool BelongsToPopup(const Json& target) {
    const std::string& path = target.AsString();
    return !path.starts_with("BattleUI/") && !path.starts_with("[GamePlay]") && !path.starts_with("Host/video");
}

}  // namespace

double BoardBot::CellX(double column) {
    return kFirstColumnX + column * kCellPixels;
}

// Rows count upwards while pixels count downwards: row 1 lies at 951 - 72.5 = 878.5.
double BoardBot::CellY(int row) {
    return kBottomRowY - row * kCellPixels;
}

BoardLayout BoardBot::Blocks() {
    return ReadBlocks(game_.State()["game"]["blocks"]);
}

BoardLayout BoardBot::Preview() {
    return ReadBlocks(game_.State()["game"]["preview"]);
}

int BoardBot::Score() {
    return game_.State()["game"]["score"].AsInt();
}

int BoardBot::Level() {
    return game_.State()["game"]["level"].AsInt();
}

void BoardBot::Slide(int column, int row, int columns) {
    game_.Drag(CellX(column), CellY(row), CellX(column + columns), CellY(row));
}

bool BoardBot::DismissPopup() {
    return game_.DismissPopup(game_.State());
}

// Searches from the end of the list, where the topmost button is taken to be. False if no button
// there belongs to a popup.
bool BoardBot::TapTopmostButton(const Json& state) {
    const Json::Array& paths = state["tappable"].AsArray();
    const auto button = std::find_if(paths.rbegin(), paths.rend(), &BelongsToPopup);
    if (button == paths.rend()) return false;
    game_.Do("tap " + button->AsString());
    return true;
}

bool BoardBot::HasStopped(const Json& state) const {
    return std::ranges::any_of(state["screens"].AsArray(),
                               [&](const Json& screen) { return stopAt.contains(screen.AsString()); });
}

bool BoardBot::WaitForTurn() {
    Json lastGame;
    double unchangedFor = 0;
    for (double waited = 0; waited < kLongestWait; waited += kLookEvery) {
        const Json state = game_.State();
        const Json& game = state["game"];
        // A game that has just been started appears with the next frame.
        if (HasStopped(state) || (game.IsNull() && waited > 0)) return false;
        if (game["ready"] == true) {
            CheckedBlocks(game);
            return true;
        }
        // Any change in the game's state starts the count again, so a long cascade does not pass
        // for a game that is stuck.
        unchangedFor = game == std::exchange(lastGame, game) ? unchangedFor + kLookEvery : 0;
        const bool isStuck = unchangedFor > kInsistAfter;
        // Declining is tried at every look, and the topmost button just when the game is stuck and
        // there was nothing to decline. Without a game nothing is tapped.
        const bool tapped = !game.IsNull() && (game_.DismissPopup(state) || (isStuck && TapTopmostButton(state)));
        // Nothing moves, there is nothing left to tap and a block has reached the top row: the
        // game counts as over, though no screen says so.
        if (isStuck && !tapped && RowsOf(ReadBlocks(game["blocks"])).back() != 0) return false;
        game_.Wait(kLookEvery);
    }
    throw std::runtime_error("the turn did not come back: " + game_.State().Dump());
}

bool BoardBot::Move(Skill skill) {
    if (thinkingTime > 0) game_.Wait(thinkingTime);
    if (!WaitForTurn()) return false;
    const BoardLayout before = Blocks();
    // A new player may only move one block, and a popup or the gift box may get in the way of a drag.
    for (const Candidate& move : MovesByMerit(before, skill)) {
        Slide(move.block.x, move.block.y, move.step);
        // Looks right after the drag, before the wait, in which the board can change for other
        // reasons.
        const bool hasMoved = Blocks() != before;
        // A move that ends the game also returns false here, so `Play` does not count it.
        if (!WaitForTurn()) return false;
        // If the drag did nothing, the board is still the one that the moves were worked out for,
        // and the next best is tried.
        if (hasMoved) return true;
    }
    throw std::runtime_error("no block could be moved: " + game_.State().Dump());
}

bool BoardBot::TryMove(Skill skill) {
    const Json game = game_.State()["game"];
    if (game["ready"] != true) return false;
    const BoardLayout before = CheckedBlocks(game);
    for (const Candidate& move : MovesByMerit(before, skill)) {
        Slide(move.block.x, move.block.y, move.step);
        const Json after = game_.State()["game"];
        if (after.IsNull()) return false;
        if (ReadBlocks(after["blocks"]) != before) return true;
        // The drag may have met a popup or the like. Further drags would not be accepted, so it
        // gives up instead of waiting.
        if (after["ready"] != true) return false;
    }
    return false;
}

int BoardBot::Play(int moves, Skill skill) {
    int made = 0;
    while (made < moves && Move(skill)) ++made;
    return made;
}

int BoardBot::PlayToGameOver() {
    const int made = Play(kLongestGame, Skill::Bad);
    if (made == kLongestGame) throw std::runtime_error("the game cannot be lost");
    // Adds the move that ended the game, for which `Move` returned false: after 37 counted moves
    // the answer is 38.
    return made + 1;
}

}  // namespace tarvexo
