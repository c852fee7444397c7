/*
 * Runs the ordinary and the big cash-card popup, from the choice of an amount to its payment.
 * OpenUI fixes the amount in an offer and presents it, and the view reads that offer when it
 * binds. The controllers supply the video and the payment as overrides for RewardPopupCtrl. In Pay
 * the reward is stored first, then the held balance is raised and the cash flies, and the popup
 * closes when it lands. The two are linked by counters in PreferencesMgr: ordinary payouts help to
 * bring up the big popup, and its own videos count towards the limit that holds it back.
 */
#include "game/reward/popups/cash_card_popups.h"

#include "framework/core/util/device_const.h"
#include "framework/platform/channel/base_channel.h"
#include "framework/platform/channel/channel.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/records/money_records.h"
#include "game/app/session/common_global.h"
#include "game/app/session/reward_sources.h"
#include "game/app/session/statistic_ctrl.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/card_tables.h"
#include "game/app/tables/common_tables.h"
#include "game/app/tables/reward_tables.h"
#include "game/reward/cashcard/cash_card_offer.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/cashcard/pp_card_ctrl.h"
#include "game/reward/core/local_save.h"
#include "game/reward/core/zq_tools.h"
#include "game/reward/popups/reward_popup_view.h"
#include "runtime/engine/random.h"

namespace tarvexo {
namespace {

// A message without a PaypalNumber counts as ppBlock, which makes it an ordinary draw.
PaypalNumber SourceOf(const Payload& args) {
    return args.GetOr(PaypalNumber::ppBlock);
}

// A prize that the player was promised: it is neither drawn nor replaced by the big popup.
bool IsFixedPrize(PaypalNumber source) {
    return source == PaypalNumber::slotType2 || source == PaypalNumber::slotType3 ||
           source == PaypalNumber::slotType5 || source == PaypalNumber::longTermReward;
}

// The sources named here must stay the same as in IsFixedPrize: Pay uses that function to decide
// whether the engine is given the amount or takes its next reward.
float GetPPValue(PaypalNumber source) {
    GpCardCtrl& engine = GpCardCtrl::Instance();
    switch (source) {
        case PaypalNumber::slotType2:
            return engine.NextRewardSlotType2();
        case PaypalNumber::slotType3:
            return engine.NextRewardSlotType3();
        case PaypalNumber::slotType5:
            return engine.NextRewardSlotType5();
        case PaypalNumber::longTermReward:
            return engine.NextRewardLongTermReward();
        default:
            return engine.NextReward();
    }
}

// The next amount that can be redeemed; 0 when there is none.
float GetMinValue() {
    return static_cast<float>(CashCardOffer::IsRunning() ? NewModelVOStatic::newModelNeedAccount
                                                         : PPCardCtrl::Instance().GetPpCardEnableList());
}

float Balance() {
    return GpCardCtrl::Instance().CurReward();
}

}  // namespace

class PPCardUI final : public RewardPopupView<G018_PPCard::com_ppcard, PPCardUICtrl> {
public:
    PPCardUI() : RewardPopupView({.isClosetWorldRaycast = true}, kSound) {}

    // Pay calls this after AddToHeldBalance, because the progress bar advances to the balance read
    // at this moment. The button is disabled so that the offer is not collected again while the
    // cash flies.
    void ShowPaid() {
        ui->btn_collect->SetEnabled(false);
        Progress().Advance(Balance(), GetMinValue());
    }

private:
    void OnBind() override {
        const RewardOffer& offer = Ctrl().Offer();
        ui->btn_collect->OnClick({&Ctrl(), &PPCardUICtrl::FetchReward});
        ui->text_pp->SetText(Format("+${0:0.00}", offer.amount));
        // Shows the offered amount, not GetMinValue(): an offer of 1.5 gives "+$1.50" above and
        // "$1.50" here. The redeemable amount goes to the progress display.
        ui->text_minValue->SetText(Format("${0:0.00}", offer.amount));
        Progress().Show(Balance(), GetMinValue());
        if (!offer.canVideo) ShowFreeLook(*ui->btn_collect);

        const bool isMilestone = SourceOf(offer.source) == PaypalNumber::longTermReward;
        ui->text_longTip->SetVisible(isMilestone);
        if (!isMilestone) return;
        // OpenUI turns away a milestone that has no row, so the row is there to read.
        ui->text_longTip->SetText(
            Format("Congratulations! Best Score Reaches {0}", GpCardCtrl::Instance().CurLongConfData()->topScore));
    }

    RedeemProgress Progress() const { return {ui->bp, ui->img_pp, ui->text_max, ui->text_tip}; }
};

PPCardUICtrl::PPCardUICtrl() : RewardPopupCtrl(UICtrlMsg::PPcardUI_Open, UICtrlMsg::PPCardUI_Close) {}

void PPCardUICtrl::AddListener() {
    Listen(uiCtrlDispatcher, UICtrlMsg::PPcardUINoTime_Open, {this, &PPCardUICtrl::NoTimeOpenUI});
}

void PPCardUICtrl::OpenUI(const Payload& args) {
    const GpCardCtrl& engine = GpCardCtrl::Instance();
    const GpCardVO* row = engine.CurLevelConfData();
    const bool lacksMilestone = SourceOf(args) == PaypalNumber::longTermReward && !engine.CurLongConfData();
    // The order matters. isBigPP may open the big popup and reset a counter, so it is asked after
    // the checks that would refuse any popup, and ahead of IsOpen().
    if (!CommonGlobal::Instance().GiftSwitch() || !row || lacksMilestone || isBigPP(args) || IsOpen()) return;

    StatisticCtrl::Instance().PayPal_impression();
    // The amount is drawn once and kept in the offer, so the popup shows and pays the same figure.
    // An isVideo of 0 in the row makes the view call ShowFreeLook.
    Present({.amount = GetPPValue(SourceOf(args)), .source = args, .canVideo = row->isVideo != 0});
    TarvexGlobal::Instance().OpenRewardUI = true;
    RewardPopup::Greet();
}

bool PPCardUICtrl::isBigPP(const Payload& args) {
    if (IsFixedPrize(SourceOf(args))) return false;
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // All three must hold. If the table held 0.2, 5 and 3, a random 0.15 after 5 ordinary payouts
    // and 2 big ones that day would fire; a random 0.35, a 4th payout or a 3rd big one would not.
    const bool fires =
        Random::Value() <= CommonVOModel::Value("paypalSpreedRate") &&
        static_cast<float>(prefs.ReceivePPCardTime()) >= CommonVOModel::Value("paypalSpreedNeedRewardTimes") &&
        static_cast<float>(prefs.DayReceiveBigPPCardTime()) < CommonVOModel::Value("paypalSpreedLimit");
    if (!fires) return false;
    uiCtrlDispatcher->Dispatch(UICtrlMsg::PPcardBigUI_Open);
    // Starts the count again when the big popup is called for, not when it pays, so closing it
    // unpaid still costs the player a new run of ordinary payouts.
    prefs.SetReceivePPCardTime(0);
    return true;
}

void PPCardUICtrl::FetchReward() {
    StatisticCtrl::Instance().PayPal_click();
    RewardPopupCtrl::FetchReward();
}

void PPCardUICtrl::ShowVideo(Delegate<void(bool)> onEnded) {
    ChannelMgr::Instance().ShowVideoAd(std::move(onEnded), "PP_CARD");
}

void PPCardUICtrl::OnVideoEnded(bool isWatched) {
    if (!isWatched) return;
    PreferencesMgr::Instance().SetIsFree(true);
    GpCardCtrl::Instance().VideoTime();
}

// Returns false before any counter or balance has changed if the engine refuses the reward.
bool PPCardUICtrl::Pay(const OfferPtr& offer) {
    GpCardCtrl& engine = GpCardCtrl::Instance();
    // Someone else may have drawn since the popup opened.
    engine.SetNextReward(offer->amount);
    // A fixed prize is passed by amount; for the rest the engine pays the next reward, which the
    // line above has just set to what the popup shows.
    if (!(IsFixedPrize(SourceOf(offer->source)) ? engine.FetchReward(offer->amount) : engine.FetchReward()))
        return false;

    PreferencesMgr& prefs = PreferencesMgr::Instance();
    prefs.SetReceivePPCardTime(prefs.ReceivePPCardTime() + 1);
    // Read before the held balance rises, as the start of the flight: with 12.50 held and an offer
    // of 1.25, the cash counts from 12.50 to 13.75.
    const float before = Balance();
    engine.AddToHeldBalance(offer->amount);
    // The offer may outlast its popup. The payment goes through either way, and only the view's
    // update depends on the popup still showing this offer.
    if (IsShowing(offer)) Ui()->ShowPaid();
    RewardPopup::FlyCash(before, before + offer->amount, {this, [this, offer] { CloseIfShowing(offer); }});
    return true;
}

void PPCardUICtrl::CloseUI(const Payload& args) {
    if (!IsOpen()) return;
    TarvexGlobal::Instance().OpenRewardUI = false;
    LocalSave::SetToNow(ZqPlayerPrefsKey::zqOutputTime);
    if (args.HasValue()) RewardPopup::CloseSlotShow();
    OpenRedeem();
    RewardPopupCtrl::CloseUI();
}

void PPCardUICtrl::OpenRedeem() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // DayClosePP is set once the redeem screen has been called for, so further closes skip it
    // while the flag stands.
    if (!CommonGlobal::Instance().GiftSwitch() || !CashCardOffer::IsRunning() || prefs.DayClosePP()) return;
    uiCtrlDispatcher->Dispatch(UICtrlMsg::PaypalByTimerUI_Open, SpecCoinType::kCashCard);
    prefs.SetDayClosePP(true);
}

class BigPPUI final : public RewardPopupView<G018_PPCard::com_BigPP, BigPPUICtrl> {
public:
    BigPPUI() : RewardPopupView({}, kBigSound) {}

    void ShowPaid() {
        ui->btn_collect->SetEnabled(false);
        Progress().Advance(Balance(), GetMinValue());
    }

private:
    void OnBind() override {
        ui->btn_collect->OnClick({&Ctrl(), &BigPPUICtrl::FetchReward});
        DiaNum();
        Progress().Show(Balance(), GetMinValue());
        InitHolder();
    }

    void DiaNum() { ui->text_pp->SetText(Format("+ ${0:0.00}", Ctrl().Offer().amount)); }
    void InitHolder() { ShowRain(*ui->holder, "Prefab/eff_moneyRain"); }

    // The third label is text_minValue here, where the ordinary popup passes text_max.
    RedeemProgress Progress() const { return {ui->bp, ui->img_pp, ui->text_minValue, ui->text_tip}; }
};

BigPPUICtrl::BigPPUICtrl() : RewardPopupCtrl(UICtrlMsg::PPcardBigUI_Open, UICtrlMsg::PPcardBigUI_Close) {}

void BigPPUICtrl::OpenUI(const Payload& /*args*/) {
    if (IsOpen()) return;
    // Without a row nextReward is left alone, and being static it still holds the amount of an
    // earlier popup.
    if (const GpCardVO* row = GpCardCtrl::Instance().CurLevelConfData())
        nextReward = ZqUtils::RoundToCents(row->spreeReward);
    TarvexGlobal::Instance().OpenRewardUI = true;
    Present({.amount = nextReward});
    StatisticCtrl::Instance().PayPal_impression();
    RewardPopup::Greet();
    AppUtil::Vibrate();
}

void BigPPUICtrl::ShowVideo(Delegate<void(bool)> onEnded) {
    ChannelMgr::Instance().ShowVideoAd(std::move(onEnded), "BigGiftBagPP");
}

void BigPPUICtrl::OnVideoEnded(bool isWatched) {
    // Counted when the video ends, watched or not; the ordinary popup counts its click before the
    // video.
    StatisticCtrl::Instance().PayPal_click();
    if (isWatched) GpCardCtrl::Instance().VideoTime();
}

bool BigPPUICtrl::Pay(const OfferPtr& offer) {
    GpCardCtrl& engine = GpCardCtrl::Instance();
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    const GpCardVO* row = engine.CurLevelConfData();
    // Shared by both paths below. The daily count it raises is the one that isBigPP compares with
    // its limit.
    const auto countVideo = [&] {
        prefs.SetDayReceiveBigPPCardTime(prefs.DayReceiveBigPPCardTime() + 1);
        engine.CountReward();
    };
    // Past the table each video only counts, and the popup stays for another until the player closes it.
    if (!row) {
        countVideo();
        OfferAgain(offer);
        return true;
    }
    // The cited column must be the one OpenUI took the amount from. If the write is refused,
    // nothing is counted and no cash flies.
    if (!prefs.SavePPSpecCoin(offer->amount, *row, "spreeReward")) return false;

    countVideo();
    const float before = Balance();
    engine.AddToHeldBalance(offer->amount);
    if (IsShowing(offer)) Ui()->ShowPaid();
    const auto onLanded = [this, offer] {
        Channel::Current().toast(Format("Get ${0:0.00}", offer->amount));
        // Happens on landing even if the popup has closed by then, whereas CloseIfShowing leaves a
        // different offer alone.
        nextReward = 0;
        CloseIfShowing(offer);
    };
    RewardPopup::FlyCash(before, before + offer->amount, {this, onLanded});
    return true;
}

// Unlike the ordinary popup, this one neither stamps zqOutputTime nor leads on to the redeem
// screen.
void BigPPUICtrl::CloseUI(const Payload& args) {
    if (!IsOpen()) return;
    TarvexGlobal::Instance().OpenRewardUI = false;
    if (args.HasValue()) RewardPopup::CloseSlotShow();
    RewardPopupCtrl::CloseUI();
}

}  // namespace tarvexo
