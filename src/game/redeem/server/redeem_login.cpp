/*
 * Takes the chosen offer from OpenUI, collects an address and hands both to RedeemCtrl. There are
 * two ways to RedeemCard: the redeem button, through the checks of EmailLogin, and a finished
 * account binding, through OnAccountBound. The answer returns as FinishCardRedeem and switches the
 * view to its result page. The controller holds the offer in diamondCard or paypalCard while the
 * screen is open, and the view and the checks read it there; the gift card is tested first
 * throughout.
 */
#include "game/redeem/server/redeem_login.h"

#include <cmath>

#include "framework/platform/channel/channel.h"
#include "framework/platform/text/check_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/tables/common_tables.h"
#include "game/redeem/server/redeem_cells_ui.h"
#include "game/redeem/server/redeem_ctrl.h"
#include "game/reward/overlay/pp_tips.h"

namespace tarvexo {
namespace {

using Layout = C503_redeem::com_login;

constexpr const char* kActiveDaysNeeded = "diamondRedeemCondition";
constexpr const char* kEmailBlank = "EMAIL IS BLANK";
constexpr const char* kEmailWrong = "EMAIL NOT RIGHT";

// The game's own tips, which stand clear of whatever screen they open over.
void Toast(const char* text) {
    CommonGlobal::Instance().ShowTips(text);
}

// Hands the condition back, so that a check can both report and return in one statement.
bool Require(bool condition, const char* otherwise) {
    if (!condition) Toast(otherwise);
    return condition;
}

}  // namespace

class RedeemLoginUI final : public ScreenView<Layout, RedeemLoginUICtrl> {
public:
    RedeemLoginUI() : ScreenView({.layerType = UILayerType::Top, .isNeedUIMask = true}) {}

    std::string Email() const { return ui->textp_email->Text(); }
    std::string RetypeEmail() const { return ui->textp_retype->Text(); }
    // The selected page is itself the record that an answer has arrived; OnAccountBound relies on
    // it.
    bool ShowsResult() const { return ui->cont_showStatus->SelectedIndex() == Layout::Showstatus_confrim; }

    void ShowResult(const std::string& text) {
        ui->cont_showStatus->SetSelectedIndex(Layout::Showstatus_confrim);
        ui->text_errCode->SetText(text);
    }

private:
    void OnOpenBefore(const Payload& /*args*/) override {
        // The two cell controllers must exist before OnOpen gives one of them its data.
        cardCtrl = Create<CashCardGCtrl>(ui->com_card);
        rayPalCtrl = Create<CashRayPalGCtrl>(ui->com_raypal);
        ui->btn_redeem->OnClick({this, &RedeemLoginUI::RedeemEvent});
        ui->btn_facebook->OnClick(&FacebookLogin);
        ui->btn_google->OnClick(&GoogleLogin);
        ui->btn_close->OnClick({this, &RedeemLoginUI::CtrlCloseUI});
    }

    void RedeemEvent() { Ctrl().EmailLogin(); }
    // These only start the host's sign-in; the channel handler hears how it ended.
    static void FacebookLogin() { Channel::Current().facebookLogin(); }
    static void GoogleLogin() { Channel::Current().googleLogin(); }

    void OnOpen(const Payload& /*args*/) override {
        if (Ctrl().diamondCard) {
            cardCtrl->SetData(*Ctrl().diamondCard);
            ui->cont_topShow->SetSelectedIndex(Layout::Topshow_giftCard);
        } else if (Ctrl().paypalCard) {
            rayPalCtrl->SetData(*Ctrl().paypalCard);
            ui->cont_topShow->SetSelectedIndex(Layout::Topshow_paypalCard);
        }
    }

    std::unique_ptr<CashCardGCtrl> cardCtrl;
    std::unique_ptr<CashRayPalGCtrl> rayPalCtrl;
};

using RedeemLoginUIRealize = RedeemLoginUI;  // the view binds its own package

RedeemLoginUICtrl::RedeemLoginUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenCashLoginUI, UICtrlMsg::C_CloseCashLoginUI) {}

void RedeemLoginUICtrl::Init() {
    if (CommonUIConfig::RedeemUI_) ScreenCtrl::Init();
}

void RedeemLoginUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::BindLoginTokenFinish, {this, &RedeemLoginUICtrl::OnAccountBound});
    Listen(ctrlDispatcher, CtrlMsg::BindMobileFinish, {this, &RedeemLoginUICtrl::OnAccountBound});
    Listen(ctrlDispatcher, CtrlMsg::FinishCardRedeem, {this, &RedeemLoginUICtrl::FinishCardRedeem});
}

void RedeemLoginUICtrl::OpenUI(const Payload& item) {
    // The payload's type decides which offer is set, and a payload of another type sets neither.
    // This has to happen before ScreenCtrl::OpenUI, because the view's OnOpen reads the offer.
    if (const auto* card = item.As<GiftCardData>()) diamondCard = *card;
    if (const auto* row = item.As<RedeemVO>()) paypalCard = *row;
    ScreenCtrl::OpenUI(item);
}

void RedeemLoginUICtrl::CloseUI(const Payload& args) {
    ScreenCtrl::CloseUI(args);
    // A gift card left here would win over a cash-out chosen next, since it is tested first.
    diamondCard.reset();
    paypalCard.reset();
}

void RedeemLoginUICtrl::EmailLogin() {
    const std::string email = Ui()->Email();
    const std::string retyped = Ui()->RetypeEmail();
    if (email.empty() || retyped.empty()) return Toast(kEmailBlank);
    // Refuses only if both entries are malformed. If just one is, they differ and the next check
    // reports that, so an address that passes both checks is well formed.
    if (!CheckMgr::IsEmail(email) && !CheckMgr::IsEmail(retyped)) return Toast(kEmailWrong);
    if (email != retyped) return Toast("EMAIL NOT EQUAL");
    if (!JudgeConsumption()) return;
    // A table value of 3 refuses a player with 2 active days and admits one with 3.
    if (CommonVOModel::Value(kActiveDaysNeeded) > static_cast<float>(PreferencesMgr::Instance().AllActiveDays())) {
        Toast("NOT ENOUGH Active days");
        return PPTips::Instance().OpenDiaTip();
    }
    RedeemCard(email);
}

// Signing in stands in for typing the address twice and sends at once: the balance is the server's to judge. Only an
// address is still needed, and one that ends after the answer must not redeem again.
void RedeemLoginUICtrl::OnAccountBound() {
    // The binding messages can arrive while this screen is closed, so IsOpen() is tested before
    // Ui() is used.
    if (!IsOpen() || Ui()->ShowsResult()) return;
    const std::string typed = Ui()->Email();
    // A valid typed address wins over the one in the player's profile, which also stands in for a
    // malformed entry. The message below is therefore reached only when neither is usable, and its
    // wording depends on whether anything was typed.
    const std::string email = CheckMgr::IsEmail(typed) ? typed : CommonGlobal::Instance().UserPersonal().email;
    if (!CheckMgr::IsEmail(email)) return Toast(typed.empty() ? kEmailBlank : kEmailWrong);
    RedeemCard(email);
}

bool RedeemLoginUICtrl::JudgeConsumption() const {
    const CommonGlobal& player = CommonGlobal::Instance();
    if (diamondCard) return Require(player.Diamonds() >= diamondCard->credit, "NOT ENOUGH DIAMONDS");
    // Without an offer it refuses silently, as there is nothing to report on.
    if (!paypalCard) return false;
    // Compares with the whole units of the local amount: for 10.75, a balance of 10 passes here
    // and the server decides.
    return Require(player.Cash() >= std::trunc(PayPalCardModel::LocalAmount(*paypalCard)), "NOT ENOUGH CASH");
}

// Sends a copy of the offer with the address. RedeemCtrl drops the message while a request of the
// same kind is pending.
void RedeemLoginUICtrl::RedeemCard(const std::string& email) {
    if (diamondCard) {
        ctrlDispatcher->Dispatch(CtrlMsg::RedeemGifts, RedeemGiftCardInfo{email, *diamondCard});
    } else if (paypalCard) {
        ctrlDispatcher->Dispatch(CtrlMsg::RedeemPayPal, RedeemPayPalCardInfo{email, *paypalCard});
    }
}

void RedeemLoginUICtrl::FinishCardRedeem(const Payload& text) {
    // An answer that arrives after the player has closed the screen is not shown.
    if (IsOpen()) Ui()->ShowResult(text.Get<std::string>());
}

}  // namespace tarvexo
