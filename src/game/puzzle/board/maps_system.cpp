/*
 * Settles the board after a move or a prop and clears rows, in steps chained by world.After
 * timers. Blocks fall, full rows shake and are removed, electric blocks that outlive their row
 * discharge, the score is added, and the loop starts again until nothing falls and no row is full.
 * FinishSettling then asks for rows, fails the game or begins the turn. The steps share clear_,
 * which gathers the rows, struck blocks and extra cells of one clear until AddScore empties it,
 * and GameConst::isMove, which tells a player's move from other causes.
 */
#include "game/puzzle/board/maps_system.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "framework/core/event/dispatchers.h"
#include "framework/platform/audio/audio_mgr.h"
#include "framework/platform/channel/channel.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/common_global.h"
#include "game/puzzle/board/block_entity.h"
#include "game/puzzle/board/board_diamonds.h"
#include "game/puzzle/rules/board_rules.h"
#include "game/puzzle/rules/electric_chain.h"
#include "game/puzzle/rules/scoring.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/puzzle/world/board_systems.h"
#include "runtime/engine/random.h"

namespace tarvexo {
namespace {

// With more rows than this, the prop buttons call for attention.
constexpr int kDangerRows = 8;
constexpr float kPauseAfterLightning = 0.3f;

BattleData& Battle() {
    return BattleDataMgr::Instance().battleData;
}

void Tell(MsgId message, const Payload& payload = {}) {
    CtrlDispatcher::Instance().Dispatch(message, payload);
}

int DiamondsIn(const BlockEntity& block) {
    return block.Type() == BlockType::DiamondBlock ? block.Width() : 0;
}

// The index counts in the layout's order, which Discharge also uses for world.blockEntities, so
// the two must stay in step.
int IndexOf(const BoardLayout& blocks, const BlockEntity& block) {
    return CellMap(blocks).At(block.flagComponent.x, block.flagComponent.y);
}

}  // namespace

void MapsSystem::Init() {
    BoardDiamonds::UIDiamonds = static_cast<int>(CommonGlobal::Instance().Diamonds());
}

// ---- Settling

bool MapsSystem::CheckMapsBlockDown() const {
    return CanFall(world.Layout());
}

void MapsSystem::MapsBlockDown() {
    Systems().moveSystem.DownUpdate();
    // Full rows are looked for only after the time of the fall.
    world.After(GameConst::BlockDownTime, {this, &MapsSystem::TimerCheckMap});
}

bool MapsSystem::CheckFail() const {
    const int cells = CellMap(world.Layout()).CellsInRow(kTopRow);
    for (int cell = 0; cell < cells; ++cell) Channel::Current().failLevel(std::to_string(Battle().CurLevel()));
    return cells > 0;
}

void MapsSystem::SettleMove() {
    // Makes FinishSettling ask for the row that a move costs before it tests for a lost game.
    GameConst::isMove = true;
    world.isCanUseProp = false;
    if (CheckMapsBlockDown()) {
        MapsBlockDown();
    } else {
        // Full rows need no check here: a slide within a row leaves its number of cells as it was,
        // so without a fall no row can have filled up.
        InitCreateCount();
    }
}

void MapsSystem::TimerCheckMap() {
    if (CheckMap()) {
        EliminateMap();
    } else {
        FinishSettling();
    }
}

// More than a test: the rows found are stored in clear_ for the steps that follow.
bool MapsSystem::CheckMap() {
    clear_.eliminateRows = FullRows(world.Layout());
    return !clear_.eliminateRows.empty();
}

// Both ways of clearing, with and without lightning, end here, so the score is added once per
// clear, before the next fall can start another.
void MapsSystem::TimerEliminateMapTimerCheckMap() {
    AddScore();
    if (CheckMapsBlockDown()) {
        MapsBlockDown();
    } else {
        FinishSettling();
    }
}

// The order of the cases matters. A move gets its rows first; otherwise a block in the top row
// loses the game before more rows are asked for, and the turn begins only when no rows are
// missing.
void MapsSystem::FinishSettling() {
    if (GameConst::isMove) {
        InitCreateCount();
    } else if (CheckFail()) {
        world.Fail();
    } else if (const int missing = Battle().curPaddedNum - ExistBlockRowCount(); missing > 0) {
        world.RequestRows(missing);
    } else {
        world.BeginTurn();
    }
}

// Every move costs at least one row.
void MapsSystem::InitCreateCount() {
    // With a target of 5 rows and 3 occupied, 2 are requested; with 6 occupied the difference is
    // -1, and 1 is requested.
    world.RequestRows(std::max(Battle().curPaddedNum - ExistBlockRowCount(), 1));
}

int MapsSystem::ExistBlockRowCount() const {
    const int rows = OccupiedRowCount(world.Layout());
    // Counting has a side effect: from 9 rows up, each call also shakes the prop icons.
    if (rows > kDangerRows) Tell(UICtrlMsg_Logic::BattleUI_PropIconShake);
    return rows;
}

// ---- Clearing

void MapsSystem::RenewalRemoveRow() {
    const int first = Random::Range(0, kTopRow);
    // The rows must differ, since EliminateMap would pay the diamonds of a row listed twice two
    // times over.
    int second = first;
    while (second == first) second = Random::Range(0, kTopRow);
    // Replaces the whole of clear_, so nothing from an earlier clear is left in it. isRenewal
    // keeps this clear out of the row counts and the score.
    clear_ = {.eliminateRows = {first, second}, .isRenewal = true};
    EliminateMap();
}

void MapsSystem::EliminateMap() {
    AudioMgr::Instance().PlayPlayGameAudio("EliminateShake");
    int diamonds = 0;
    for (const int row : clear_.eliminateRows) {
        // The blocks only shake for now and stay in the grid until the timer below runs; their
        // diamonds are counted while they are still there.
        for (const BlockEntity* block : BlocksInRow(row)) {
            GameObjectSystem::UpdateShake(*block);
            diamonds += DiamondsIn(*block);
        }
        Systems().effectSystem.CreateRemoveEffect(row);
        Systems().effectSystem.RemoveEffectUp(row);
    }
    BoardDiamonds::Pay(diamonds);
    if (!clear_.isRenewal) AnnounceClear();
    world.After(GameConst::RemoveBlockEliminateTime, {this, &MapsSystem::EliminateShakeToDeleteTimerCheckMap});
}

void MapsSystem::AnnounceClear() const {
    const auto rows = static_cast<int>(clear_.eliminateRows.size());
    Battle().curRemoveRow += rows;
    Tell(GamePlayMsg::UpdateDailyChallengeData);
    // Adds up over the falls of one input: a clear of 2 rows followed by one of 1 makes 3. It is
    // raised here, well before AddScore reads it as the combo, so the current clear is included.
    Battle().curOneInputRemoveRow += rows;
    Tell(UICtrlMsg_Logic::BattleUI_RefreshBankRate, rows);
    Systems().messageSystem.OnRefreshPopCombo();
}

void MapsSystem::EliminateShakeToDeleteTimerCheckMap() {
    AudioMgr::Instance().PlayPlayGameAudio("EliminateRemove");
    // Taken before the first removal, so that every block is judged by the same board, whatever
    // has gone from the rows by then.
    const BoardLayout before = world.Layout();
    int DeleteRowFunctionBlockCount = 0;  // the electric blocks that outlive their row
    for (const int row : clear_.eliminateRows) {
        for (BlockEntity* block : BlocksInRow(row)) {
            if (CheckFunctionBlockUpOrDown(before, block->Shape(), clear_.eliminateRows)) {
                clear_.struck.emplace_back(block);
                ++DeleteRowFunctionBlockCount;
                // Its cells are part of the row, and the lightning will count them again.
                clear_.extraCells -= block->Width();
            } else {
                // Not RemoveForScore, because these cells already count as part of the row.
                RemoveBlock(*block);
            }
        }
    }
    world.After(GameConst::RemoveOneRowTime,
                {this, DeleteRowFunctionBlockCount == 0 ? &MapsSystem::TimerEliminateMapTimerCheckMap
                                                        : &MapsSystem::TimerAddFunctionBlockEntities});
}

void MapsSystem::AddScore() {
    // Emptying clear_ here lets the next round of the loop start with no extra cells, no struck
    // blocks and isRenewal off.
    const Clear clear = std::exchange(clear_, {});
    if (clear.isRenewal) return;
    BattleData& battle = Battle();
    const std::int64_t earned = ScoreGain({.rows = clear.eliminateRows,
                                           .combo = battle.curOneInputRemoveRow,
                                           .level = battle.CurLevel(),
                                           .fixedValue = battle.fixedValue,
                                           .extraCells = clear.extraCells});
    // Caps the score at the largest int. If it is 10 short of that and 50 are earned, the gain is
    // 10; the comparison is made in 64 bits, so the narrowing loses nothing.
    const int headroom = std::numeric_limits<int>::max() - battle.CurScore();
    const auto gain = static_cast<int>(std::min<std::int64_t>(earned, headroom));
    battle.ChangeCurScore(battle.CurScore() + gain);
    if (gain <= 0) return;
    Tell(UICtrlMsg_Logic::BattleUI_RefreshPopScore, gain);
    Tell(UICtrlMsg_Logic::BattleUI_RefreshScore);
}

// ---- Lightning

void MapsSystem::TimerAddFunctionBlockEntities() {
    // The removals have changed the layout, so the survivors are looked up in a fresh one. The
    // struck list is emptied as it is read, because Discharge fills it again from the chain.
    const BoardLayout blocks = world.Layout();
    std::vector<int> survivors;
    for (const auto& block : std::exchange(clear_.struck, {})) survivors.push_back(IndexOf(blocks, *block));
    Discharge(ChainFromSurvivors(blocks, std::move(survivors)));
}

// The prop enters the sequence at the lightning, without a cleared row, so its score rests on the
// extra cells alone.
void MapsSystem::ElectricShockPropEffectBack(const BlockEntity& target) {
    const BoardLayout blocks = world.Layout();
    Discharge(ChainFromStrike(blocks, IndexOf(blocks, target)));
}

void MapsSystem::Discharge(const ElectricChain& chain) {
    AudioMgr::Instance().PlayPlayGameAudio("ElectricShock");
    for (const std::vector<int>& list : {chain.kept, chain.zapped}) {
        for (const int index : list) {
            // The chain's indices hold only while no block is added or removed after its layout
            // was taken. The list of struck blocks keeps handles instead, since it has to last
            // until the timer runs.
            BlockEntity& block = *world.blockEntities[index];
            clear_.struck.emplace_back(block);
            // The flag is set as it is read, so a block that turns up again does not get a second
            // effect.
            if (!std::exchange(block.isFunctionEffect, true)) Systems().effectSystem.CreateFunctionEffect(block);
        }
    }
    world.After(GameConst::FunctionEffectTime, {this, &MapsSystem::TimerRemoveFunctionBlock});
}

void MapsSystem::TimerRemoveFunctionBlock() {
    // Plain pointers, because a block that is listed twice is needed again after its removal.
    std::vector<BlockEntity*> struck;
    for (const auto& block : std::exchange(clear_.struck, {})) struck.push_back(&*block);
    int diamonds = 0;
    for (BlockEntity* block : struck) {
        diamonds += DiamondsIn(*block);
        RemoveForScore(*block);
    }
    FunctionBlockToDiamondEffect(diamonds);
    world.After(kPauseAfterLightning, {this, &MapsSystem::TimerEliminateMapTimerCheckMap});
}

// The diamond cells that the lightning took.
void MapsSystem::FunctionBlockToDiamondEffect(int diamonds) {
    BoardDiamonds::Pay(diamonds);
}

// ---- Removing

void MapsSystem::RemoveBlock(BlockEntity& block) {
    Systems().eliminateSystem.Output(block);
    Systems().createSyatem.RemoveEntity(block);
}

void MapsSystem::RemoveForScore(BlockEntity& block) {
    // An electric block of width 2 that outlived its row had 2 taken off earlier; adding 2 here
    // brings it to 0, so its cells count once, with the row. A block outside the cleared rows adds
    // its full width.
    clear_.extraCells += block.Width();
    RemoveBlock(block);
}

// Wipes the board without score or diamonds, and drops the unfinished clear and the combo with it.
void MapsSystem::ClearMaps() {
    clear_ = {};
    Battle().curOneInputRemoveRow = 0;
    for (int row = 0; row <= kTopRow; ++row) {
        for (BlockEntity* block : BlocksInRow(row)) RemoveBlock(*block);
    }
}

// Returns a separate list, from left to right, so callers can remove blocks from the world while
// they go through it.
std::vector<BlockEntity*> MapsSystem::BlocksInRow(int row) const {
    std::vector<BlockEntity*> blocks;
    for (const auto& block : world.blockEntities) {
        if (block->flagComponent.y == row) blocks.push_back(block.get());
    }
    std::ranges::sort(blocks, {}, [](const BlockEntity* block) { return block->flagComponent.x; });
    return blocks;
}

}  // namespace tarvexo
