// The reward layer's invitation page: the player's code, the rewards, and a field for somebody else's code.
#include <optional>

#include "framework/core/app/module_mgr.h"
#include "framework/platform/channel/channel.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/redeem/pages/zq_invite_ctrl.h"
#include "game/reward/core/zq_global_ctrl.h"
#include "game/reward/core/zq_language.h"
#include "game/reward/core/zq_tools.h"
#include "game/reward/pages/base_page.h"
#include "game/reward/pages/zq_prefab_path_const.h"
#include "runtime/engine/canvas/canvas_input.h"
#include "runtime/engine/resources/resources.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/io/text.h"

namespace tarvexo {
namespace {

// The config message fills inviteConfigData, and copying, sharing and the reward toast all read it
// from there. Until it arrives those actions do nothing.
class InvitePrefab final : public BasePrefab {
    using Self = InvitePrefab;

public:
    static void Describe(FieldList& fields) {
        BasePage::Describe(fields);
        fields.Add("inviteCodeTextMesh", &Self::inviteCodeTextMesh)
            .Add("inviteLinkTextMesh", &Self::inviteLinkTextMesh)
            .Add("beInviteCoinsTextMesh", &Self::beInviteCoinsTextMesh)
            .Add("inviteCoinsTextMesh", &Self::inviteCoinsTextMesh)
            .Add("friendsAndCoinsTextMesh", &Self::friendsAndCoinsTextMesh)
            .Add("inviteCodeCoinsTextMesh", &Self::inviteCodeCoinsTextMesh)
            .Add("copyInviteCodeBtn", &Self::copyInviteCodeBtn)
            .Add("copyInviteLinkBtn", &Self::copyInviteLinkBtn)
            .Add("inviteFriendsBtn", &Self::inviteFriendsBtn)
            .Add("inviteCodeGetBtn", &Self::inviteCodeGetBtn)
            .Add("redeemBtn", &Self::redeemBtn)
            .Add("inviteLinkObj", &Self::inviteLinkObj)
            .Add("inviteCodeObj", &Self::inviteCodeObj)
            .Add("inviteCodeInputField", &Self::inviteCodeInputField);
    }

    // Listening is tied to being enabled, so a hidden page does not react to messages. Each
    // registration here is undone by OnDisabled; without that, enabling the page again would add a
    // second set of listeners.
    void OnEnabled() override {
        ListenToScreens(UICtrlMsg::UpdateUI_InviteConfig, {this, &Self::UpdateUI_InviteConfig});
        ListenToScreens(UICtrlMsg::UpdateUI_InviteInfo, {this, &Self::UpdateUI_InviteInfo});
        ListenToScreens(UICtrlMsg::UpdateUI_BeInviteStatus, {this, &Self::UpdateUI_BeInviteStatus});
        ListenToScreens(UICtrlMsg::UpdateUI_GiftSwitch, {this, &Self::UpdateUI_GiftSwitch});
    }

    void OnDisabled() override { StopListening(); }

    void OnStart() override {
        BasePage::OnStart();
        ShowToolbar();
        SetTitle(GameStringConst::invite_reward);
        OnClick(copyInviteCodeBtn, {this, [this] { Copy(&InviteConfigData::InviteCode); }});
        OnClick(copyInviteLinkBtn, {this, [this] { Copy(&InviteConfigData::InviteLink); }});
        OnClick(inviteFriendsBtn, {this, &Self::Share});
        OnClick(inviteCodeGetBtn, {this, &Self::SendReferralCode});
        OnClick(redeemBtn, {this, &Self::OpenRedeem});

        ZqInviteCtrl& invites = ModuleMgr::Ctrl<ZqInviteCtrl>();
        // isInvited is also true while the player's data is unknown, so the code field stays
        // hidden in that case.
        inviteCodeObj->SetActive(!invites.isInvited());
        // This call sends the config message at once, so the listeners from OnEnabled must already
        // be in place; otherwise the code and the rewards would stay blank.
        invites.fetchInviteInfo();
        // The current switch value goes through the same handler as later changes, so the redeem
        // button starts out right without waiting for a message.
        UpdateUI_GiftSwitch(ZqGlobalCtrl::Instance().giftSwitch());
    }

private:
    void UpdateUI_InviteConfig(const Payload& payload) {
        const auto* config = payload.As<InviteConfigData>();
        if (!config) return;
        // Copied, because the buttons use it long after the message has been handled.
        inviteConfigData = *config;
        ShowText(inviteCodeTextMesh, config->InviteCode);
        ShowText(inviteLinkTextMesh, config->InviteLink);
        // The whole link block is hidden when there is no link to copy.
        inviteLinkObj->SetActive(!config->InviteLink.empty());
        ShowText(beInviteCoinsTextMesh,
                 StringUtils::GetString(GameStringConst::you_will_get_x_coins, config->BeInvitedReward));
        // InviteReward is the friend's share. With BeInvitedReward 100 and InviteReward 50, the
        // line above promises this player 100 and this one promises the friend 50.
        ShowText(inviteCoinsTextMesh,
                 StringUtils::GetString(GameStringConst::You_friend_will_get_x_coins_with_your_invitation_code,
                                        config->InviteReward));
        // Here the player is the invited one, entering somebody else's code, so the amount is
        // again InviteReward.
        ShowText(inviteCodeCoinsTextMesh,
                 StringUtils::GetString(GameStringConst::Input_referral_code_to_get_x_coins, config->InviteReward));
    }

    void UpdateUI_InviteInfo(const Payload& payload) {
        const auto* info = payload.As<InviteInfoData>();
        if (!info) return;
        ShowText(friendsAndCoinsTextMesh,
                 StringUtils::GetString(GameStringConst::You_have_x_invited_friends_get_x_coins_from_them,
                                        info->InviteCount, info->InviteCoin));
    }

    // Answers SendReferralCode. On failure the field stays, so another code can be tried; on
    // success it is hidden, as a code is entered once.
    void UpdateUI_BeInviteStatus(const Payload& accepted) {
        if (!accepted.GetOr(false)) {
            ShowHostToast("Failed...");
            return;
        }
        inviteCodeObj->SetActive(false);
        // The field is hidden even without a config; only the toast needs the amount. With
        // InviteReward 50 it reads "Get 50 coins by invitation".
        if (inviteConfigData) ShowHostToast(Format("Get {0} coins by invitation", inviteConfigData->InviteReward));
    }

    // A payload that holds no bool hides the button, the same as a switch that is off.
    void UpdateUI_GiftSwitch(const Payload& isOn) { SetShown(redeemBtn, isOn.GetOr(false)); }

    // Takes a pointer to member, so one method serves both copy buttons and the text is read from
    // the config at the time of the tap.
    void Copy(std::string InviteConfigData::*text) {
        if (inviteConfigData) Channel::Current().copy(*inviteConfigData.*text, "Copy Success");
    }

    void Share() {
        if (inviteConfigData) ChannelMgr::Instance().Share(inviteConfigData->InviteCode, true);
    }

    // A field with nothing but spaces counts as empty and sends no request. The result comes back
    // through UpdateUI_BeInviteStatus.
    void SendReferralCode() {
        const std::string& code = inviteCodeInputField->Text();
        if (!Trim(code).empty()) ModuleMgr::Ctrl<ZqInviteCtrl>().doBeInvite(code);
    }

    // Needs a finished login. If the template cannot be loaded, the tap has no effect.
    void OpenRedeem() {
        if (!ZqGlobalCtrl::Instance().isLoginSuccess()) return;
        if (const TemplatePtr page = Resources::Load<Template>(ZqPrefabPathConst::ZqPrefabRedeemRedeemPrefab))
            page->Instantiate(&Object());
    }

    Handle<CanvasText> inviteCodeTextMesh;
    Handle<CanvasText> inviteLinkTextMesh;
    Handle<CanvasText> beInviteCoinsTextMesh;
    Handle<CanvasText> inviteCoinsTextMesh;
    Handle<CanvasText> friendsAndCoinsTextMesh;
    Handle<CanvasText> inviteCodeCoinsTextMesh;
    Handle<CanvasButton> copyInviteCodeBtn;
    Handle<CanvasButton> copyInviteLinkBtn;
    Handle<CanvasButton> inviteFriendsBtn;
    Handle<CanvasButton> inviteCodeGetBtn;
    Handle<CanvasButton> redeemBtn;
    Handle<SceneObject> inviteLinkObj;
    Handle<SceneObject> inviteCodeObj;
    Handle<CanvasInput> inviteCodeInputField;
    std::optional<InviteConfigData> inviteConfigData;
};
TARVEXO_COMPONENT(InvitePrefab);

}  // namespace
}  // namespace tarvexo
