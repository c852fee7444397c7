// Redeeming diamonds by country: the page with its two lists, the e-mail dialog and the success dialog.
#include <string>
#include <utility>
#include <vector>

#include "framework/core/app/module_mgr.h"
#include "framework/core/event/app_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/redeem/pages/redeem_input_email_dialog.h"
#include "game/redeem/pages/zq_redeem_ctrl.h"
#include "game/reward/core/zq_language.h"
#include "game/reward/core/zq_tools.h"
#include "game/reward/pages/email_entry.h"
#include "game/reward/pages/zq_ui_tool_ctrl.h"
#include "runtime/engine/log.h"
#include "runtime/engine/templates/fields.h"

namespace tarvexo {
namespace {

// The server's texts become part of a resource path, which they must not lead out of.
bool IsPlainName(const std::string& name) {
    // Either slash, or two dots in a row anywhere, fails the test: "US" passes, while "a/b" and
    // "v1..2" do not.
    return name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
}

// A code that fails the name test still gets its display text; only the flag is left as it was.
void ShowCountry(const std::string& code, const Handle<CanvasImage>& flag, const Handle<CanvasText>& name) {
    if (IsPlainName(code)) ShowSprite(flag, RedeemTools::GetCountryIconPathByCode(code));
    ShowText(name, RedeemTools::getLanguageDisplayName(code));
}

// Used by both the gift rows and the e-mail dialog, so a card looks the same in each. The currency
// stands directly before the amount, and a provider that fails the name test leaves the picture
// unchanged.
void ShowGift(const Gifts& gift, const Handle<CanvasImage>& picture, const Handle<CanvasText>& price,
              const Handle<CanvasText>& coins) {
    if (IsPlainName(gift.provider)) ShowSprite(picture, RedeemTools::getCardProviderIconPath(gift.provider));
    ShowText(price, gift.currency + ToText(gift.amount));
    ShowText(coins, std::to_string(gift.credit));
}

// A row of the country list. It keeps its own copy of the code and hands that to the page's
// delegate when tapped.
class NationListItemPrefab final : public Component {
public:
    static void Describe(FieldList& fields) {
        fields.Add("nationImg", &NationListItemPrefab::nationImg)
            .Add("nationNameTextMesh", &NationListItemPrefab::nationNameTextMesh);
    }

    void OnStart() override {
        Log::Info("NationListItemPrefab  Start");
        OnClick(Object().GetComponent<CanvasButton>(), {this, &NationListItemPrefab::Select});
    }

    void setData(const std::string& code, Delegate<void(const std::string&)> action) {
        _countryCode = code;
        _action = std::move(action);
        Log::Info("NationListItemPrefab setData");
        ShowCountry(code, nationImg, nationNameTextMesh);
    }

private:
    void Select() {
        // The code is empty until setData has run, so a tap before that does nothing, and the
        // delegate is not called unset.
        if (!_countryCode.empty()) _action(_countryCode);
    }

    Handle<CanvasImage> nationImg;
    Handle<CanvasText> nationNameTextMesh;
    std::string _countryCode;
    Delegate<void(const std::string&)> _action;
};
TARVEXO_COMPONENT(NationListItemPrefab);

// A row of the gift list. It holds a copy of the whole gift, because the list in the message need
// not outlive the handler that builds the rows.
class GiftItemPrefab final : public Component {
public:
    static void Describe(FieldList& fields) {
        fields.Add("providerTextMesh", &GiftItemPrefab::providerTextMesh)
            .Add("providerImg", &GiftItemPrefab::providerImg)
            .Add("priceText", &GiftItemPrefab::priceText)
            .Add("coinsTextMesh", &GiftItemPrefab::coinsTextMesh);
    }

    void OnStart() override {
        // The lambda reads _gifts and _action at the moment of the tap, so setData may run after
        // the click handler is registered.
        OnClick(Object().GetComponent<CanvasButton>(), {this, [this] { _action(_gifts); }});
    }

    void setData(const Gifts& gift, Delegate<void(const Gifts&)> action) {
        _gifts = gift;
        _action = std::move(action);
        ShowText(providerTextMesh, gift.provider);
        ShowGift(gift, providerImg, priceText, coinsTextMesh);
    }

private:
    Handle<CanvasText> providerTextMesh;
    Handle<CanvasImage> providerImg;
    Handle<CanvasText> priceText;
    Handle<CanvasText> coinsTextMesh;
    Gifts _gifts;
    Delegate<void(const Gifts&)> _action;
};
TARVEXO_COMPONENT(GiftItemPrefab);

// The page works as a chain: the country answer selects the first country, the selection requests
// that country's gifts, the gift answer fills the second list, and a tap on a gift opens the
// e-mail dialog.
class RedeemPrefab final : public BasePrefab {
public:
    static void Describe(FieldList& fields) {
        BasePage::Describe(fields);
        fields.Add("nationImg", &RedeemPrefab::nationImg)
            .Add("nationNameTextMesh", &RedeemPrefab::nationNameTextMesh)
            .Add("nationBtn", &RedeemPrefab::nationBtn)
            .Add("nationScrollRect", &RedeemPrefab::nationScrollRect)
            .Add("giftListScrollRect", &RedeemPrefab::giftListScrollRect)
            .Add("nationListItemPrefab", &RedeemPrefab::nationListItemPrefab)
            .Add("giftItemPrefab", &RedeemPrefab::giftItemPrefab);
    }

    void OnStart() override {
        ShowToolbar();
        ModuleMgr::Ctrl<ZqRedeemCtrl>().FetchCountryList();
        // The button toggles the country list: shown becomes hidden and the other way round.
        OnClick(nationBtn, {this, [this] { SetShown(nationScrollRect, !nationScrollRect->Object().IsActive()); }});
        ListenToScreens(UICtrlMsg::UpdateUI_RedeemCountryList, {this, &RedeemPrefab::OnCountryList});
        ListenToScreens(UICtrlMsg::UpdateUI_RedeemGiftList, {this, &RedeemPrefab::OnGiftList});
    }

private:
    void OnCountryList(const Payload& payload) {
        const auto* codes = ListIn<std::vector<std::string>>(payload, "[RedeemPrefab] countryList", true);
        if (!codes) return;
        ClearRows(nationScrollRect);
        // front() needs at least one code; ZqRedeemCtrl sends no message for an empty list.
        // Choosing the first country here fills the gift list without a tap, and also folds the
        // country list.
        OnNationListClick(codes->front());
        for (const std::string& code : *codes) {
            if (auto* row = AddRow<NationListItemPrefab>(nationScrollRect, nationListItemPrefab))
                row->setData(code, {this, &RedeemPrefab::OnNationListClick});
        }
    }

    // Runs for a tap on a row and for the automatic first choice. The list is hidden before the
    // code is tested, so it folds even when the code is empty.
    void OnNationListClick(const std::string& code) {
        SetShown(nationScrollRect, false);
        if (code.empty()) return;
        ShowCountry(code, nationImg, nationNameTextMesh);
        ModuleMgr::Ctrl<ZqRedeemCtrl>().FetchGiftList(code);
    }

    void OnGiftList(const Payload& payload) {
        const auto* gifts = ListIn<std::vector<Gifts>>(payload, "[RedeemPrefab] RedeemGiftList", true);
        if (!gifts) return;
        // A new answer replaces the old rows. Without the clearing, each change of country would
        // append its gifts to those of the one before.
        ClearRows(giftListScrollRect);
        for (const Gifts& gift : *gifts) {
            if (auto* row = AddRow<GiftItemPrefab>(giftListScrollRect, giftItemPrefab))
                row->setData(gift, {this, &RedeemPrefab::OnGiftItemPrefabClick});
        }
    }

    void OnGiftItemPrefabClick(const Gifts& gift) {
        // The price is checked before the dialog opens, so a player who is short of diamonds need
        // not type an address first. DoRedeem does not repeat this check.
        if (!ModuleMgr::Ctrl<ZqRedeemCtrl>().RedeemBeforeCheck(gift)) {
            ShowHostToast(ZqLanguageKey::Not_enough_coins);
            return;
        }
        auto* dialog = ZqUIToolCtrl::Instance().Open<RedeemInputEmailPrefab>(ZqPrefabPathConst::RedeemInputEmailPrefab);
        // The dialog has no gift until setData is called, and its redeem button does nothing
        // without one.
        if (dialog) dialog->setData(gift);
    }

    Handle<CanvasImage> nationImg;
    Handle<CanvasText> nationNameTextMesh;
    Handle<CanvasButton> nationBtn;
    Handle<CanvasScrollView> nationScrollRect;
    Handle<CanvasScrollView> giftListScrollRect;
    TemplatePtr nationListItemPrefab;
    TemplatePtr giftItemPrefab;
};
TARVEXO_COMPONENT(RedeemPrefab);

class RedeemSuccessPrefab final : public OkDialog {
public:
    void OnStart() override {
        ShowBg();
        CloseOn(okBtn);
    }
};
TARVEXO_COMPONENT(RedeemSuccessPrefab);

}  // namespace

void RedeemInputEmailPrefab::Describe(FieldList& fields) {
    using Self = RedeemInputEmailPrefab;
    BaseDialog::Describe(fields);
    fields.Add("providerImg", &Self::providerImg)
        .Add("priceText", &Self::priceText)
        .Add("coinsTextMesh", &Self::coinsTextMesh)
        .Add("emailInputField", &Self::emailInputField)
        .Add("emailConfirmInputField", &Self::emailConfirmInputField)
        .Add("redeemBtn", &Self::redeemBtn);
}

void RedeemInputEmailPrefab::OnStart() {
    ShowBg();
    OnClick(redeemBtn, {this, &RedeemInputEmailPrefab::OnRedeemBtnClick});
    ListenToScreens(UICtrlMsg::UpdateUI_RedeemResult, {this, &RedeemInputEmailPrefab::OnRedeemResult});
    // A lost connection may mean that no answer comes to the request under way. The button is
    // released here, or it would stay locked for as long as the dialog is open.
    Listen(AppDispatcher::Instance(), AppMsg::WebSocketServer_Disconnect,
           {this, [this] { redeemBtn->interactable = true; }});
}

// Sets the gift that a later tap redeems; the dialog keeps a copy, so the row it came from may be
// cleared meanwhile.
void RedeemInputEmailPrefab::setData(const Gifts& gift) {
    gifts = gift;
    ShowGift(gift, providerImg, priceText, coinsTextMesh);
}

void RedeemInputEmailPrefab::OnRedeemBtnClick() {
    // The button's interactable flag doubles as the mark of a request under way: it is cleared
    // before sending and set again by a failure or a disconnect.
    if (!gifts || !redeemBtn->interactable) return;
    const std::optional<std::string> email = CheckedEmail(*emailInputField, *emailConfirmInputField);
    // Without an address from CheckedEmail nothing has been locked yet, so the player can correct
    // the fields and tap again.
    if (!email) return;
    redeemBtn->interactable = false;
    // A request that did not leave gets no answer from the server, so the failure path is run by
    // hand to unlock the button and show the toast.
    if (!ModuleMgr::Ctrl<ZqRedeemCtrl>().DoRedeem(*gifts, *email)) OnRedeemResult(false);
}

void RedeemInputEmailPrefab::OnRedeemResult(const Payload& redeemed) {
    // A payload that holds no bool counts as a failure.
    if (!redeemed.GetOr(false)) {
        redeemBtn->interactable = true;
        ShowHostToast(ZqLanguageKey::Failed);
    } else if (!Object().IsDoomed()) {
        // The branch is skipped for a dialog that is already doomed, so a second success message
        // cannot open a second success dialog. The button stays locked on success, since the
        // dialog is closing.
        OnCloseBtnClick();
        ZqUIToolCtrl::Instance().OpenPrefab(ZqPrefabPathConst::RedeemSuccessPrefab);
    }
}

TARVEXO_COMPONENT(RedeemInputEmailPrefab);

}  // namespace tarvexo
