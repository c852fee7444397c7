/*
 * Builds the task and tip lines of the cash-card pages from a card row, and installs the
 * configuration object at startup. The task lines compare the player's progress, read from the
 * global controller and the saved preferences, with the row's goals; the tip lines state the same
 * goals in the same order, so a change to one list belongs in the other too.
 */
#include "game/reward/core/zq_config.h"

#include <cmath>

#include "game/app/prefs/preferences_mgr.h"
#include "game/app/tables/card_tables.h"
#include "game/reward/core/zq_global_ctrl.h"
#include "game/reward/core/zq_language.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

// Progress(3, 7) gives "3/7" inside the colour tag. The type of `reached` stays open because the
// score is a float and the other counts are whole numbers.
template <class Reached>
std::string Progress(Reached reached, int goal) {
    return Format("<color=#FF7D00>{0}/{1}</color>", reached, goal);
}

std::string StepTitle(int step) {
    return Format("{0} {1}", ZqLanguageTools::Get(ZqLanguageKey::Step), step);
}

}  // namespace

std::vector<PpCardTaskItemData> CustomConfig::CustomTaskListData(const PpCardVO& ppCardVo) const {
    const int activeDays = ZqGlobalCtrl::Instance().LoginDays();
    const auto bestScore = static_cast<float>(PreferencesMgr::Instance().Max_score());
    const int videos = PreferencesMgr::Instance().AllVideo();
    // Reaching a goal exactly completes it. A best score of 99.9 floors to 99 and so misses a goal
    // of 100.
    return {
        {"Active " + Progress(activeDays, ppCardVo.activeDays) + " Days", activeDays >= ppCardVo.activeDays},
        {"Best Score Reach " + Progress(bestScore, ppCardVo.score),
         std::floor(bestScore) >= static_cast<float>(ppCardVo.score)},
        {Progress(videos, ppCardVo.propUseCount) + " Times Reward Bonus", videos >= ppCardVo.propUseCount},
    };
}

std::vector<PpCardTipsItemData> CustomConfig::CustomTipsListData(const PpCardVO& ppCardVo) const {
    return {
        {StepTitle(1), Format("Active {0} Days", ppCardVo.activeDays)},
        {StepTitle(2), Format("Best Score Reach {0}", ppCardVo.score)},
        {StepTitle(3), Format("{0} Times Reward Bonus", ppCardVo.propUseCount)},
    };
}

std::vector<std::string> CustomConfig::CustomTipsImagePath() const {
    return {"Image/pp_tips_img_round_1", "Image/pp_tips_img_round_2", "Image/pp_tips_img_round_3"};
}

void ZqConfig::InitConfig() {
    customConfig = std::make_unique<ZqFacade>();
    // These are copies, so a later change to customConfig's strings does not reach AdsConfig.
    AdsConfig::InterstitialAd_GameBack = customConfig->InterstitialAd_GameBack;
    AdsConfig::VideoAd_IndexReward = customConfig->VideoAd_IndexReward;
}

}  // namespace tarvexo
