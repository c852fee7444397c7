// What the cash-card redeem pages share: their bases, and the dialogs that they open from one another.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/app/protocol/records/redeem_records.h"
#include "game/app/tables/card_tables.h"
#include "game/reward/cashcard/pp_card_ctrl.h"
#include "game/reward/pages/base_page.h"
#include "game/reward/pages/zq_ui_tool_ctrl.h"

namespace tarvexo {

// The registered redeem controller, or else one of the page's own.
class PpCardCtrlUser {
protected:
    PPCardCtrl& ppCardCtrl();

private:
    std::unique_ptr<PPCardCtrl> own_;
};

class BasePpCardPrefab : public BasePrefab, protected PpCardCtrlUser {};

class BasePpCardDialog : public OkDialog, protected PpCardCtrlUser {};

// A dialog about one card. It keeps a copy, which a reload of the tables cannot take away.
class CardDialog : public BasePpCardDialog {
public:
    // Null when the template does not open or is no such dialog.
    static CardDialog* Open(std::string_view path, const PpCardVO& card);

    virtual void SetData(const PpCardVO& card) { ppCardVo = card; }

protected:
    void OpenTips() const;

    std::optional<PpCardVO> ppCardVo;
};

struct PpCardPictures {
    static constexpr const char* kGiftCard = "Image/Redeem/ppk/amazon";
    static constexpr const char* kCash = "Image/Redeem/ppk/paypal_1";
    static constexpr const char* kCashTask = "Image/Redeem/ppk/paypal_kkk";
};

bool IsGiftCard(const PpCardVO& card);
// "$50 usd", with the number at that size.
std::string CardValueText(const PpCardVO& card, int numberSize = 50);

void OpenPpCardBalance();
void OpenOutOfStock();
void OpenHostFeedback();
// What follows the stock check of a card that the player picked: the confirm dialog, or the out-of-stock dialog.
void ShowStockAnswer(const PpCardVO& card, bool inStock);
// The out-of-stock dialog, and the reason for the statistics.
void ShowRedeemFailure(const PpCardVO& card, const char* reason);

// The records of UpdateUI_PpCardRedeemHistory; null, and logged, when there are none.
const std::vector<SpecCoinRecordData>* HistoryIn(const Payload& payload);

}  // namespace tarvexo
