/*
 * Keeps what the battle view draws from: the chosen skin, the absorb prop's colour and icon, and a
 * copy of the saved bank state. The copies don't follow the prefs by themselves, so InitBankData
 * must run again after each change to the bank.
 */
#include "game/puzzle/battle/battle_model.h"

#include <utility>

#include "game/app/prefs/preferences_mgr.h"
#include "game/app/tables/activity_tables.h"
#include "game/app/tables/board_tables.h"
#include "game/app/tables/reward_tables.h"
#include "runtime/io/text_format.h"
#include "runtime/toolkit/ui_package.h"

namespace tarvexo {
namespace {

// By colour, from BlockColor::First. The table numbers its icons in another order.
constexpr int SkinVO::*kAbsorbIcons[] = {&SkinVO::drawPropTwoIcon, &SkinVO::drawPropFiveIcon, &SkinVO::drawPropOneIcon,
                                         &SkinVO::drawPropFourIcon, &SkinVO::drawPropThreeIcon};

}  // namespace

void BattleModel::InitModel() {
    const int skin = PreferencesMgr::Instance().CurSkinID();
    // Must be set before SetAbsorbColor, which reads the icon through it.
    skinVO = &SkinVOModel::Instance().RequireVO(skin);
    skinPath = Format("Skin_{0}", skin);
    SetAbsorbColor(BlockColor::First);
}

void BattleModel::InitBankData() {
    const PreferencesMgr& prefs = PreferencesMgr::Instance();
    bankLevel = prefs.BankLevel();
    bankRate = prefs.Slot();
    bankDiamond = prefs.BankDiamond();
    // May be null for a level without a row; BankLoss then returns 0.
    bankVO = PiggyBankNewVOModel::Instance().GetVO(bankLevel);
}

void BattleModel::SetAbsorbColor(BlockColor color) {
    blockColor = color;
    const int index = static_cast<int>(color) - static_cast<int>(BlockColor::First);
    // A colour outside the table's five changes blockColor but keeps the previous icon.
    if (index >= 0 && index < std::ssize(kAbsorbIcons)) absorbIcon = skinVO->*kAbsorbIcons[index];
}

std::string BattleModel::SkinIconUrl(int icon) const {
    // The skin's package is added first, so that the icon can be found in it.
    UiPackage::Add(skinPath);
    return UiPackage::ItemUrl(skinPath, ToText(icon));
}

// Adds up the diamonds of the stages whose end the bank's rate hasn't passed. With rates 10, 20,
// 30, 40 the stages end at 10, 30, 60, 100; at bankRate 30 the first is left out and the other
// three count, since an end equal to the rate is included.
int BattleModel::BankLoss() const {
    if (!bankVO) return 0;
    const std::pair<int, int> stages[] = {{bankVO->firstRate, bankVO->firstGet},
                                          {bankVO->secondRate, bankVO->secondGet},
                                          {bankVO->thirdRate, bankVO->thirdGet},
                                          {bankVO->fourthRate, bankVO->fourthGet}};
    int stageEnd = 0;
    int loss = 0;
    for (const auto& [rate, diamonds] : stages) {
        stageEnd += rate;
        if (stageEnd >= bankRate) loss += diamonds;
    }
    return loss;
}

std::vector<int> BattleModel::Milestones() {
    std::vector<int> scores;
    for (const LongTermRewardVO& row : LongTermRewardVOModel::Instance().GetList()) scores.push_back(row.topScore);
    return scores;
}

float BattleModel::BestScore() {
    return static_cast<float>(PreferencesMgr::Instance().Max_score());
}

}  // namespace tarvexo
