// The diamond and receive popups, skins, settings, the ranking and the small daily activities.
#include "driver/samples.h"
#include "framework/core/app/module_mgr.h"
#include "framework/core/timer/date_time_mgr.h"
#include "game/activities/login_bonus/login_bonus.h"
#include "game/activities/sign_in/sign_in.h"
#include "game/app/constants/common_const.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/reward_sources.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/board_tables.h"

namespace tarvexo {
namespace {

// 3 * 3600 = 10800 seconds, the unit of the server timestamp it is taken from.
constexpr int kThreeHours = 3 * 3600;

// The diamonds are set to exactly the reward of grade row 1, read from the table so that the two
// agree if the table is replaced. RequireVO is called when the sample is opened, not while the
// list is built.
void ShowLevelUp() {
    TarvexGlobal::Instance().diamond = GradeVOModel::Instance().RequireVO(1).rewardValue;
    Send(UICtrlMsg_Logic::MainUI_PlayerLevelUp);
}

// The broadcast function is switched on before the message is sent. The text joins a title and the
// user's name with a slash: a user called Ann gives "Check In/Ann".
void ShowBroadcast() {
    CommonConst::SetOpenBroadcastFunc(true);
    CommonGlobal::Instance().DispatchLocalBroadcast("Check In/" + CommonGlobal::Instance().GetUserName());
}

// Moves the saved offline time back from the server's present time instead of waiting. With a
// present time of 1000000 the saved one is 989200, three hours earlier. It must be saved before
// the message goes out.
void ShowOfflineIncome() {
    const auto now = static_cast<int>(DateTimeMgr::Instance().GetServerCurrTimestamp());
    PreferencesMgr::Instance().SetOffline_timestamp(now - kThreeHours);
    Send(UICtrlMsg_Logic::Ctrl_OfflineUI_Open);
}

// Marks today as signed in before opening, so the screen is shown in that state whatever the
// player's record held.
void ShowSignIn() {
    PreferencesMgr::Instance().SetTodayIsSignIn(true);
    ModuleMgr::UICtrl<SignInUICtrl>().OpenUI();
}

// A third value in an entry is the payload sent with the open message, so "ReceiveSkinUI" and its
// "prop" variant differ by 2 and 4 alone. "TreasureGiftUI" needs a lambda because its message goes
// to CtrlDispatcher, which the message form of a sample does not reach.
const Samples kSamples{
    {"DiamonsUI", UICtrlMsg::DiamonsUI_Open, DiamonsNumber::DiaBlock},
    {"BigDiamonsUI", UICtrlMsg::DiamonsBigUI_Open},
    {"SkinUI", UICtrlMsg_Logic::SkinUI_Open},
    {"ReceiveUI", &ShowLevelUp},
    {"ReceiveSkinUI", UICtrlMsg_Logic::ReceiveSkinUI_Open, 2},
    {"ReceiveSkinUI:prop", UICtrlMsg_Logic::ReceiveSkinUI_Open, 4},
    {"ReceivePropUI", UICtrlMsg_Logic::ReceivePropUI_Open, 20001},
    {"BroadcastUI", &ShowBroadcast},
    {"RateUsUI", UICtrlMsg::C_OpenRateUsUI},
    {"FullRateUI", UICtrlMsg::C_OpenFullRateUI},
    {"FeedBackUI", UICtrlMsg::C_OpenFeedBackUI},
    {"CareerUI", UICtrlMsg_Logic::CareerUI_Open},
    {"RankUI", UICtrlMsg_Logic::RankUI_Open},
    {"CheckInUI", UICtrlMsg::C_OpenCheckInUI},
    {"ActivityUI", UICtrlMsg::ActivityUI_Open},
    {"OfferWallUI", UICtrlMsg_Logic::OfferWallUI_Open},
    {"OfflineUI", &ShowOfflineIncome},
    {"TreasureGiftUI", [] { CtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::TreasureGiftUI_Open); }},
    {"OpenSeverRewadsUI", [] { ModuleMgr::UICtrl<OpenSeverRewadsUICtrl>().Show(); }},
    {"SignInUI", &ShowSignIn},
};

}  // namespace
}  // namespace tarvexo
