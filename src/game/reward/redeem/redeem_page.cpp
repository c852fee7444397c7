// The cash-card redeem page: the player's orders, then the cards that can still be had. It also turns the server's
// history into stored orders.
#include <utility>

#include "framework/core/timer/timer_util.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/reward/core/zq_language.h"
#include "game/reward/redeem/order_item.h"
#include "game/reward/redeem/pp_card_page.h"
#include "runtime/engine/log.h"
#include "runtime/engine/templates/fields.h"

namespace tarvexo {
namespace {

// A row for one card that can still be had. A click starts a stock check, whose answer goes out as
// a screen message that each row hears, so the row has to recognise its own answer by card id.
class PpCardRedeemItemPrefab final : public ListeningComponent {
public:
    static void Describe(FieldList& fields) {
        fields.Add("itemBtn", &PpCardRedeemItemPrefab::itemBtn)
            .Add("rewardText", &PpCardRedeemItemPrefab::rewardText)
            .Add("rewardNumber", &PpCardRedeemItemPrefab::rewardNumber);
    }

    void OnStart() override {
        OnClick(itemBtn, {this, &PpCardRedeemItemPrefab::OnItemBtnClick});
        ListenToScreens(UICtrlMsg::UpdateUI_PpCardInventoryStatus,
                        {this, &PpCardRedeemItemPrefab::On_UpdateUI_PpCardInventoryStatus});
    }

    void SetData(const PpCardVO& card) {
        ppCardVo = card;
        ShowText(rewardText, CardValueText(card, kNumberSize));
        ShowText(rewardNumber, std::to_string(card.reward));
    }

private:
    static constexpr int kNumberSize = 55;

    void OnItemBtnClick() {
        // Until SetData has run there is no card to ask about, and the click does nothing.
        if (!ppCardVo) return;
        PPCardCtrl& cards = PPCardCtrl::Instance();
        cards.OpenConfirmInfo = true;
        cards.FetchPpCardInventoryStatus(*ppCardVo);
    }

    void On_UpdateUI_PpCardInventoryStatus(const Payload& inStock) {
        PPCardCtrl& cards = PPCardCtrl::Instance();
        // The awaited card and the answered card must both be this row's. If card 5 is awaited and
        // the answer is for card 3, neither row reacts.
        if (!ppCardVo || cards.awaitedCardId != ppCardVo->id || cards.AnsweredCardId() != ppCardVo->id) return;
        // Cleared before the dialog opens, so a repeated answer no longer matches a row whose card
        // id is not 0.
        cards.awaitedCardId = 0;
        // A payload that holds no bool counts as out of stock.
        ShowStockAnswer(*ppCardVo, inStock.GetOr(false));
    }

    Handle<CanvasButton> itemBtn;
    Handle<CanvasText> rewardText;
    Handle<CanvasText> rewardNumber;
    std::optional<PpCardVO> ppCardVo;
};
TARVEXO_COMPONENT(PpCardRedeemItemPrefab);

// Rebuilds its scroll view whenever a card list arrives, and takes new orders from the history
// into the preferences. A new order leads to another request for the card list, so that the page
// can move the card to the orders.
class PpCardRedeemPrefab final : public BasePpCardPrefab {
public:
    static void Describe(FieldList& fields) {
        using Self = PpCardRedeemPrefab;
        BasePage::Describe(fields);
        fields.Add("ppCardScrollView", &Self::ppCardScrollView)
            .Add("ppCardRedeemItemPrefab", &Self::ppCardRedeemItemPrefab)
            .Add("AnimationRedeemItemPrefab", &Self::AnimationRedeemItemPrefab)
            .Add("ppCardHaveRedeemItemPrefab", &Self::ppCardHaveRedeemItemPrefab)
            .Add("AnimationHaveRedeemItemPrefab", &Self::AnimationHaveRedeemItemPrefab)
            .Add("balanceBtn", &Self::balanceBtn)
            .Add("tipsBtn", &Self::tipsBtn)
            .Add("btn_Feedback", &Self::btn_Feedback);
    }

    void OnStart() override {
        BasePage::OnStart();
        ShowToolbar();
        SetTitle(ZqLanguageKey::Redeem);
        ListenToScreens(UICtrlMsg::UpdateUI_PpCardEnableList, {this, &PpCardRedeemPrefab::OnUpdateUI_PpCardEnableList});
        ListenToScreens(UICtrlMsg::UpdateUI_PpCardRedeemHistory,
                        {this, &PpCardRedeemPrefab::On_UpdateUI_PpCardRedeemHistory});
        // Asked for only after both listeners are in place, so that an early answer is not missed.
        ppCardCtrl().FetchPpCardEnableList();
        OnClick(balanceBtn, &OpenPpCardBalance);
        OnClick(tipsBtn, [] { ZqUIToolCtrl::Instance().OpenPrefab(ZqPrefabPathConst::PpCardRedeemTips); });
        OnClick(btn_Feedback, &OpenHostFeedback);
    }

private:
    static constexpr float kRebuildRetrySeconds = 0.5f;

    void OnUpdateUI_PpCardEnableList(const Payload& list) {
        PPCardCtrl& cards = ppCardCtrl();
        // True means that a rebuild is running. A list that comes in meanwhile is kept by value in
        // the timer's callback and tried again every half second until the flag is clear.
        if (cards.canUpdata) {
            TimerUtil::GlobalTimer().AddTimer(kRebuildRetrySeconds,
                                              {this, [this, list] { OnUpdateUI_PpCardEnableList(list); }});
            return;
        }
        cards.canUpdata = true;
        // A failed rebuild must not leave the flag set, or no later one would run.
        RunGuarded([&] {
            PpCardAbleList();
            // A payload without a list adds no cards, and the order rows built just before stay.
            AddCardItems(list.GetOr(PpCardList()));
        });
        cards.canUpdata = false;
    }

    // First half of a rebuild. It empties the whole scroll view, so it has to run before
    // AddCardItems, whose rows it would otherwise remove.
    void PpCardAbleList() {
        ClearRows(ppCardScrollView);
        const std::optional<PpCardList> redeemed = ppCardCtrl().GetPPCardAbleList();
        // Without a list from the controller no order rows are made, not even for the orders
        // stored under ids from 99 up. The available cards still follow.
        if (!redeemed) return;
        for (const RedeemHistoryTime& order : PreferencesMgr::Instance().NewRedeemHistoryTime()) {
            // Orders from 99 up are not cards of the table, so their rows are filled from the
            // stored record. Order 102 is added here, while order 12 has to come from the loop
            // below.
            if (order.id >= kFirstRedeemOrderId) AddOrderItem(ppCardHaveRedeemItemPrefab, order);
        }
        for (const PpCardVO* card : *redeemed) {
            const RedeemHistoryTime* order = FindStoredOrder(card->id);
            // A card without a stored order gets no row here.
            if (!order) continue;
            // The type comes from the stored order and not from the card, so the row keeps the
            // look of what was ordered even if the table now says otherwise.
            const bool isGiftCard = order->type == PpCardType::kGiftCard;
            AddOrderItem(isGiftCard ? AnimationHaveRedeemItemPrefab : ppCardHaveRedeemItemPrefab, *card);
        }
    }

    // The type of data picks the SetData overload of the row: a stored order or a card. A row that
    // cannot be made is left out.
    void AddOrderItem(const TemplatePtr& row, const auto& data) {
        if (auto* item = AddRow<PpCardHaveRedeemItemPrefab>(ppCardScrollView, row)) item->SetData(data);
    }

    void AddCardItems(const PpCardList& cards) {
        for (const PpCardVO* card : cards) {
            // Nothing is stored for these cards yet, so the table's own type picks the template.
            const TemplatePtr& row = IsGiftCard(*card) ? AnimationRedeemItemPrefab : ppCardRedeemItemPrefab;
            if (auto* item = AddRow<PpCardRedeemItemPrefab>(ppCardScrollView, row)) item->SetData(*card);
        }
    }

    void On_UpdateUI_PpCardRedeemHistory(const Payload& history) {
        const auto* records = HistoryIn(history);
        if (!records) return;
        PreferencesMgr& prefs = PreferencesMgr::Instance();
        for (const SpecCoinRecordData& record : *records) {
            // Skipping stored ids makes a repeated history harmless: an order keeps the time and
            // amount with which it was first stored. Id 0 is not taken as an order.
            if (record.item_id == 0 || FindStoredOrder(record.item_id)) continue;
            // Any redeem type other than the cash card is stored as a gift card.
            const bool isCash = record.redeem_type == SpecCoinType::kCashCard;
            prefs.NewRedeemHistoryTime().push_back({.id = record.item_id,
                                                    .time = record.time,
                                                    .type = isCash ? PpCardType::kCash : PpCardType::kGiftCard,
                                                    .reward = record.amount});
            // Saving and asking for the list happen once for each new order. A history of five
            // records with two new ones does both twice, and one with nothing new does neither, so
            // it sets off no further request.
            prefs.SaveNewRedeemHistoryTime();
            ppCardCtrl().FetchPpCardEnableList();
        }
    }

    Handle<CanvasScrollView> ppCardScrollView;
    TemplatePtr ppCardRedeemItemPrefab;
    TemplatePtr AnimationRedeemItemPrefab;
    TemplatePtr ppCardHaveRedeemItemPrefab;
    TemplatePtr AnimationHaveRedeemItemPrefab;
    Handle<CanvasButton> balanceBtn;
    Handle<CanvasButton> tipsBtn;
    Handle<CanvasButton> btn_Feedback;
};
TARVEXO_COMPONENT(PpCardRedeemPrefab);

}  // namespace
}  // namespace tarvexo
