// What outlives a game: its score and level, the mode of the next one, and the places on screen that rewards fly to.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "framework/core/app/base_mgr.h"
#include "game/puzzle/board/block_types.h"
#include "game/puzzle/world/battle_data.h"

namespace tarvexo {

class Label;
class Widget;
struct LevelVO;
struct TreasureBlockNewVO;

class BattleDataMgr final : public BaseMgr<BattleDataMgr> {
public:
    // A new game: level 1, score 0.
    void Init() override;
    // The values of the current level.
    void LoadLocalData();
    // The level and score of the saved game.
    void LoadNetData();
    // Whether there is a level after the current one.
    bool CheckLevel() const;
    // The row of the current level; level 1's before the first game.
    const LevelVO& CurLevelVO() const;

    BattleData battleData;
    GameType gameType = GameType::Common;

    // Where fly-ins end, in the coordinates of the UI root (y down). Set by the screen that shows the counters.
    glm::vec3 diamondPos{0};
    glm::vec3 paypalPos{0};
    glm::vec3 bankDiamondPos{0};
    glm::vec3 onePropPos{0};
    glm::vec3 twoPropPos{0};
    glm::vec3 threePropPos{0};
    glm::vec3 giftPos{0};
    glm::vec3 comGiftRewardPos{0};
    // Screen positions, measured from the top.
    glm::vec2 bankRatePos{0};
    glm::vec2 getBankDiamondBtnPos{0};
    glm::vec2 bankUpBtnPos{0};

    Handle<Label> battleText;
    Handle<Label> paypalText;
    Handle<Label> bankText;
    Handle<Label> comGiftRewardText;
    Handle<Widget> diamondObject;
    Handle<Widget> paypalObject;
    Handle<Widget> bankObject;
    Handle<Widget> comGiftRewardObject;

    // The piggy bank's guidance screens that have been shown, and the diamonds that it lost.
    bool isBankGuideFirst = false;
    bool isBankGuideSecond = false;
    bool isBankGuideThird = false;
    int loseDiamond = 0;

    bool isCheckShowGiftUI = false;  // set when the battle screen opens, cleared by the treasure popup
    int giftCount = 0;
    // The treasure row whose diamindNum is the unit of a diamond gift, set by whoever hands the gift over; none in a
    // new game.
    const TreasureBlockNewVO* treasureBlockVO = nullptr;
};

}  // namespace tarvexo
