#include "game/puzzle/board/board_diamonds.h"

#include <memory>
#include <utility>

#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/board_tables.h"
#include "game/puzzle/world/battle_data_mgr.h"

namespace tarvexo {

// The credit is kept in a reserved write before the fly-in shows it; its end lets it leave, and a run that ends before
// it pays it at the next start.
void BoardDiamonds::Pay(int diamonds) {
    if (diamonds <= 0) return;
    auto reserved = std::make_shared<ReservedChanges>();
    {
        const PreferencesMgr::Reserving reserving(*reserved);
        const LevelVO& level = BattleDataMgr::Instance().CurLevelVO();
        TarvexGlobal::Instance().RaiseDiamondForAlone(diamonds, level, "diamondsGroup");
    }
    // Unowned, because the game may be over when they arrive.
    const Action pay = Action::Unowned([reserved] { PreferencesMgr::Instance().Release(*reserved); });
    const BattleDataMgr& battle = BattleDataMgr::Instance();
    const int before = std::exchange(UIDiamonds, UIDiamonds + diamonds);
    TarvexGlobal::Instance().ShowRewardAni(RewardType::diamond, before, UIDiamonds, battle.diamondPos,
                                           battle.battleText, battle.diamondObject, "GetDiamond", pay);
}

}  // namespace tarvexo
