// What the battle screen shows besides the game itself: the skin's props, the milestones of the reward bar and the
// piggy bank's stages. The controller refills it before each opening.
#pragma once

#include <string>
#include <vector>

#include "framework/core/app/base_model.h"
#include "game/puzzle/board/block_types.h"

namespace tarvexo {

struct PiggyBankNewVO;
struct SkinVO;

class BattleModel final : public BaseModel {
public:
    void InitModel();
    void InitBankData();

    // The absorb prop takes this colour from now on. One without an icon keeps the icon as it is.
    void SetAbsorbColor(BlockColor color);
    std::string SkinIconUrl(int icon) const;

    // The diamonds of the piggy bank's stages that `bankRate` has not passed.
    int BankLoss() const;

    // The score of each long-term reward, in order, and the best score that climbs them.
    static std::vector<int> Milestones();
    static float BestScore();

    const SkinVO* skinVO = nullptr;
    std::string skinPath;
    BlockColor blockColor = BlockColor::First;
    int absorbIcon = 0;

    const PiggyBankNewVO* bankVO = nullptr;
    int bankDiamond = 0;
    int bankLevel = 0;
    int bankRate = 0;
};

}  // namespace tarvexo
