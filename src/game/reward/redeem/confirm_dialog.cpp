// Takes the e-mail address twice, checks the card's stock once more and sends the redeem.
#include <utility>

#include "framework/core/event/app_msg.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/reward/core/zq_language.h"
#include "game/reward/core/zq_tools.h"
#include "game/reward/pages/email_entry.h"
#include "game/reward/redeem/order_submitted_dialog.h"
#include "game/reward/redeem/pp_card_page.h"
#include "runtime/engine/templates/fields.h"

namespace tarvexo {
namespace {

class PpCardConfirmInfoPrefab final : public CardDialog {
    using Self = PpCardConfirmInfoPrefab;

public:
    static void Describe(FieldList& fields) {
        BaseDialog::Describe(fields);
        fields.Add("balanceBtn", &Self::balanceBtn)
            .Add("tipsBtn", &Self::tipsBtn)
            .Add("cashOutBtn", &Self::cashOutBtn)
            .Add("emailInputField", &Self::emailInputField)
            .Add("emailConfirmInputField", &Self::emailConfirmInputField)
            .Add("titleText", &Self::titleText)
            .Add("desText", &Self::desText)
            .Add("inputText", &Self::inputText)
            .Add("inputAgainText", &Self::inputAgainText)
            .Add("cashOutText", &Self::cashOutText)
            .Add("img", &Self::img)
            .Add("text_value", &Self::text_value);
    }

    void OnStart() override {
        CardDialog::OnStart();
        ListenToScreens(UICtrlMsg::UpdateUI_PpCardInventoryStatus, {this, &Self::On_UpdateUI_PpCardInventoryStatus});
        ListenToScreens(UICtrlMsg::UpdateUI_PpCardRedeemStatus, {this, &Self::On_UpdateUI_PpCardRedeemStatus});
        Listen(AppDispatcher::Instance(), AppMsg::WebSocketServer_Disconnect, {this, &Self::StopWaiting});
        OnClick(balanceBtn, &OpenPpCardBalance);
        OnClick(tipsBtn, {this, [this] { OpenTips(); }});
        OnClick(cashOutBtn, {this, &Self::OnCashOutBtnClick});
        ShowKey(titleText, ZqLanguageKey::Confirm_Information);
        ShowKey(desText, "This gift card is ready, Pleaseinput your REAL email address.");
        ShowKey(inputText, ZqLanguageKey::Please_enter_your_email_address);
        ShowKey(inputAgainText, ZqLanguageKey::Please_enter_again);
        ShowKey(cashOutText, ZqLanguageKey::Redeem);
    }

    void SetData(const PpCardVO& card) override {
        CardDialog::SetData(card);
        ShowSprite(img, IsGiftCard(card) ? PpCardPictures::kGiftCard : PpCardPictures::kCash);
        ShowText(text_value, CardValueText(card));
    }

private:
    void ShowLoading() { cashOutBtn->interactable = false; }
    void HideLoading() { cashOutBtn->interactable = true; }

    void OnCashOutBtnClick() {
        checkedEmail_ = CheckEmail();
        if (!checkedEmail_ || !ppCardVo) return;
        ShowLoading();
        if (!ppCardCtrl().FetchPpCardInventoryStatus(*ppCardVo)) StopWaiting();
    }

    // No answer will come; the player may try again.
    // The address, when both fields hold the same valid one; otherwise a tip has said what is wrong.
    std::optional<std::string> CheckEmail() const { return CheckedEmail(*emailInputField, *emailConfirmInputField); }

    void StopWaiting() {
        checkedEmail_.reset();
        isRedeeming_ = false;
        HideLoading();
    }

    void On_UpdateUI_PpCardInventoryStatus(const Payload& inStock) {
        if (!checkedEmail_ || !ppCardVo || ppCardCtrl().AnsweredCardId() != ppCardVo->id) return;
        const std::string email = *std::exchange(checkedEmail_, std::nullopt);
        if (!inStock.GetOr(false)) {
            OpenOutOfStock();
            Close();
        } else if (ppCardCtrl().DoRedeem(*ppCardVo, email)) {
            isRedeeming_ = true;
        } else {
            ShowRedeemAnswer(false);
        }
    }

    // Another page's redeem, such as a cash-out of the whole balance, is answered on the same message.
    void On_UpdateUI_PpCardRedeemStatus(const Payload& accepted) {
        if (std::exchange(isRedeeming_, false)) ShowRedeemAnswer(accepted.GetOr(false));
    }

    void ShowRedeemAnswer(bool accepted) {
        if (!ppCardVo) return;
        if (accepted) {
            ShowSubmitted();
        } else {
            ShowRedeemFailure(*ppCardVo, "server_error");
        }
        Close();
    }

    void ShowSubmitted() {
        using Submitted = PpCardRedeemSuccessTipPrefab;
        if (auto* dialog = ZqUIToolCtrl::Instance().Open<Submitted>(ZqPrefabPathConst::PpCardRedeemSuccessTipPrefab))
            dialog->SetData(*ppCardVo, ZqUtils::GetCurrTimestamp(), Submitted::Phase::Processing);
        ChannelMgr::Instance().SendStatisticEventWithParam("pp_card_redeem_success", std::to_string(ppCardVo->reward));
    }

    void Close() {
        HideLoading();
        OnCloseBtnClick();
    }

    Handle<CanvasButton> balanceBtn;
    Handle<CanvasButton> tipsBtn;
    Handle<CanvasButton> cashOutBtn;
    Handle<CanvasInput> emailInputField;
    Handle<CanvasInput> emailConfirmInputField;
    Handle<CanvasText> titleText;
    Handle<CanvasText> desText;
    Handle<CanvasText> inputText;
    Handle<CanvasText> inputAgainText;
    Handle<CanvasText> cashOutText;
    Handle<CanvasText> text_value;
    Handle<CanvasImage> img;
    // Held from this dialog's own stock check to its answer.
    std::optional<std::string> checkedEmail_;
    // From this dialog's own redeem to its answer.
    bool isRedeeming_ = false;
};
TARVEXO_COMPONENT(PpCardConfirmInfoPrefab);

}  // namespace
}  // namespace tarvexo
