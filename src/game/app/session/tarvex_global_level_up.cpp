// The player's level: experience after a game, and the popups that present what a new level grants.
#include <algorithm>

#include "framework/core/event/dispatchers.h"
#include "framework/core/timer/timer_util.h"
#include "framework/platform/channel/channel.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/feature_links.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/board_tables.h"

namespace tarvexo {
namespace {

constexpr float kCongratulationDelay = 0.5f;

// The Grade table's reward types.
constexpr int kDiamondReward = 1;
constexpr int kSkinReward = 2;

// What the unlock popup is asked to show; a skin goes by its id.
constexpr int kSecondSkin = 2;
constexpr int kThirdSkin = 3;
// Skins and props share one range of numbers in the popup: 2 and 3 are skin ids, so the props
// begin at 4.
constexpr int kSecondProp = 4;
constexpr int kThirdProp = 5;

constexpr int kSecondPropLevel = 2;
constexpr int kThirdPropLevel = 3;

bool Holds(const std::vector<int>& skins, int skin) {
    return std::ranges::find(skins, skin) != skins.end();
}

}  // namespace

void TarvexGlobal::RefreshPlayerLevel() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    const auto& stages = LevelVOModel::Instance();
    // At the last level a game brings no experience, and nothing below is reset or announced.
    if (prefs.Level() >= std::ssize(stages.GetList())) return;

    diamond = 0;
    getSkins.clear();
    if (const LevelVO* stage = stages.GetVO(FeatureLinks::battleStage())) {
        // The product is cut to a whole number: a coefficient of 0.5 and a score of 25 add 12
        // points.
        const float earned = stage->experienceCoefficient * static_cast<float>(FeatureLinks::battleScore());
        prefs.SetExp(prefs.Exp() + static_cast<int>(earned));
    }

    // Experience is cumulative, and so are the thresholds.
    int threshold = 0;
    // One game can raise several levels. With thresholds of 100, 250 and 400 for levels 1 to 3,
    // 260 points lift level 1 to 3 and stop at 400, which gives a progress of 65 below.
    while (prefs.Level() < std::ssize(stages.GetList())) {
        const GradeVO& grade = GradeVOModel::Instance().RequireVO(prefs.Level());
        threshold = grade.experienceValue;
        if (prefs.Exp() < threshold) break;
        GrantLevelReward(grade);
        prefs.SetLevel(prefs.Level() + 1);
        // Two levels gained while no battle screen is open leave one pending window, as Defer
        // ignores an equal priority.
        PPBlockReward();
        Channel::Current().setPlayerLevel(prefs.Level());
    }
    // The 64-bit product cannot overflow for large experience, and max() keeps a zero threshold
    // from dividing.
    prefs.SetLevel_progress(static_cast<int>(std::int64_t{100} * prefs.Exp() / std::max(threshold, 1)));
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::GameOverUI_RefreshLevelUp);

    if (diamond > 0 || !getSkins.empty()) {
        isHasReward = true;
        TimerUtil::GamePlaySimpleTimer().AddTimer(kCongratulationDelay, {this, &TarvexGlobal::CongratulationLevelUp});
    }
}

// The diamonds are raised here, level by level, and `diamond` keeps their sum for the popup. A
// skin is only noted, and one that the player already has is left out.
void TarvexGlobal::GrantLevelReward(const GradeVO& grade) {
    if (grade.rewardType == kDiamondReward) {
        diamond += grade.rewardValue;
        RaiseDiamondForAlone(grade.rewardValue, grade, "rewardValue");
    } else if (grade.rewardType == kSkinReward && !Holds(PreferencesMgr::Instance().Skins(), grade.skinType)) {
        getSkins.push_back(grade.skinType);
    }
}

// Runs once per game, so a climb of two levels shows only the level reached.
void TarvexGlobal::CongratulationLevelUp() {
    const auto collect = [this] {
        OpenReward();
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CongratulationUI_Close);
    };
    CommonGlobal::Instance().ShowCongratulateView("com_levelstar", PreferencesMgr::Instance().Level(),
                                                  "Congratulations on unlocking the new level", {this, collect});
}

void TarvexGlobal::OpenReward() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // Passing level 2 and 3 in one game brings this method here once, at level 3, with the second
    // prop still locked. That is why thirdProp carries secondProp with it.
    const bool thirdProp = prefs.Level() == kThirdPropLevel && !prefs.IsUnlockThreeProp();
    const bool secondProp = thirdProp || (prefs.Level() == kSecondPropLevel && !prefs.IsUnlockTwoProp());
    // Set before any popup shows, so a second call at the same level does not queue the props
    // again.
    if (secondProp) prefs.SetIsUnlockTwoProp(true);
    if (thirdProp) prefs.SetIsUnlockThreeProp(true);

    const auto popup = [this](MsgId open, Payload what = {}) -> TaskSequence::TaskFunc {
        return {this, [this, open, what](const TaskProcedure& step) {
                    // Stored before the dispatch, so that a popup which closes at once still finds
                    // its step to complete.
                    procedure = step;
                    UICtrlDispatcher::Instance().Dispatch(open, what);
                }};
    };
    using UICtrlMsg_Logic::ReceiveSkinUI_Open;
    task.Clear()
        .Add(diamond > 0, popup(UICtrlMsg_Logic::MainUI_PlayerLevelUp))
        .Add(Holds(getSkins, kSecondSkin), popup(ReceiveSkinUI_Open, kSecondSkin))
        .Add(Holds(getSkins, kThirdSkin), popup(ReceiveSkinUI_Open, kThirdSkin))
        .Add(secondProp, popup(ReceiveSkinUI_Open, kSecondProp))
        .Add(thirdProp, popup(ReceiveSkinUI_Open, kThirdProp))
        .Run();
    isHasReward = false;
}

void TarvexGlobal::OnUIClose() {
    // Emptied before completing, because completion can start the next step, which stores its own
    // procedure. A repeated close cannot complete the same step twice.
    std::exchange(procedure, {}).InvokeComplete();
}

}  // namespace tarvexo
