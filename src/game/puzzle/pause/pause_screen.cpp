/*
 * Runs the pause dialog: the view shows the best score, the version and two switches, and the
 * controller carries out restart, quit and support. The switches act on AudioMgr directly and are
 * then redrawn from its state, so the view keeps no copy of its own. Restart and quit work by
 * messages to the battle screen and the game, and both clear the same battle data, though at
 * different points in their sequence.
 */
#include "game/puzzle/pause/pause_screen.h"

#include "framework/platform/audio/audio_mgr.h"
#include "framework/platform/channel/channel.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/tarvex_global.h"
#include "game/puzzle/world/game_play_world.h"
#include "game/reward/core/modal_dialog.h"
#include "runtime/io/text_format.h"
#include "runtime/toolkit/stage.h"
#include "ui/G104_battle.h"

namespace tarvexo {

class PauseUI final : public ScreenView<G104_battle::com_pause, PauseUICtrl> {
public:
    PauseUI() : ScreenView(ModalDialog()) {}

private:
    using Switch = G104_battle::btn_setting;

    void OnOpenBefore(const Payload& /*args*/) override {
        ui->btn_close->OnClick({this, &PauseUI::CtrlCloseUI});
        ui->btn_restar->OnClick({&Ctrl(), &PauseUICtrl::OnRestart});
        ui->btn_quit->OnClick({&Ctrl(), &PauseUICtrl::OnQuit});
        ui->btn_sound_0->OnClick({this, &PauseUI::ToggleSound});
        ui->btn_music_1->OnClick({this, &PauseUI::ToggleMusic});
        ui->btn_support->OnClick({&Ctrl(), &PauseUICtrl::OnSupport});
        // The button keeps its handler but is hidden each time this runs, so OnSupport is out of
        // the player's reach from here.
        ui->btn_support->SetVisible(false);
    }

    void OnOpen(const Payload& /*args*/) override {
        ui->text_score->SetText(ToText(PreferencesMgr::Instance().Max_score()));
        ui->text_version->SetText("Ver: " + Channel::Current().ver());
        ui->btn_sound_0->cont_showStatus->SetSelectedIndex(Switch::Showstatus_sound);
        ui->btn_music_1->cont_showStatus->SetSelectedIndex(Switch::Showstatus_music);
        ShowSwitches();
    }

    void ToggleSound() {
        AudioMgr& audio = AudioMgr::Instance();
        audio.SetIsOpenEffect(!audio.IsOpenEffect());
        // The stage has a volume of its own, which must follow the effects switch. The state is
        // read back after the change: from on, the switch goes to off and the volume to 0.
        Stage::Instance().SetSoundVolume(audio.IsOpenEffect() ? 1.0f : 0.0f);
        ShowSwitches();
    }

    void ToggleMusic() {
        AudioMgr::Instance().SetIsOpenBGM(!AudioMgr::Instance().IsOpenBGM());
        ShowSwitches();
    }

    void ShowSwitches() {
        // Both buttons are of the same component type, so the pages named after sound serve the
        // music button as well.
        const auto page = [](bool isOn) { return isOn ? Switch::Switch_sound : Switch::Switch_noSound; };
        ui->btn_sound_0->cont_switch->SetSelectedIndex(page(AudioMgr::Instance().IsOpenEffect()));
        ui->btn_music_1->cont_switch->SetSelectedIndex(page(AudioMgr::Instance().IsOpenBGM()));
    }
};

PauseUICtrl::PauseUICtrl() : ScreenCtrl(UICtrlMsg_Logic::PauseUI_Open) {}

// The board settles on behind the dialog. Once that loses the game there is nothing left to restart or quit.
void PauseUICtrl::AddListener() {
    Listen(uiCtrlDispatcher, UICtrlMsg_Logic::RenewalUI_Open, {this, &PauseUICtrl::CloseUI});
    Listen(ctrlDispatcher, UICtrlMsg_Logic::BattleUI_DeadMaskOpen, {this, &PauseUICtrl::CloseUI});
}

// The dialog closes first, the restart message follows, and the battle screen's data is cleared
// last.
void PauseUICtrl::OnRestart() {
    CloseUI();
    ctrlDispatcher->Dispatch(GamePlayMsg::ReStartGame);
    ClearGameData();
}

// The battle screen is told to clear and close before the world ends, and only then do the main
// screens open. The saved blocks are cleared at the very end, after everything that EndGame does.
void PauseUICtrl::OnQuit() {
    ClearGameData();
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::BattleUI_Close);
    CloseUI();
    GamePlayWorld::EndGame();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::BasicInfoUI_Open);
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::MainUI_Open);
    TarvexGlobal::Instance().ClearSaveBlockData();
}

void PauseUICtrl::OnSupport() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenFeedBackUI);
    ChannelMgr::Instance().SendStatisticEvent("feedback_ui_click");
}

void PauseUICtrl::ClearGameData() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::BattleUI_RestartClearData);
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::BattleUI_ClearBankData);
}

}  // namespace tarvexo
