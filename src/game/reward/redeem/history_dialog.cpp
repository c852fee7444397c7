// The dialog that lists the player's cash-outs as the server has them.
#include <utility>

#include "framework/core/timer/date_time_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/reward/core/zq_language.h"
#include "game/reward/redeem/history_row.h"
#include "game/reward/redeem/order_timeline.h"
#include "game/reward/redeem/pp_card_page.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/io/text_format.h"

namespace tarvexo {

void HistoryRow::Describe(FieldList& fields) {
    fields.Add("timeText", &HistoryRow::timeText)
        .Add("giftText", &HistoryRow::giftText)
        .Add("statusText", &HistoryRow::statusText);
}

std::string HistoryRow::getStatusStr(int status, const char* doneText) {
    switch (status) {
        case CashOrderStatus::kFailed:
            return ZqLanguageKey::failed;
        case CashOrderStatus::kViolation:
            return ZqLanguageKey::violation;
        case CashOrderStatus::kDone:
            return doneText;
        case CashOrderStatus::kPending:
            return ZqLanguageKey::pending;
        default:
            return ZqLanguageKey::processing;
    }
}

void HistoryRow::Show(int timestamp, std::string gift, const std::string& status) {
    ShowText(timeText, DateTimeMgr::TimestampToString(timestamp));
    ShowText(giftText, std::move(gift));
    ShowKey(statusText, status);
}

namespace {

class PpCardBalanceItemPrefab final : public HistoryRow {
public:
    void SetData(const SpecCoinRecordData& record) {
        const std::string kind = record.redeem_type == SpecCoinType::kCashCard ? "paypal " : "amazon ";
        Show(record.time, kind + record.currency + ToText(record.amount),
             getStatusStr(HistoryStatusOf(record), ZqLanguageKey::succeed));
    }

    // Of the first card of that kind and value; 0 when there is none.
    static int FindCardId(int giftCardType, int amount) {
        if (giftCardType == 0 || amount == 0) return 0;
        for (const PpCardVO& card : PpCardVOModel::Instance().GetList()) {
            if (card.giftCardType == giftCardType && card.reward == amount) return card.id;
        }
        return 0;
    }
};
TARVEXO_COMPONENT(PpCardBalanceItemPrefab);

class PpCardBalancePrefab final : public BasePpCardDialog {
    using Self = PpCardBalancePrefab;

public:
    static void Describe(FieldList& fields) {
        OkDialog::Describe(fields);
        fields.Add("balanceScrollRect", &Self::balanceScrollRect)
            .Add("giftBalanceItemPrefab", &Self::giftBalanceItemPrefab)
            .Add("btn_Feedback", &Self::btn_Feedback)
            .Add("timeText", &Self::timeText)
            .Add("giftText", &Self::giftText)
            .Add("statusText", &Self::statusText)
            .Add("okText", &Self::okText)
            .Add("titleText", &Self::titleText);
    }

    void OnStart() override {
        BasePpCardDialog::OnStart();
        OnClick(btn_Feedback, &OpenHostFeedback);
        ListenToScreens(UICtrlMsg::UpdateUI_PpCardRedeemHistory, {this, &Self::On_UpdateUI_PpCardRedeemHistory});
        ppCardCtrl().FetchRedeemHistory();
        ShowKey(timeText, ZqLanguageKey::Time);
        ShowKey(giftText, ZqLanguageKey::Gift);
        ShowKey(statusText, ZqLanguageKey::Status);
        ShowKey(okText, ZqLanguageKey::Ok);
        ShowKey(titleText, ZqLanguageKey::Balance);
    }

    // The cards' ids run from 1; null for any other index.
    static const PpCardVO* GetPPCardVo(int index) {
        const PpCardVOModel& cards = PpCardVOModel::Instance();
        return index >= 1 && index <= std::ssize(cards.GetList()) ? cards.GetVO(index) : nullptr;
    }

private:
    void On_UpdateUI_PpCardRedeemHistory(const Payload& history) {
        const auto* records = HistoryIn(history);
        if (!records) return;
        ClearRows(balanceScrollRect);
        for (const SpecCoinRecordData& record : *records) {
            if (auto* row = AddRow<PpCardBalanceItemPrefab>(balanceScrollRect, giftBalanceItemPrefab))
                row->SetData(record);
        }
    }

    Handle<CanvasScrollView> balanceScrollRect;
    TemplatePtr giftBalanceItemPrefab;
    Handle<CanvasButton> btn_Feedback;
    Handle<CanvasText> timeText;
    Handle<CanvasText> giftText;
    Handle<CanvasText> statusText;
    Handle<CanvasText> okText;
    Handle<CanvasText> titleText;
};
TARVEXO_COMPONENT(PpCardBalancePrefab);

}  // namespace
}  // namespace tarvexo
