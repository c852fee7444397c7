/*
 * Starts a real game for each battle sample and, for the screens that lie over it, runs a second
 * step a moment later. Preferences and skin are written before the start, the score or gift after
 * it. The second step hangs on a timer, so frames must run before its screen can appear.
 */
#include "driver/samples.h"
#include "framework/core/timer/timer_util.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/reward_records.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/puzzle/world/game_play_world.h"

namespace tarvexo {
namespace {

using namespace UICtrlMsg_Logic;

constexpr int kBestScore = 5120;
constexpr int kMilestonesPaid = 2;
constexpr int kScore = 1260;
constexpr int kGiftDiamonds = 40;
// The world starts on the next frame, and only then is there a battle screen.
constexpr float kWorldStartSeconds = 0.05f;

// The preferences are written before the world is started, and stay changed for samples opened
// later in the same run.
void StartGame(GameType mode = GameType::Common) {
    PreferencesMgr::Instance().SetMax_score(kBestScore);
    PreferencesMgr::Instance().SetLongTermGpCardCurrentIndex(kMilestonesPaid);
    Send(MainUI_Close);
    GamePlayWorld::StartGame(mode);
}

// The step is a plain function pointer, so a lambda passed here cannot capture anything. It runs
// kWorldStartSeconds after the start, not during the call that opens the sample.
std::function<void()> InGame(void (*step)()) {
    return [step] {
        StartGame();
        TimerUtil::GlobalSimpleTimer().AddTimer(kWorldStartSeconds, step);
    };
}

// The skin is chosen before the start, so the world begins with it already set.
std::function<void()> WithSkin(int skin) {
    return [skin] {
        PreferencesMgr::Instance().SetCurSkinID(skin);
        StartGame();
    };
}

// The message is a template argument so that each instance is a plain function, the form InGame
// takes. The score is set before the screen is told to open.
template <MsgId screen>
void OpenWithScore() {
    BattleDataMgr::Instance().battleData.SetCurScore(kScore);
    Send(screen);
}

// The count goes in before the message that starts the animation; the payload carries just the
// picture's name.
void HandOverGift() {
    BattleDataMgr::Instance().giftCount = kGiftDiamonds;
    Send(BattleUI_BlockRewardAni, RewardData{.name = "icon_moreDiamond"});
}

const Samples kSamples{
    {"BattleUI", [] { StartGame(); }},
    {"BattleUI:dog", WithSkin(2)},
    {"BattleUI:cake", WithSkin(3)},
    {"BattleUI:noProps", [] { StartGame(GameType::DailyGameScoreNotUseProp); }},
    {"BattleUI:gift", InGame(&HandOverGift)},
    {"PauseUI", InGame(&OpenWithScore<PauseUI_Open>)},
    {"RenewalUI", InGame(&OpenWithScore<RenewalUI_Open>)},
    {"GameOverUI", InGame([] { Send(GameOverUI_Open); })},
    {"HolderUI:flop", InGame([] { Send(UICtrlMsg::Card); })},
};

}  // namespace
}  // namespace tarvexo
