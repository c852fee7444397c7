// The dialog that lists the gift cards that the player has redeemed for diamonds.
#include <vector>

#include "framework/core/app/module_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/protocol/records/info_records.h"
#include "game/redeem/pages/balance_ctrl.h"
#include "game/reward/pages/base_page.h"
#include "game/reward/redeem/history_row.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

// One redeemed card in the list; the layout and the three texts it fills come from HistoryRow.
class GiftBalanceItemPrefab final : public HistoryRow {
public:
    void setData(const GiftRecordData& record) {
        // The middle text is the currency, the amount without a gap, a space and then the
        // provider.
        Show(record.time, record.currency + ToText(record.amount) + " " + record.provider,
             getStatusStr(record.status, "succeed"));
    }
};
TARVEXO_COMPONENT(GiftBalanceItemPrefab);

class GiftBalancePrefab final : public OkDialog {
public:
    static void Describe(FieldList& fields) {
        OkDialog::Describe(fields);
        fields.Add("balanceScrollRect", &GiftBalancePrefab::balanceScrollRect)
            .Add("giftBalanceItemPrefab", &GiftBalancePrefab::giftBalanceItemPrefab);
    }

    void OnStart() override {
        ShowBg();
        CloseOn(okBtn);
        // The listener is registered before the request goes out, so the answer cannot arrive
        // unheard.
        ListenToScreens(UICtrlMsg::UpdateUI_GiftBalance, {this, &GiftBalancePrefab::OnRecords});
        ModuleMgr::Ctrl<BalanceCtrl>().FetchGiftsListBalance();
    }

private:
    // Runs for each info reply that carries gift records, including one that another request
    // caused, so it can run more than once while the dialog is open.
    void OnRecords(const Payload& payload) {
        const auto* records = ListIn<std::vector<GiftRecordData>>(payload, "[GiftBalancePrefab] GiftBalance", true);
        if (!records) return;
        // The message holds a full list, not additions; leaving the old rows would show records
        // twice. When there are no records, no message comes and this code does not run.
        ClearRows(balanceScrollRect);
        for (const GiftRecordData& record : *records) {
            if (auto* row = AddRow<GiftBalanceItemPrefab>(balanceScrollRect, giftBalanceItemPrefab))
                row->setData(record);
        }
    }

    Handle<CanvasScrollView> balanceScrollRect;
    TemplatePtr giftBalanceItemPrefab;
};
TARVEXO_COMPONENT(GiftBalancePrefab);

}  // namespace
}  // namespace tarvexo
