/*
 * Shows one kind of redeem record as a list of date, description and status. OpenUI stores the
 * kind in giftsType, asks RedeemCtrl for fresh records through RequsetRedeemRecord and then opens
 * the view. The view counts and draws the records already held in CommonGlobal's InfoData, and
 * does so again on Info_Updated, so it can show older records until the server's answer arrives.
 * Controller and view share giftsType, which decides both the row count and the list that a row
 * reads.
 */
#include "game/redeem/server/gift_wallet.h"

#include "framework/core/timer/date_time_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/common_global.h"
#include "game/app/session/or_empty.h"
#include "runtime/io/text_format.h"
#include "ui/C503_redeem.h"

namespace tarvexo {
namespace {

using GiftWalletItemGCtrl = C503_redeem::com_giftWalletIten;

// The server's status of a record, and the page that shows it.
constexpr std::pair<int, int> kStatusPages[] = {{0, GiftWalletItemGCtrl::Showstatus_processing},
                                                {1, GiftWalletItemGCtrl::Showstatus_succeed},
                                                {2, GiftWalletItemGCtrl::Showstatus_pending},
                                                {-1, GiftWalletItemGCtrl::Showstatus_vioaltion},
                                                {-2, GiftWalletItemGCtrl::Showstatus_failed}};

// Serves both record kinds: the overloads of DescribeRecord supply the text, while time and status
// must exist under the same names in each.
template <class Record>
void SetGiftWalletInfo(GiftWalletItemGCtrl& row, const Record& record) {
    row.text_time->SetText(DateTimeMgr::DateTimeToYYYYMMDD(DateTimeMgr::GetDateTime(record.time)));
    row.text_gift->SetText(DescribeRecord(record));
    for (const auto& [status, page] : kStatusPages) {
        if (status == record.status) row.cont_showStatus->SetSelectedIndex(page);
    }
}

}  // namespace

// Currency and amount are joined without a space: provider "P", type "T", currency "$" and amount
// 10 give "P T $10". The redeem screen also uses this text as its wallet button's title.
std::string DescribeRecord(const GiftRecordData& record) {
    return record.provider + " " + record.type + " " + record.currency + ToText(record.amount);
}

std::string DescribeRecord(const CashRecordData& record) {
    return "cash redeem" + record.currency + ToText(record.amount);
}

class GiftWalletUI final : public ScreenView<C503_redeem::com_giftWallet, GiftWalletUICtrl> {
public:
    GiftWalletUI() : ScreenView({.layerType = UILayerType::Top, .isNeedUIMask = true}) {}

private:
    static const std::vector<GiftRecordData>& DiamondsCardList() {
        return OrEmpty(CommonGlobal::Instance().InfoData().gifts);
    }
    static const std::vector<CashRecordData>& PayPalCardList() {
        return OrEmpty(CommonGlobal::Instance().InfoData().redeem_cashes);
    }

    void OnOpenBefore(const Payload& /*args*/) override {
        ui->btn_close->OnClick({this, &GiftWalletUI::CtrlCloseUI});
        ui->list_giftWalletList->SetItemRenderer<GiftWalletItemGCtrl>({this, &GiftWalletUI::RenderRow});
    }

    void AddListener() override { Listen(ctrlDispatcher, CtrlMsg::Info_Updated, {this, &GiftWalletUI::OnUpdataInfo}); }
    void OnOpen(const Payload& /*args*/) override { OnUpdataInfo(); }

    // A kind that is neither of the two leaves count at 0, which shows the empty group instead of
    // rows.
    void OnUpdataInfo() {
        std::size_t count = 0;
        if (Ctrl().giftsType == GiftsType::diamondCard) count = DiamondsCardList().size();
        if (Ctrl().giftsType == GiftsType::palPayCard) count = PayPalCardList().size();
        ui->list_giftWalletList->SetItemCount(static_cast<int>(count));
        ui->grp_empty->SetVisible(count == 0);
    }

    void RenderRow(int index, GiftWalletItemGCtrl& row) {
        // The index is valid only for the list that OnUpdataInfo counted, so both methods must
        // choose by the same giftsType.
        if (Ctrl().giftsType == GiftsType::palPayCard) return SetGiftWalletInfo(row, PayPalCardList().at(index));
        SetGiftWalletInfo(row, DiamondsCardList().at(index));
    }
};

GiftWalletUICtrl::GiftWalletUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenGiftWalletUI, UICtrlMsg::C_CloseGiftWalletUI) {}

void GiftWalletUICtrl::Init() {
    if (CommonUIConfig::RedeemUI_) ScreenCtrl::Init();
}

void GiftWalletUICtrl::OpenUI(const Payload& kind) {
    // Changing giftsType under an open list would make RenderRow read one list with the other's
    // row count.
    if (IsOpen()) return;
    giftsType = static_cast<GiftsType>(kind.Get<int>());
    if (giftsType == GiftsType::diamondCard) {
        ctrlDispatcher->Dispatch(CtrlMsg::RequsetRedeemRecord, InfoFields::field_gifts);
    } else if (giftsType == GiftsType::palPayCard) {
        ctrlDispatcher->Dispatch(CtrlMsg::RequsetRedeemRecord, InfoFields::field_redeem_cashes);
    }
    // Comes after giftsType is set, because the view's OnOpen already counts by it.
    ScreenCtrl::OpenUI(kind);
}

}  // namespace tarvexo
