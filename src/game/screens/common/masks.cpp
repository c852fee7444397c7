/*
 * Pairs each overlay's view with a controller that opens it on a message. The holder and the
 * watermark also open on Game_Start, and the holder then stays as the place for the card. Its
 * first Card message takes the card from the scene loader's cache, and later ones switch the same
 * card on again.
 */
#include "game/screens/common/masks.h"

#include "framework/platform/channel/channel.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/loading/main_scene.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/common_global.h"
#include "game/app/session/invited_wake_up_global.h"
#include "runtime/engine/scene/scene_object.h"
#include "ui/CS603_gameWindows.h"
#include "ui/ZQ507_commonMask.h"

namespace tarvexo {
namespace {

constexpr const char* kCardTemplate = "RewardPrefeb";
constexpr const char* kCardChild = "Card";
constexpr Vec2 kCardOrigin{312, 620};
constexpr const char* kDebugPrefix = "TestServer_";

}  // namespace

class CommonMaskUI final : public ScreenView<ZQ507_commonMask::btn_mask> {
public:
    static constexpr UILayerType UILayer = UILayerType::Top;

    CommonMaskUI() : ScreenView({.layerType = UILayer, .isClosetWorldRaycast = true}) {}
};

class HolderUI final : public ScreenView<CS603_gameWindows::com_holder> {
public:
    HolderUI() : ScreenView({.layerType = UILayerType::Highest}) {}

    // There is one card for the whole run: it deactivates itself when it has been played.
    void ShowCard() {
        // A missing wrapper and a wrapper without a target both count as no card, so the cache is
        // asked again.
        if (const Handle<SceneObject> shown = wrapper ? wrapper->Target() : nullptr) {
            if (SceneObject* card = shown->Find(kCardChild)) card->SetActive(true);
        } else if (SceneObject* instance = MainScene::Loader().GetCacheGameObject(kCardTemplate)) {
            ui->holder->SetPosition(kCardOrigin);
            wrapper = ui->holder->Wrap(*instance);
        }
    }

private:
    Handle<ObjectWrapper> wrapper;
};

class WaterMaskUI final : public ScreenView<CS603_gameWindows::com_waterMask> {
public:
    WaterMaskUI() : ScreenView({.layerType = UILayerType::System}) {}

private:
    void OnOpen(const Payload&) override {
        const std::string code = InvitedWakeUpGlobal::Instance().InvitedCode();
        const ChannelType channel = Channel::CurrType;
        // Code "AB12" reads "TestServer_AB12" here and plain "AB12" on the two channels below. On
        // any other channel the label keeps the text of its layout.
        if (channel == ChannelType::LocalDebug) {
            ui->text_code->SetText(kDebugPrefix + code);
        } else if (channel == ChannelType::NetCheck || channel == ChannelType::NetRelease) {
            ui->text_code->SetText(code);
        }
    }
};

CommonMaskUICtrl::CommonMaskUICtrl() : ScreenCtrl(UICtrlMsg::ZQ_CommonMaskUI_Open, UICtrlMsg::ZQ_CommonMaskUI_Close) {}

// No message of its own opens this screen; Game_Start does, through AddListener.
HolderUICtrl::HolderUICtrl() : ScreenCtrl(kNoMessage) {}

void HolderUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &HolderUICtrl::OpenUI});
    Listen(uiCtrlDispatcher, UICtrlMsg::Card, {this, &HolderUICtrl::OnCard});
}

void HolderUICtrl::OnCard() {
    // A Card message that comes with the gift switch off, or before the holder is open, is dropped
    // and not made up for later. IsOpen is asked before Ui() is used.
    if (CommonGlobal::Instance().GiftSwitch() && IsOpen()) Ui()->ShowCard();
}

WaterMaskUICtrl::WaterMaskUICtrl() : ScreenCtrl(UICtrlMsg::WaterMaskUI_Open, UICtrlMsg::WaterMaskUI_Close) {}

void WaterMaskUICtrl::Init() {
    if (CommonUIConfig::WaterMaskUI_) ScreenCtrl::Init();
}

void WaterMaskUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &WaterMaskUICtrl::OpenUI});
}

}  // namespace tarvexo
