// Settles the board after a move, a rise or a prop: blocks fall, full rows shake and go, lightning spreads, the score
// is added, and then rows rise, the player gets the turn or the game is lost. Each step schedules the next, so at most
// one chain of steps runs at a time. The decisions are those of rules/; this adds the timing, sounds and messages.
#pragma once

#include <vector>

#include "game/puzzle/world/board_system.h"

namespace tarvexo {

struct ElectricChain;

class MapsSystem final : public BoardSystem {
public:
    using BoardSystem::BoardSystem;

    void Init() override;

    bool CheckMapsBlockDown() const;
    // Lets every block fall, and settles on from there.
    void MapsBlockDown();
    // Whether the top row holds a block; reports the lost level to the host.
    bool CheckFail() const;

    // The player has dropped a block in another column.
    void SettleMove();
    // Scores what has gone since the last score step, and settles on from there.
    void TimerEliminateMapTimerCheckMap();
    // Clears two rows at random, full or not, for no score.
    void RenewalRemoveRow();
    // The electric prop has reached this block.
    void ElectricShockPropEffectBack(const BlockEntity& target);

    // Reports the block to the special-block rewards and takes it off the board.
    void RemoveBlock(BlockEntity& block);
    // The same, and its cells count in the next score step.
    void RemoveForScore(BlockEntity& block);
    // Removes every block and forgets the clear under way.
    void ClearMaps();

private:
    // What has happened since the last score step.
    struct Clear {
        std::vector<int> eliminateRows{};
        bool isRenewal = false;
        int extraCells = 0;
        // The electric blocks that discharge, then the blocks that they hit. A block may be there twice.
        std::vector<Handle<BlockEntity>> struck{};
    };

    void TimerCheckMap();
    // Lists the full rows for the clear; true when there is one.
    bool CheckMap();
    void FinishSettling();
    void InitCreateCount();
    int ExistBlockRowCount() const;

    void EliminateMap();
    void AnnounceClear() const;
    void EliminateShakeToDeleteTimerCheckMap();
    void AddScore();

    void TimerAddFunctionBlockEntities();
    void Discharge(const ElectricChain& chain);
    void TimerRemoveFunctionBlock();
    void FunctionBlockToDiamondEffect(int diamonds);

    // From the left.
    std::vector<BlockEntity*> BlocksInRow(int row) const;

    Clear clear_;
};

}  // namespace tarvexo
