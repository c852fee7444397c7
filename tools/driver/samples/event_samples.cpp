// The lucky spin, the tasks, the Christmas event, the daily challenge and the piggy bank.
#include "driver/samples.h"
#include "framework/core/timer/date_time_mgr.h"
#include "game/activities/challenge/challenge_rules.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/task_achievement_global.h"
#include "game/puzzle/world/battle_data_mgr.h"

namespace tarvexo {
namespace {

// Saves partial progress for two tasks, 12 and 1, before the screen opens. The plain
// "TaskAchievenmentUI" sends the same message over whatever progress is already there.
void ShowTasksUnderWay() {
    TaskAchievementGlobal::Instance().SaveTask(TaskKey::All_Time_N_COMBO, 12);
    TaskAchievementGlobal::Instance().SaveTask(TaskKey::Play_N_games, 1);
    Send(UICtrlMsg::C_OpenTaskAchievementUI);
}

// All three values are in place before the open message. They overwrite the player's own, so a
// plain "ChristmasActivityUI" opened later in the run no longer starts from an untouched record.
void ShowChristmasUnderWay() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    prefs.SetIphoneValue(37.5f);
    prefs.SetChristmasIsSign(true);
    BattleData::SetMaxLevel(3);
    Send(UICtrlMsg::Iphone12UI_Open);
}

// The calendar is filled first, and then yesterday's entry is marked completed, so that the mark
// is not lost to the filling. The key comes from AddDays, which makes the first of a month fall
// back to the last day of the month before. One cup is saved to agree with the one completed day.
void ShowFullCalendar() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    const DateTime now = DateTimeMgr::GetCurrDateTime();
    UpdateCalendar(prefs.Daily_challenge(), now, now, DateTime());
    prefs.Daily_challenge()[DateTimeMgr::DateTimeToYYYYMMDD(now.AddDays(-1))].state = kChallengeCompleted;
    prefs.SetDaily_challenge_cups(1);
    Send(UICtrlMsg_Logic::Ctrl_DailyChallengeOpen);
}

void ShowSavings() {
    PreferencesMgr::Instance().SetBankDiamond(340);
    Send(UICtrlMsg_Logic::PiggyBankUI_Open);
}

// No game is started here, so the position that the guide points at is given by hand, before the
// message.
void PointAtBankCounter() {
    BattleDataMgr::Instance().bankDiamondPos = {560, 200, 0};
    Send(UICtrlMsg_Logic::BankGuidanceOneUI_Open);
}

// Sends the piggy bank's open message first, with 340 diamonds saved, and then the guide's, so the
// guide comes over a bank that holds something.
void PointAtBankButtons() {
    ShowSavings();
    Send(UICtrlMsg_Logic::BankGuidanceTwoUI_Open);
}

// Entries that are a bare message show the player's data as they stand at that moment. Those with
// a function write sample data first, and it remains for what is opened next.
const Samples kSamples{
    {"SpinUI", UICtrlMsg_Logic::Ctrl_SpinOpen},
    {"TaskAchievenmentUI", UICtrlMsg::C_OpenTaskAchievementUI},
    {"TaskAchievenmentUI:underWay", &ShowTasksUnderWay},
    {"ChristmasActivityUI", UICtrlMsg::Iphone12UI_Open},
    {"ChristmasActivityUI:underWay", &ShowChristmasUnderWay},
    {"DailyChallengeUI", UICtrlMsg_Logic::Ctrl_DailyChallengeOpen},
    {"DailyChallengeUI:full", &ShowFullCalendar},
    {"ChallengeRuleUI", UICtrlMsg_Logic::ChallengeRuleUI_Open},
    {"PiggyBankUI", UICtrlMsg_Logic::PiggyBankUI_Open},
    {"PiggyBankUI:savings", &ShowSavings},
    {"BankLevelUpUI", UICtrlMsg_Logic::BankLevelUpUI_Open},
    {"BankHelpUI", UICtrlMsg_Logic::BankHelpUI_Open},
    {"BankGuidanceOneUI", &PointAtBankCounter},
    {"BankGuidanceTwoUI", &PointAtBankButtons},
    {"BankGuidanceThreeUI", UICtrlMsg_Logic::BankGuidanceThreeUI_Open},
    {"BankGuidanceFourUI", UICtrlMsg_Logic::BankGuidanceFourUI_Open},
};

}  // namespace
}  // namespace tarvexo
