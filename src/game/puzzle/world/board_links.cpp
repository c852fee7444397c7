/*
 * Installs the callbacks through which FeatureLinks answers questions about the board. They look
 * up the world or BattleDataMgr when called, not when installed, so one call of LinkBoard serves
 * game after game.
 */
#include "game/puzzle/world/board_links.h"

#include <algorithm>

#include "game/app/session/feature_links.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/puzzle/world/game_play_world.h"

namespace tarvexo {
namespace {

// Answers false while there is no running game, so the callbacks below need no check of their own.
bool AskWorld(bool (GamePlayWorld::*question)() const) {
    const GamePlayWorld* world = GamePlayWorld::Current();
    return world && (world->*question)();
}

}  // namespace

void LinkBoard() {
    FeatureLinks::isBoardQuiet = [] {
        return AskWorld(&GamePlayWorld::IsAwaitingMove) && AskWorld(&GamePlayWorld::OpenReward);
    };
    FeatureLinks::canUseProp = [] { return AskWorld(&GamePlayWorld::CanUseProp); };
    FeatureLinks::hasCommonBlock = [] { return AskWorld(&GamePlayWorld::HasCommonBlock); };
    FeatureLinks::battleStage = [] { return BattleDataMgr::Instance().battleData.CurLevel(); };
    FeatureLinks::battleScore = [] { return BattleDataMgr::Instance().battleData.CurScore(); };
    FeatureLinks::battleDiamondAnchor = [] {
        const BattleDataMgr& battle = BattleDataMgr::Instance();
        return FlyInAnchor{battle.diamondPos, battle.battleText, battle.diamondObject};
    };
    // Raises the highest level to at least 1 and never lowers it: 0 becomes 1, 5 stays 5.
    FeatureLinks::initBattleMaxLevel = [] { BattleData::SetMaxLevel(std::max(BattleData::MaxLevel(), 1)); };
}

}  // namespace tarvexo
