// The play field of one game, on the scene object "[GamePlay]". It makes the puzzle's systems, decides how the game
// begins, and runs the round loop: rows rise, blocks fall, full rows clear, the player gets the turn or loses.
// Screens start and end a game through the static operations and otherwise talk to it by messages.
#pragma once

#include <memory>
#include <vector>

#include "framework/core/app/ecs.h"
#include "game/puzzle/rules/block.h"
#include "runtime/engine/lifetime/delegate.h"

namespace tarvexo {

class BlockEntity;
struct BoardSystems;

class GamePlayWorld final : public BaseECSWorld {
public:
    // Starts a game on the next frame: a new player's board, the saved one, or a fresh one. The world then opens the
    // battle screen and closes the game-over screen; closing the home screen and the top bar is up to the caller.
    // While a game exists this does nothing, so there are never two.
    static void StartGame(GameType mode);
    // In the mode of the last game.
    static void StartGame();
    // Ends the game, if there is one, with all its pending steps; a new one may start in the same frame. The saved
    // board and BattleDataMgr stay as they are.
    static void EndGame();
    // Null before the game's first frame and after EndGame.
    static GamePlayWorld* Current();

    GamePlayWorld();
    ~GamePlayWorld() override;

    // Whether the board is quiet: no block can fall and no row is full. It changes nothing.
    bool OpenReward() const;
    // Whether a drag would be accepted now.
    bool IsAwaitingMove() const;
    bool CanUseProp() const { return isCanUseProp && IsAwaitingMove(); }
    bool HasCommonBlock() const;
    // Announces the colour that the absorb prop would take.
    void CheckCurBlockColorTypeCount() const;

    // ---- For the board's own systems

    BoardSystems& Systems() const { return *systems_; }
    // The blocks as plain data, in the order of blockEntities. One that is being dragged is where it was picked up.
    BoardLayout Layout() const;
    // Runs the board's next step after a delay, unless the game ends or restarts first.
    void After(float seconds, Action step);

    void InitCreateCount(int value) { createCount = value; }
    // Has `rows` rows rise, beginning with the next frame.
    void RequestRows(int rows);
    // Hands the board to the player.
    void BeginTurn();
    // The same without saving, for a board that has just been laid out.
    void OpenTurn();
    // Takes the board from the player for something other than a move.
    void InterruptTurn();
    void Fail();
    void Revive();
    void Restart();

    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

    RoundType roundType = RoundType::Null;
    bool isCanUseProp = false;
    // In the order in which they entered the board; the preview row is not among them.
    std::vector<std::unique_ptr<BlockEntity>> blockEntities;
    Handle<SceneObject> bg;

private:
    void StartTimers();
    void CheckMaps();
    bool ResumeSavedGame();
    void SaveFocusBlock() const;
    // The block list alone.
    void InitSaveBlockData() const;
    // The idle animations' round.
    void PlaySkelanimAnima();
    void RiseOneRow();
    void BlockDown();
    void Shutdown();

    int createCount = 0;
    std::unique_ptr<BoardSystems> systems_;
    std::unique_ptr<Tracked> pendingSteps_;  // owns the calls of After; replacing it cancels them
};

}  // namespace tarvexo
