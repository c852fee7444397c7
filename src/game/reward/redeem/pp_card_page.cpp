/*
 * Carries out the steps that the cash-card pages have in common: finding a controller, opening a
 * dialog and handing it its card, and acting on a stock answer. A positive answer goes through
 * CardDialog::Open to the confirm dialog, a negative one through ShowRedeemFailure to the
 * out-of-stock dialog and a statistics event.
 */
#include "game/reward/redeem/pp_card_page.h"

#include "framework/platform/channel/channel.h"
#include "framework/platform/channel/channel_mgr.h"
#include "runtime/io/text_format.h"

namespace tarvexo {

PPCardCtrl& PpCardCtrlUser::ppCardCtrl() {
    // Looked up on each call, so a controller that is registered later takes over from the page's
    // own.
    if (PPCardCtrl* registered = PPCardCtrl::TryInstance()) return *registered;
    own_ = Create<PPCardCtrl>();
    return *own_;
}

CardDialog* CardDialog::Open(std::string_view path, const PpCardVO& card) {
    auto* dialog = ZqUIToolCtrl::Instance().Open<CardDialog>(path);
    // SetData is virtual, so the concrete dialog fills its own view here, after it has opened.
    if (dialog) dialog->SetData(card);
    return dialog;
}

void CardDialog::OpenTips() const {
    auto* tips = ZqUIToolCtrl::Instance().Open<CardDialog>(ZqPrefabPathConst::PpCardTipsPrefab);
    if (tips && ppCardVo) tips->SetData(*ppCardVo);
}

bool IsGiftCard(const PpCardVO& card) {
    return card.giftCardType == PpCardType::kGiftCard;
}

std::string CardValueText(const PpCardVO& card, int numberSize) {
    // A reward of 50 at size 55 gives "$<size=55>50</size> usd".
    return Format("$<size={0}>{1}</size> usd", numberSize, card.reward);
}

void OpenPpCardBalance() {
    ZqUIToolCtrl::Instance().OpenPrefab(ZqPrefabPathConst::PpCardBalancePrefab);
}

void OpenOutOfStock() {
    ZqUIToolCtrl::Instance().OpenPrefab(ZqPrefabPathConst::PpCardRedeemWaitPrefab);
}

void OpenHostFeedback() {
    Channel::Current().feedback();
}

void ShowStockAnswer(const PpCardVO& card, bool inStock) {
    if (inStock) {
        CardDialog::Open(ZqPrefabPathConst::PpCardConfirmInfoPrefab, card);
    } else {
        ShowRedeemFailure(card, "no_order_check");
    }
}

void ShowRedeemFailure(const PpCardVO& card, const char* reason) {
    OpenOutOfStock();
    // The parameter joins reward and reason: a 50 card that is out of stock sends
    // "50_no_order_check".
    ChannelMgr::Instance().SendStatisticEventWithParam("pp_card_redeem_fail",
                                                       std::to_string(card.reward) + "_" + reason);
}

const std::vector<SpecCoinRecordData>* HistoryIn(const Payload& payload) {
    return ListIn<std::vector<SpecCoinRecordData>>(payload, "[GiftBalancePrefab] GiftBalance", false);
}

}  // namespace tarvexo
