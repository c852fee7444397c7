#include "game/puzzle/board/board_diamonds.h"

#include <utility>

#include "game/app/session/tarvex_global.h"
#include "game/app/tables/board_tables.h"
#include "game/puzzle/world/battle_data_mgr.h"

namespace tarvexo {

void BoardDiamonds::Pay(int diamonds) {
    if (diamonds <= 0) return;
    // Unowned, because the game may be over when they arrive.
    const Action pay = Action::Unowned([diamonds] {
        const LevelVO& level = BattleDataMgr::Instance().CurLevelVO();
        TarvexGlobal::Instance().RaiseDiamondForAlone(diamonds, level, "diamondsGroup");
    });
    const BattleDataMgr& battle = BattleDataMgr::Instance();
    const int before = std::exchange(UIDiamonds, UIDiamonds + diamonds);
    TarvexGlobal::Instance().ShowRewardAni(RewardType::diamond, before, UIDiamonds, battle.diamondPos,
                                           battle.battleText, battle.diamondObject, "GetDiamond", pay);
}

}  // namespace tarvexo
