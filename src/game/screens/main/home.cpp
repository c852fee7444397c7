/*
 * Runs the home screen and decides at Game_Start whether the player lands there or in a game. The
 * view is opened once; from then on CloseUI only hides it and OpenUI shows it again, so IsOpen
 * stays true during a game and the work of OpenFirstTime is not repeated. Most buttons just send
 * the message that opens another screen, while the play button and the daily challenge meet in
 * StartGame. The focus handlers do their work only once the game has started.
 */
#include "game/screens/main/home.h"

#include <algorithm>

#include "framework/core/app/app.h"
#include "framework/core/app/n_application.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/event/main_thread_dispatcher.h"
#include "framework/core/timer/date_time_mgr.h"
#include "framework/net/app_global.h"
#include "framework/platform/channel/channel.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/app/constants/common_const.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/statistic_ctrl.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/activity_tables.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/puzzle/world/game_play_world.h"
#include "game/screens/common/redeem_entries.h"
#include "game/screens/main/home_ui.h"
#include "game/screens/skins/skin_item_data.h"

namespace tarvexo {
namespace {

constexpr const char* kNotOpenTip = "Function is not open";

bool IsOpenServerBonusDue() {
    const std::string today = DateTimeMgr::DateTimeToSimpleString(DateTimeMgr::Instance().GetServerCurrDateTime());
    // Dates are compared as text, so a table entry matches only if it is written just as
    // DateTimeToSimpleString writes it. A day already among the saved rewards is not due again.
    return std::ranges::count(OpenseverrewadsVOModel::Instance().GetList(), today, &OpenseverrewadsVO::date) > 0 &&
           std::ranges::count(PreferencesMgr::Instance().OpenSeverRewards(), today) == 0;
}

}  // namespace

MainUICtrl::MainUICtrl() : ScreenCtrl(UICtrlMsg_Logic::MainUI_Open, UICtrlMsg_Logic::MainUI_Close) {}

void MainUICtrl::AddListener() {
    using Self = MainUICtrl;
    Listen(uiCtrlDispatcher, UICtrlMsg_Logic::MainUI_RefreshMaxScore, {this, &Self::OnRefreshMaxScore});
    Listen(uiCtrlDispatcher, UICtrlMsg_Logic::MainUI_ChangeSkin, {this, &Self::OnChangeSkin});
    Listen(uiCtrlDispatcher, UICtrlMsg_Logic::MainUI_ClearBtnState, {this, &Self::OnClearBtnState});
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &Self::CheckOpenUI});
    Listen(ctrlDispatcher, CtrlMsg::DailyChallengeStart, {this, &Self::StartGame});
    Listen(ctrlDispatcher, CtrlMsg::NewDays, {this, &Self::ResetConsumeData});
    Listen(ctrlDispatcher, CtrlMsg::Module_GiftSwitchChange, {this, &Self::updataUI});
    Listen(ctrlDispatcher, UICtrlMsg_Logic::UIEvent_RefreshSpinRedPoint, {this, &Self::RefreshSpinRedPoint});
    Listen(ctrlDispatcher, GamePlayMsg::CloseTaskSequenceTwo, {this, &Self::OnUIClose});
    Listen(MainThreadDispatcher::Instance(), MainThreadMsg::App_Focus_True, {this, &Self::AppFocusEventTrue});
    Listen(AppDispatcher::Instance(), AppMsg::App_Focus_False, {this, &Self::AppFocusEventFalse});
}

// Saved blocks come first and lead back into their game. Otherwise the flag decides: OpenFirstTime
// sets it, so once the home screen has been opened, a later start without saved blocks goes
// straight into a new game.
void MainUICtrl::CheckOpenUI() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    if (!prefs.BlockEntities().empty()) {
        // Calls the world directly, without OnGamePlay, so the game type is not forced to Common
        // for a board that is being resumed.
        GamePlayWorld::StartGame();
    } else if (prefs.IsFirstToMain()) {
        OnGamePlay();
    } else {
        OpenUI();
    }
}

void MainUICtrl::OpenUI(const Payload& args) {
    if (!IsOpen()) return OpenFirstTime(args);
    // A request while the home screen is already visible ends here, so the saved block data is
    // cleared only on a real return from a game.
    if (Ui()->ui->Visible()) return;
    TarvexGlobal::Instance().ClearSaveBlockData();
    Ui()->Display();
    CommonConst::SetOpenBroadcastFunc(false);
}

void MainUICtrl::OpenFirstTime(const Payload& args) {
    // The view has to be open before the steps below: RefreshSpinRedPoint, for one, does nothing
    // while IsOpen is false.
    ScreenCtrl::OpenUI(args);
    OpenOtherUI();
    Channel::Current().showBannerAdView();
    TarvexGlobal::Instance().ClearPush();
    RefreshSpinRedPoint(true);
    CommonConst::SetOpenBroadcastFunc(false);
    PreferencesMgr::Instance().SetIsFirstToMain(true);
}

void MainUICtrl::OpenOtherUI() {
    task.Clear().Add(IsOpenServerBonusDue(), {this, &MainUICtrl::IsOpenSeverProcedure}).Run();
}

void MainUICtrl::IsOpenSeverProcedure(const TaskProcedure& step) {
    // Kept because the step ends only when OnUIClose hears that the window has closed. It is
    // stored before the dispatch, so that even a close that follows at once finds it.
    curProcudure = step;
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::OpenSeverRewadsUI_Open);
}

void MainUICtrl::OnUIClose() {
    // The field is emptied before the step completes, so a second close message cannot complete
    // the same step twice, and a step stored during the completion is not wiped.
    std::exchange(curProcudure, {}).InvokeComplete();
}

void MainUICtrl::CloseUI(const Payload& /*args*/) {
    if (!IsOpen()) return;
    Ui()->Hide();
    Channel::Current().hideBannerAdView();
}

void MainUICtrl::OnGamePlay() {
    // Set before the world starts. DailyChallengeStart goes to StartGame directly and so keeps the
    // type that was chosen for it.
    BattleDataMgr::Instance().gameType = GameType::Common;
    StartGame();
}

void MainUICtrl::StartGame() {
    GamePlayWorld::StartGame();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::BasicInfoUI_Close);
    // Does nothing when CheckOpenUI went straight into a game, since the home screen has not been
    // opened then.
    CloseUI();
}

void MainUICtrl::OnSkin() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::SkinUI_Open);
}

void MainUICtrl::OnOpenAchievement() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenTaskAchievementUI);
}

void MainUICtrl::OnOpenSpin() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::Ctrl_SpinOpen);
}

void MainUICtrl::OnOpenIphonw() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::Iphone12UI_Open);
}

void MainUICtrl::OnOpenRank() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::RankUI_Open);
}

void MainUICtrl::OnOpenActivity() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::ActivityUI_Open);
}

void MainUICtrl::OnOpenChallenge() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::Ctrl_DailyChallengeOpen);
}

void MainUICtrl::OnOpenFyber() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::OfferWallUI_Open);
}

void MainUICtrl::OnOpenInvite() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenInviteUI);
}

void MainUICtrl::OnOpenCareer() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::CareerUI_Open);
}

void MainUICtrl::OnOpenPig() {
    ChannelMgr::Instance().SendStatisticEvent("piggy_main_click");
    // Set before the dispatch, so that it is in place by the time the open message is handled.
    TarvexGlobal::Instance().isMainUIPigbtn = true;
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::PiggyBankUI_Open);
}

void MainUICtrl::OnOpenWakeUp() {
    OpenIfGiftsAreOn(UICtrlMsg::C_OpenWakeUpUI);
}

void MainUICtrl::OnOpenLottery() {
    OpenIfGiftsAreOn(UICtrlMsg::C_OpenRaffleUI);
}

// With the gift switch off the player gets a short tip in place of the screen, so the button still
// answers.
void MainUICtrl::OpenIfGiftsAreOn(MsgId open) {
    CommonGlobal& global = CommonGlobal::Instance();
    global.GiftSwitch() ? uiCtrlDispatcher->Dispatch(open) : global.ShowTips(kNotOpenTip);
}

void MainUICtrl::ShowAwsRedeem() {
    RedeemEntries::ShowAwsRedeem();
}

// Touches only the preferences, not the view, so a new day that begins during a game resets the
// counts as well. The spin count restarts at 1, the others at 0.
void MainUICtrl::ResetConsumeData() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    prefs.SetSpinConsumeCount(1);
    prefs.SetRemoveDiamondBlockCount(0);
    prefs.SetPiggyBankGetDiamondCount(0);
    prefs.SetGiftDiamondAriseMax(0);
}

void MainUICtrl::AppFocusEventTrue() {
    // Focus can change while the game is still loading; such changes are ignored here and in
    // AppFocusEventFalse.
    if (!AppGlobal::IsGameStart) return;
    TarvexGlobal::Instance().ClearPush();
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::Ctrl_OfflineUI_Open);
}

void MainUICtrl::AppFocusEventFalse() {
    if (!AppGlobal::IsGameStart) return;
    // The time of leaving is recorded before PushMessage runs; the cast drops any fraction.
    TarvexGlobal::Instance().UpdateOffline(static_cast<int>(App::CurrApplication().LastFocusFlaseTime));
    TarvexGlobal::Instance().PushMessage();
}

void MainUICtrl::updataUI() {
    if (CommonGlobal::Instance().GiftSwitch()) {
        if (IsOpen()) Ui()->changePig();
        // Sent whether or not the home screen is open; only the changes to the view depend on
        // that.
        StatisticCtrl::Instance().Paypal_homepage();
    } else if (IsOpen()) {
        Ui()->ArrangeWithoutGifts();
    }
}

void MainUICtrl::RemoveBG(int position) {
    if (IsOpen()) Ui()->RemoveBG(position);
}

void MainUICtrl::OnRefreshMaxScore() {
    // A hidden home screen still counts as open, so a best score set during a game reaches the
    // view at once. Before the first opening the message is dropped.
    if (IsOpen()) Ui()->RefreshMaxScore();
}

void MainUICtrl::OnChangeSkin(const Payload& skin) {
    // The payload has to hold a SkinItemData, as Get has no fallback value to offer; it is not
    // read at all while the screen has yet to be opened.
    if (IsOpen()) Ui()->OnChangeSkin(skin.Get<SkinItemData>());
}

void MainUICtrl::OnClearBtnState() {
    if (IsOpen()) Ui()->OnClearBtnState();
}

void MainUICtrl::RefreshSpinRedPoint(const Payload& isRed) {
    // Takes a bool from the message, or from OpenFirstTime, which passes true so that the red
    // point is asked for on the first opening.
    if (IsOpen()) Ui()->UpdateSpinRed(isRed.Get<bool>());
}

}  // namespace tarvexo
