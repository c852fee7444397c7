/*
 * Asks for consent once and passes the answer to whoever opened the dialog. OpenUI keeps the
 * caller's delegate, the buttons lead to Answer, and Answer closes the dialog and calls the
 * delegate. Only agreement is stored on the device.
 */
#include "game/app/dialogs/privacy_notice.h"

#include "framework/core/app/deployment.h"
#include "framework/core/util/prefs_util.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "runtime/engine/device.h"
#include "ui/G115_privacyNotice.h"

namespace tarvexo {
namespace {

constexpr const char* kAgreedKey = "hasAgreePrivacyPolicyKey";

}  // namespace

class PrivacyPolicyUI final : public ScreenView<G115_privacyNotice::com_privacyNotice, PrivacyPolicyUICtrl> {
public:
    PrivacyPolicyUI() : ScreenView(UIInfo::Dialog()) {}

private:
    void OnBind() override {
        ui->btn_agree->OnClick({&Ctrl(), &PrivacyPolicyUICtrl::OnAgreeClick});
        ui->btn_notNow->OnClick({&Ctrl(), &PrivacyPolicyUICtrl::OnNotNowClick});
        ui->btn_policyLink->OnClick({this, &PrivacyPolicyUI::OnPolicyLinkClick});
    }

    // A deployment without a policy page of its own shows the game's.
    void OnPolicyLinkClick() {
        const std::string address = Deployment::Current().PageUrl("privacyPolicy");
        if (address.empty()) {
            ui->cont_page->SetSelectedIndex(G115_privacyNotice::com_privacyNotice::Page_policy);
        } else {
            Device::OpenUrl(address);
        }
    }
};

PrivacyPolicyUICtrl::PrivacyPolicyUICtrl()
    : ScreenCtrl(UICtrlMsg_Logic::PrivacyPolicyUI_Open, UICtrlMsg_Logic::PrivacyPolicyUI_Close) {}

void PrivacyPolicyUICtrl::OpenUI(const Payload& args) {
    // Kept before the key is checked, because Answer uses it on both paths. Arguments of another
    // type leave an empty delegate.
    agreeAction = args.GetOr(PrivacyAnswer());
    // Only the key's presence counts, not its value.
    PrefsUtil::HasKey(kAgreedKey) ? Answer(true) : ScreenCtrl::OpenUI(args);
}

void PrivacyPolicyUICtrl::OnAgreeClick() {
    PrefsUtil::WriteInt(kAgreedKey, 1);
    Answer(true);
}

void PrivacyPolicyUICtrl::Answer(bool agreed) {
    // Closes first, so that the delegate can open the next screen without this dialog in the way.
    CloseUI();
    agreeAction(agreed);
}

}  // namespace tarvexo
