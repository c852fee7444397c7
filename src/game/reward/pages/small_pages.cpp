// The settings, network and privacy dialogs, the help pictures, the loading bar and the invitation-code watermark.
// They are known by their templates alone.
#include <memory>
#include <vector>

#include "framework/core/timer/timer.h"
#include "framework/core/timer/timer_util.h"
#include "framework/platform/channel/channel.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/reward/core/zq_global_ctrl.h"
#include "game/reward/pages/base_page.h"
#include "game/reward/pages/zq_ui_tool_ctrl.h"
#include "runtime/engine/canvas/canvas_drag.h"
#include "runtime/engine/canvas/canvas_slider.h"
#include "runtime/engine/scene/scene.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

class SettingsPrefab final : public BaseDialog {
public:
    static void Describe(FieldList& fields) {
        BaseDialog::Describe(fields);
        fields.Add("rateUsBtn", &SettingsPrefab::rateUsBtn)
            .Add("balanceBtn", &SettingsPrefab::balanceBtn)
            .Add("rateUsPrefab", &SettingsPrefab::rateUsPrefab);
    }

    void OnStart() override {
        StartDialog();
        OnClick(rateUsBtn, {this, &SettingsPrefab::OpenRateUs});
        OnClick(balanceBtn, {this, &SettingsPrefab::OpenBalance});
    }

private:
    // The template field is read after the close, so this relies on Destroy leaving the component
    // alive until the handler returns.
    void OpenRateUs() {
        OnCloseBtnClick();
        SceneObject* root = ZqUIToolCtrl::GetZqCanvas();
        // Without a canvas or a template the settings dialog closes and nothing follows.
        if (root && rateUsPrefab) rateUsPrefab->Instantiate(root);
    }

    // Closes the settings first, then opens the balance page by its path, not from a template
    // field as the rating dialog is.
    void OpenBalance() {
        OnCloseBtnClick();
        ZqUIToolCtrl::Instance().OpenPrefab(ZqPrefabPathConst::GiftBalancePrefab);
    }

    Handle<CanvasButton> rateUsBtn;
    Handle<CanvasButton> balanceBtn;
    TemplatePtr rateUsPrefab;
};
TARVEXO_COMPONENT(SettingsPrefab);

class NetworkTipsPrefab final : public OkDialog {};
TARVEXO_COMPONENT(NetworkTipsPrefab);

class PrivacyNoticePrefab final : public BaseDialog {
public:
    static void Describe(FieldList& fields) {
        BaseDialog::Describe(fields);
        fields.Add("leftBtn", &PrivacyNoticePrefab::leftBtn).Add("rightBtn", &PrivacyNoticePrefab::rightBtn);
    }

    void OnStart() override {
        // OnCreated has set this to true, and StartDialog copies it to the banner stack, so it has
        // to be cleared between the two.
        isShowBannerAd = false;
        StartDialog();
        CloseOn(leftBtn);
        // Only the right button records consent; the left and the close button leave the
        // preference as it was. Consent is wired ahead of the close.
        OnClick(rightBtn, [] { PreferencesMgr::Instance().SetIsAgreePrivacy(true); });
        CloseOn(rightBtn);
    }

private:
    Handle<CanvasButton> leftBtn;
    Handle<CanvasButton> rightBtn;
};
TARVEXO_COMPONENT(PrivacyNoticePrefab);

// A ring of pictures that a swipe turns.
class HelpPrefab final : public Component {
public:
    static void Describe(FieldList& fields) {
        fields.Add("helpImg", &HelpPrefab::helpImg)
            .Add("okBtn", &HelpPrefab::okBtn)
            .Add("spritesList", &HelpPrefab::spritesList);
    }

    void OnStart() override {
        OnClick(okBtn, {this, [this] { Object().Destroy(); }});
        // The image is required here, unlike the OK button, and gets a drag component if the
        // template gave it none.
        CanvasDrag& drag = helpImg->Object().GetOrAddComponent<CanvasDrag>();
        drag.onBeginDrag.Add({this, [this](const PointerEvent& event) { starX = event.position.x; }});
        drag.onEndDrag.Add({this, &HelpPrefab::OnEndDrag});
    }

private:
    void OnEndDrag(const PointerEvent& event) {
        // Also keeps the remainder below from dividing by zero.
        if (spritesList.empty()) return;
        // Only the end points are compared: a short drag turns the ring too, and one that ends
        // where it began counts as a move to the right.
        const bool isMoveRight = event.position.x >= starX;
        // Moving right goes back one picture. With four, going back from 0 gives (0 + 3) % 4 = 3,
        // and going on from 3 gives (3 + 1) % 4 = 0. Adding the size less one avoids taking 1 from
        // an unsigned zero.
        curPos = (curPos + (isMoveRight ? spritesList.size() - 1 : 1)) % spritesList.size();
        helpImg->SetSprite(spritesList[curPos]);
    }

    Handle<CanvasImage> helpImg;
    Handle<CanvasButton> okBtn;
    std::vector<std::shared_ptr<SpriteAsset>> spritesList;
    float starX = 0;
    // No picture is set before the first swipe, so the template's image stands for position 0.
    std::size_t curPos = 0;
};
TARVEXO_COMPONENT(HelpPrefab);

// Fills its bar in a fixed time, then gives way to the level scene.
class LoadingSce final : public Component {
public:
    static void Describe(FieldList& fields) {
        fields.Add("slider", &LoadingSce::slider).Add("loadText", &LoadingSce::loadText);
    }

    void OnStart() override {
        TimerUtil::GamePlayTimer().AddRepeatTimer(kTicks, kTickSeconds, {this, &LoadingSce::Tick});
    }

private:
    // 35 ticks of 0.1 seconds fill the bar in 3.5 seconds, however long the level takes to load.
    static constexpr int kTicks = 35;
    static constexpr float kTickSeconds = 0.1f;

    // The last tick asks for the level and destroys this object, then still runs on to show 100.
    void Tick(const TimerInfo& timer) {
        if (timer.repeatCount == 0) {
            Scene::Load("Resources/Scenes/Level");
            // The root of the pages, if that is where it lies, outlives the scene.
            Object().Destroy();
        }
        // Multiplying first keeps the integer division useful: with 34 ticks left it is 100 / 35 =
        // 2, with 17 left 1800 / 35 = 51, with none left 100. The slider gets this 0 to 100 value,
        // not a fraction.
        const int percent = (kTicks - timer.repeatCount) * 100 / kTicks;
        if (slider) slider->SetValue(static_cast<float>(percent));
        ShowText(loadText, Format("Loading...{0}", percent));
    }

    Handle<CanvasSlider> slider;
    Handle<CanvasText> loadText;
};
TARVEXO_COMPONENT(LoadingSce);

class InviteCodeWatermark final : public ListeningComponent {
public:
    static void Describe(FieldList& fields) { fields.Add("inviteCodeText", &InviteCodeWatermark::inviteCodeText); }

    void OnStart() override {
        // Shows the bare code until the game starts; the message then replaces it with the longer
        // form.
        ShowText(inviteCodeText, ZqGlobalCtrl::Instance().inviteCode());
        Listen(CtrlDispatcher::Instance(), CtrlMsg::Game_Start, {this, &InviteCodeWatermark::OnGameStart});
    }

private:
    // The code "AB12" on a host with version 1.4, version code 14 and debug on gives
    // "AB12_1.4_v14_test"; with debug off the ending is left out. The code is read again here, so
    // a change since the start is picked up.
    void OnGameStart() {
        BaseChannel& host = Channel::Current();
        ShowText(inviteCodeText, Format("{0}_{1}_v{2}{3}", ZqGlobalCtrl::Instance().inviteCode(), host.ver(),
                                        host.ver_code(), std::string(host.debug() ? "_test" : "")));
    }

    Handle<CanvasText> inviteCodeText;
};
TARVEXO_COMPONENT(InviteCodeWatermark);

}  // namespace
}  // namespace tarvexo
