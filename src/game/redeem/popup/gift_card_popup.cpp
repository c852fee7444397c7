/*
 * Runs the gift-card reward popup from opening to payout. OpenUI turns the source of a reward into
 * an amount and presents it as an offer; the view shows that offer and passes taps on its collect
 * button back to the controller. Pay adds the amount to the balance and has the view advance its
 * progress. CloseUI clears the OpenRewardUI flag set on opening and may lead on to the redeem
 * screen.
 */
#include "game/redeem/popup/gift_card_popup.h"

#include "framework/platform/channel/channel_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/records/money_records.h"
#include "game/app/session/common_global.h"
#include "game/app/session/info_model.h"
#include "game/app/session/reward_sources.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/card_tables.h"
#include "game/app/tables/reward_tables.h"
#include "game/redeem/giftcard/aws_card_ctrl.h"
#include "game/redeem/giftcard/gift_card_offer.h"
#include "game/reward/core/zq_tools.h"
#include "game/reward/popups/reward_popup_view.h"

namespace tarvexo {
namespace {

float GetPPValue(AWSNumber source, const AzCardCountVO& row) {
    switch (source) {
        case AWSNumber::awsBlock:
        case AWSNumber::moveGiftBox:
            return AwsCardCtrl::Instance().AWSNextReward();
        case AWSNumber::slot4:
            return ZqUtils::RoundToCents(row.slotType4);
        case AWSNumber::slot6:
        case AWSNumber::combo:
            return ZqUtils::RoundToCents(row.slotType6);
        case AWSNumber::card:
            return row.bigReward;
        case AWSNumber::chest:
            return ZqUtils::RoundToCents(row.chestReward);
    }
    // A source without a case is itself the amount: the number 20 gives 20.0.
    return static_cast<float>(source);
}

bool NeedsVideo(AWSNumber source, const AzCardCountVO& row) {
    // A combo pays the same amount as slot6 but is not listed here, so it needs a video only when
    // the row says so.
    return row.isVideo != 0 || source == AWSNumber::slot4 || source == AWSNumber::slot6 || source == AWSNumber::card;
}

// The next amount that can be redeemed; 0 when there is none.
float GetMinValue() {
    // A running offer sets its own fixed goal, ahead of the card list.
    if (GiftCardOffer::IsRunning()) return static_cast<float>(NewModelVOStatic::newModelNeedAccount);
    const std::vector<const AzCardVO*> cards = AwsCardCtrl::Instance().GetAwsCanRedeemList();
    return cards.empty() ? 0 : cards.front()->reward;
}

float Balance() {
    return CommonGlobal::Instance().AWS();
}

}  // namespace

class AWSUI final : public RewardPopupView<G018_PPCard::com_Aws, AWSUICtrl> {
public:
    AWSUI() : RewardPopupView({.isClosetWorldRaycast = true, .isNeedUIAnimation = true}) {}

    void ShowPaid() {
        // Locks the button so that a paid offer cannot be collected again while the popup waits to
        // close.
        ui->btn_collect->SetEnabled(false);
        Progress().Advance(Balance(), GetMinValue());
    }

private:
    void OnBind() override {
        ui->btn_collect->OnClick({&Ctrl(), &AWSUICtrl::FetchReward});
        PPCarsValue();
        if (!Ctrl().Offer().canVideo) ShowFreeLook(*ui->btn_collect);
        Progress().Show(Balance(), GetMinValue());
    }

    // Two decimals are always shown: 0.5 becomes "+ $0.50".
    void PPCarsValue() { ui->text_pp->SetText(Format("+ ${0:0.00}", Ctrl().Offer().amount)); }
    RedeemProgress Progress() const { return {ui->bp, ui->img_pp, ui->text_max, ui->text_tip}; }
};

AWSUICtrl::AWSUICtrl() : RewardPopupCtrl(UICtrlMsg::AWSUI_Open, UICtrlMsg::AWSUI_Close) {}

void AWSUICtrl::OpenUI(const Payload& args) {
    if (!CommonGlobal::Instance().GiftSwitch()) return;
    CommonGlobal::Instance().DestroyLihe();
    const AzCardCountVO* row = AwsCardCtrl::Instance().AWSCurLevelConfData();
    // A popup that is already open keeps its offer, and without a row for the level there is no
    // amount to show.
    if (IsOpen() || !row) return;

    const AWSNumber source = args.GetOr(AWSNumber::awsBlock);
    Present({.amount = GetPPValue(source, *row), .source = args, .canVideo = NeedsVideo(source, *row)});
    PPTips::Instance().SetEffects();
    TarvexGlobal::Instance().OpenRewardUI = true;
}

void AWSUICtrl::ShowVideo(Delegate<void(bool)> onEnded) {
    ChannelMgr::Instance().ShowZQVideoAd(std::move(onEnded));
}

bool AWSUICtrl::Pay(const OfferPtr& offer) {
    // A refused fetch leaves before the balance is touched.
    if (!AwsCardCtrl::Instance().AWSFetchReward(offer->amount)) return false;
    // Read before the addition, because the flight to the counter needs both the old and the new
    // balance.
    const float before = Balance();
    InfoModel::Instance().EditSpecCoin().AWS += offer->amount;
    if (IsShowing(offer)) Ui()->ShowPaid();
    // The popup may show another offer by the time the flight ends, so the callback closes it only
    // if this one is still up.
    RewardPopup::FlyToDiamondCounter(RewardType::aws, before, Balance(),
                                     {this, [this, offer] { CloseIfShowing(offer); }});
    return true;
}

void AWSUICtrl::CloseUI(const Payload& /*args*/) {
    if (!IsOpen()) return;
    TarvexGlobal::Instance().OpenRewardUI = false;
    RewardPopup::CloseSlotShow();
    // Asked for before the base class closes the popup.
    OpenRedeem();
    RewardPopupCtrl::CloseUI();
}

void AWSUICtrl::OpenRedeem() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    if (!CommonGlobal::Instance().GiftSwitch() || !GiftCardOffer::IsRunning() || prefs.DayCloseAWS()) return;
    uiCtrlDispatcher->Dispatch(UICtrlMsg::PaypalByTimerUI_Open, SpecCoinType::kGiftCard);
    // Marks the redeem screen as shown, so later closings return at the test above while the mark
    // is set.
    prefs.SetDayCloseAWS(true);
}

}  // namespace tarvexo
