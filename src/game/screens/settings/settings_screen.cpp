/*
 * Shows the version, invite code and level, the name and picture of a logged-in player, and two
 * audio switches. The buttons are bound before the opening; then the switches take their positions
 * from the audio manager and UpdataUIInfo fills in the rest. Info_Updated runs UpdataUIInfo again,
 * which leaves the switches alone.
 */
#include "game/screens/settings/settings_screen.h"

#include "framework/core/debug/log_util.h"
#include "framework/platform/audio/audio_mgr.h"
#include "framework/platform/channel/channel.h"
#include "framework/ui/screen/screen_view.h"
#include "framework/ui/util/common_load_mgr.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/info_model.h"
#include "game/app/session/or_empty.h"
#include "runtime/io/text_format.h"
#include "ui/G002_career.h"

namespace tarvexo {

class CareerUI final : public ScreenView<G002_career::com_career> {
public:
    CareerUI() : ScreenView({.layerType = UILayerType::Top, .isNeedUIMask = true}) {}

private:
    void OnOpenBefore(const Payload&) override {
        ui->btn_exit->OnClick({this, &CareerUI::CtrlCloseUI});
        ui->btn_music->OnClick({this, &CareerUI::SwitchMusic});
        ui->btn_sound->OnClick({this, &CareerUI::SwitchSound});
        // The layout carries these six buttons, but they get no handler here and are hidden at
        // each opening.
        for (const Handle<Button>& unused :
             {ui->btn_privacy, ui->btn_rateus, ui->btn_signin, ui->btn_support, ui->btn_tos, ui->btn_phone}) {
            unused->SetVisible(false);
        }
    }

    void AddListener() override { Listen(ctrlDispatcher, CtrlMsg::Info_Updated, {this, &CareerUI::UpdataUIInfo}); }

    void OnOpen(const Payload&) override {
        // The switches must start from the real audio state, because a press later passes on
        // whatever position the button is in.
        ui->btn_sound->SetSelected(AudioMgr::Instance().IsOpenEffect());
        ui->btn_music->SetSelected(AudioMgr::Instance().IsOpenBGM());
        UpdataUIInfo();
    }

    void UpdataUIInfo() {
        ui->text_version->SetText("Version: " + Channel::Current().ver());
        // OrEmpty covers an invite that is not there yet; the label then shows no code of a
        // player.
        ui->text_userid->SetText(" Code: " + OrEmpty(InfoModel::Instance().invite()).code);
        ui->text_level->SetText(ToText(PreferencesMgr::Instance().Level()));
        // Without a login the name and picture keep what they last showed, while the lines above
        // are filled in for everybody.
        if (!Channel::Current().firebaseIsLogin()) return;

        const Personal& personal = CommonGlobal::Instance().UserPersonal();
        ui->text_name->SetText(personal.nick);
        LogUtil::Log("ui.text_name.text==" + personal.nick);
        CommonLoadMgr::Instance().ShowHead(*ui->gld_user, personal.icon);
    }

    // Both handlers read the button's position instead of flipping a stored value, so they rely on
    // the button having changed before the click arrives. Sound is passed on as a level, 1 for on
    // and 0 for off.
    void SwitchMusic() { AudioMgr::Instance().SetIsOpenBGM(ui->btn_music->Selected()); }
    void SwitchSound() { CommonGlobal::Instance().SetSoundStatus(ui->btn_sound->Selected() ? 1.0f : 0.0f); }
};

CareerUICtrl::CareerUICtrl() : ScreenCtrl(UICtrlMsg_Logic::CareerUI_Open) {}

void CareerUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::OpenSetting, {this, &CareerUICtrl::OpenUI});
}

}  // namespace tarvexo
