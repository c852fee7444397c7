/*
 * Ends a lost game and offers the ways on from it. The controller's OpenUI shows the view, records
 * the result, takes the board down and then opens whatever popups are due. The view fills in the
 * scores and passes taps to the controller or, for other screens, straight to the dispatcher.
 * Going home and playing again both clear the battle data and close this screen, then lead to the
 * main screen or a new game.
 */
#include "game/puzzle/game_over/game_over_screen.h"

#include "framework/platform/channel/channel.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/constants/common_const.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/invited_wake_up_global.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/session/task_achievement_global.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/puzzle/world/game_play_world.h"
#include "game/reward/core/local_save.h"
#include "game/screens/common/redeem_entries.h"
#include "runtime/io/text_format.h"
#include "ui/G004_battleover.h"

namespace tarvexo {
namespace {

constexpr int kGamesBeforeRating = 2;
// How far these shortcuts move to close the gap that the gift button leaves.
constexpr float kTasksShift = 173;
constexpr float kSkinShift = 80;

// Reports the tap, and tells whether the player may leave.
bool AcceptTap(const char* statistic) {
    // Sent before the check, so a tap that is refused is reported as well.
    ChannelMgr::Instance().SendStatisticEvent(statistic);
    return !TarvexGlobal::Instance().isHasReward;
}

}  // namespace

class GameOverUI final : public ScreenView<G004_battleover::com_gameover, GameOverUICtrl> {
public:
    void changePig() { ShowGiftButton(true); }

private:
    void OnOpenBefore(const Payload& /*args*/) override {
        // Home goes through the view's own GoHome, which asks for an interstitial ad first; play
        // goes straight to the controller.
        ui->btn_home->OnClick({this, &GameOverUI::GoHome});
        ui->btn_play->OnClick({&Ctrl(), &GameOverUICtrl::OnPlay});
        ui->btn_share->OnClick({&Ctrl(), &GameOverUICtrl::OnShare});
        ui->btn_share->SetVisible(false);
        OpenOnClick(*ui->btn_skin, UICtrlMsg_Logic::SkinUI_Open);
        OpenOnClick(*ui->btn_pp, UICtrlMsg::C_OpenRedeemUI);
        OpenOnClick(*ui->btn_raffle, UICtrlMsg::C_OpenTaskAchievementUI);
        OpenOnClick(*ui->btn_spin, UICtrlMsg_Logic::Ctrl_SpinOpen);
        ShowGiftButton(CommonGlobal::Instance().GiftSwitch());
    }

    void OnOpen(const Payload& /*args*/) override {
        ui->text_score->SetText(ToText(PreferencesMgr::Instance().Max_score()));
        ui->text_number->SetText(ToText(BattleDataMgr::Instance().battleData.CurScore()));
    }

    void OpenOnClick(Widget& button, MsgId screen) {
        // The screen id is captured by value because the tap comes long after this call has
        // returned.
        button.OnClick({this, [this, screen] { uiCtrlDispatcher->Dispatch(screen); }});
    }

    void GoHome() {
        TarvexGlobal::Instance().ShowInterstitialAd();
        Ctrl().OnHome();
    }

    void ShowGiftButton(bool shown) {
        // The shifts below are relative, so a repeated call with the same state would push the
        // shortcuts further each time. Hiding moves btn_raffle from, say, 300 to 473, and showing
        // brings it back to 300.
        if (ui->btn_pp->Visible() == shown) return;
        ui->btn_pp->SetVisible(shown);
        const float direction = shown ? -1 : 1;
        ui->btn_raffle->SetX(ui->btn_raffle->X() + direction * kTasksShift);
        ui->btn_skin->SetX(ui->btn_skin->X() + direction * kSkinShift);
    }
};

GameOverUICtrl::GameOverUICtrl() : ScreenCtrl(UICtrlMsg_Logic::GameOverUI_Open, UICtrlMsg_Logic::GameOverUI_Close) {}

void GameOverUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Module_GiftSwitchChange, {this, &GameOverUICtrl::updataUI});
}

void GameOverUICtrl::OpenUI(const Payload& args) {
    // Opening has lasting effects, so a second request while the screen is open must not count the
    // same game twice.
    if (IsOpen()) return;
    ScreenCtrl::OpenUI(args);
    FinishGame();
    OpenDuePopups();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::BasicInfoUI_Open);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::OpenReconnectFunc);
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::BattleUI_ClearBankData);
    RedeemEntries::OpenPPTip();
}

void GameOverUICtrl::CloseUI(const Payload& args) {
    if (!IsOpen()) return;
    Channel::Current().hideBannerAdView();
    ScreenCtrl::CloseUI(args);
}

void GameOverUICtrl::FinishGame() {
    CommonConst::SetOpenBroadcastFunc(false);
    // A reference to the live battle data, not a copy, so the score and level are recorded before
    // the game is ended below.
    const BattleData& game = BattleDataMgr::Instance().battleData;
    TaskAchievementGlobal& tasks = TaskAchievementGlobal::Instance();
    tasks.SaveTaskOffset(TaskKey::Play_N_games, 1);
    tasks.RecordMaxValue(TaskKey::Earn_N_points, game.CurScore());
    tasks.RecordMaxValue(TaskKey::Pass_N_Level, game.CurLevel());

    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::BattleUI_Close);
    GamePlayWorld::EndGame();
    TarvexGlobal::Instance().ClearSaveBlockData();
    TarvexGlobal::Instance().RefreshPlayerLevel();
}

void GameOverUICtrl::OpenDuePopups() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    const auto games = prefs.Life().find(TaskKey::Play_N_games);
    // Tests for equality, so the rating popup is requested at a count of 2 but not at 1 or 3. A
    // missing entry means no popup.
    if (games != prefs.Life().end() && games->second == kGamesBeforeRating) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenRateUsUI);
    }
    prefs.SetAutoOpen(prefs.AutoOpen() + 1);

    TaskAchievementGlobal& tasks = TaskAchievementGlobal::Instance();
    // Both conditions must hold. The time is stamped only when the screen is requested, so a
    // failed check leaves the previous stamp in place.
    if (tasks.FinishTaskDetect() && tasks.TaskTime()) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenTaskAchievementUI);
        LocalSave::SetToNow(ZqPlayerPrefsKey::taskTime);
    }
}

void GameOverUICtrl::OnHome() {
    if (!AcceptTap("home_ui_click")) return;
    CloseUI();
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::BattleUI_RestartClearData);
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::MainUI_Open);
}

void GameOverUICtrl::OnPlay() {
    if (!AcceptTap("restart_ui_click")) return;
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::BattleUI_RestartClearData);
    // Closing comes before StartGame, so the banner is hidden before the new game begins.
    CloseUI();
    GamePlayWorld::StartGame();
}

void GameOverUICtrl::OnShare() {
    if (!AcceptTap("end_ui_share_click")) return;
    ChannelMgr::Instance().Share(InvitedWakeUpGlobal::Instance().InvitedCode(),
                                 !CommonGlobal::Instance().LoginData().b);
}

void GameOverUICtrl::updataUI() {
    // Checks IsOpen first, so the view is not touched while the screen is closed. Only switching
    // on is handled here: a button already shown stays until the next opening applies the switch
    // again.
    if (IsOpen() && CommonGlobal::Instance().GiftSwitch()) Ui()->changePig();
}

}  // namespace tarvexo
