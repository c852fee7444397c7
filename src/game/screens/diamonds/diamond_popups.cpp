/*
 * Turns a request for diamonds into an offer, and a collected offer into a credit.
 * DiamonsUICtrl::OpenUI first rolls for the big popup; failing that, it draws an amount from the
 * table row that fits the player's balance and shows it. The collect buttons call FetchReward, and
 * ShowVideo, OnVideoEnded and Pay supply this pair's steps for the video and the payment. Both
 * popups share TarvexGlobal's OpenRewardUI, which Show raises and CloseUI lowers, and the big
 * popup does not open while it is up.
 */
#include "game/screens/diamonds/diamond_popups.h"

#include <memory>
#include <vector>

#include "framework/core/util/device_const.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/reward_sources.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/common_tables.h"
#include "game/app/tables/reward_range_row.h"
#include "game/app/tables/reward_tables.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/core/zq_tools.h"
#include "game/reward/popups/reward_popup_view.h"
#include "runtime/engine/random.h"

namespace tarvexo {
namespace {

// A balance beyond the table keeps its last row.
const DiamondOutputVO& RowOfTheBalance() {
    const auto& rows = DiamondOutputVOModel::Instance().GetList();
    const auto balance = static_cast<float>(CommonGlobal::Instance().Diamonds());
    const DiamondOutputVO* row = ZqUtils::RowForBalance(rows, &DiamondOutputVO::diamondInterval, balance);
    return row ? *row : rows.at(rows.size() - 1);
}

// Null stands for a payload that is no DiamonsNumber, or for a source without a column of its own;
// the caller then keeps its previous amount. The pointer leads into the row, so it is good only as
// long as the row is.
const std::vector<int>* RangeOf(const Payload& source, const DiamondOutputVO& row) {
    if (!source.Is<DiamonsNumber>()) return nullptr;
    switch (source.Get<DiamonsNumber>()) {
        case DiamonsNumber::Combo:
            return &row.comboReward;
        case DiamonsNumber::Lihe:
            return &row.randomGiftReward;
        case DiamonsNumber::DiaBlock:
            return &row.diamondBlockReward;
        case DiamonsNumber::GiftBlock:
            return &row.giftBlockDiamond;
        case DiamonsNumber::slotType1:
            return &row.slotType1;
        case DiamonsNumber::slotType5:
            return &row.slotType5;
    }
    return nullptr;
}

// The fraction is cut off, so the maximum practically never comes up.
int DrawFrom(const std::vector<int>& range) {
    // With {10, 20} a draw of 19.7 gives 19, and with {10, 10} the result is 10. The range needs
    // two entries, since at() throws on a shorter one.
    return static_cast<int>(Random::Range(static_cast<float>(range.at(0)), static_cast<float>(range.at(1))));
}

int DiamondsOf(const RewardOffer& offer) {
    // The offer carries a float, but Show fills it from an int, so the cast loses nothing up to
    // 16,777,216, where floats stop holding every whole number.
    return static_cast<int>(offer.amount);
}

}  // namespace

class DiamonsUI final : public RewardPopupView<G018_PPCard::com_Diamon, DiamonsUICtrl> {
public:
    DiamonsUI() : RewardPopupView({}, kSound) {}

private:
    void OnBind() override {
        ui->btn_coliect->OnClick({&Ctrl(), &DiamonsUICtrl::FetchReward});
        ui->text_diamon->SetText(Format("+{0}", DiamondsOf(Ctrl().Offer())));
        // The widgets below speak of redeeming, so they stay only while the gift switch is on.
        if (CommonGlobal::Instance().GiftSwitch()) return;
        for (const Handle<Widget>& aboutRedeeming : std::initializer_list<Handle<Widget>>{
                 ui->text_tips1, ui->text_tips, ui->img, ui->img_2, ui->text_footnote}) {
            aboutRedeeming->SetVisible(false);
        }
    }
};

class BigDiamonsUI final : public RewardPopupView<G018_PPCard::com_BigDia, BigDiamonsUICtrl> {
public:
    BigDiamonsUI() : RewardPopupView({}, kBigSound) {}

private:
    void OnBind() override {
        ui->btn_collect->OnClick({&Ctrl(), &BigDiamonsUICtrl::FetchReward});
        ui->text_pp->SetText(Format("+{0}", DiamondsOf(Ctrl().Offer())));
        ShowRain(*ui->holder, "Prefab/eff_diamondRain");
    }
};

template <class View>
void DiamondPopupCtrl<View>::Show(int diamonds, const Payload& source) {
    // Raised before the popup is presented, so that a request for the big popup that arrives
    // during the opening is already turned down.
    TarvexGlobal::Instance().OpenRewardUI = true;
    this->Present({.amount = static_cast<float>(diamonds), .source = source});
    RewardPopup::Greet();
}

template <class View>
void DiamondPopupCtrl<View>::CloseUI(const Payload& args) {
    // Without this check, a close message for a popup that is not showing would lower the flag
    // while another reward window still relies on it.
    if (!this->IsOpen()) return;
    TarvexGlobal::Instance().OpenRewardUI = false;
    if (args.HasValue()) RewardPopup::CloseSlotShow();
    RewardPopupCtrl<View>::CloseUI();
}

template <class View>
void DiamondPopupCtrl<View>::OnVideoEnded(bool isWatched) {
    if (isWatched) GpCardCtrl::Instance().VideoTime();
}

// The credit, and the counts that are its marks, are kept in a reserved write before the fly-in shows them; its end
// lets them leave, and a run that ends before it pays them at the next start.
template <class View>
bool DiamondPopupCtrl<View>::Pay(const std::shared_ptr<RewardOffer>& offer) {
    // Shared with the landing callback, which runs after Pay has returned and still needs the
    // changes to release them.
    auto reserved = std::make_shared<ReservedChanges>();
    {
        // The inner block limits the reserving to Credit; once it ends, other writes are no longer
        // collected in this reserve.
        const PreferencesMgr::Reserving reserving(*reserved);
        Credit(DiamondsOf(*offer), offer->source);
    }
    const auto onLanded = [this, offer, reserved] {
        PreferencesMgr::Instance().Release(*reserved);
        this->CloseIfShowing(offer);
    };
    const double balance = CommonGlobal::Instance().Diamonds();
    RewardPopup::FlyToDiamondCounter(RewardType::diamond, balance, balance + DiamondsOf(*offer), {this, onLanded});
    return true;
}

// The template's members are defined in this file, so these two lines provide them for the views
// the header declares extern. A third view needs a line in both places.
template class DiamondPopupCtrl<DiamonsUI>;
template class DiamondPopupCtrl<BigDiamonsUI>;

DiamonsUICtrl::DiamonsUICtrl() : DiamondPopupCtrl(UICtrlMsg::DiamonsUI_Open, UICtrlMsg::DiamonsUI_Close) {}

void DiamonsUICtrl::OpenUI(const Payload& args) {
    // The roll comes first: when it opens the big popup, the ordinary one must stay away. While
    // the ordinary popup shows, OpenRewardUI is up, so the roll cannot succeed and IsOpen ends the
    // request.
    if (isBigDiamons() || IsOpen()) return;
    // An unknown source leaves DiamonsValue alone, which is 0 until a first known source has drawn
    // one.
    if (const std::vector<int>* range = RangeOf(args, RowOfTheBalance())) DiamonsValue = DrawFrom(*range);
    Show(DiamonsValue, args);
}

bool DiamonsUICtrl::isBigDiamons() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    const float draw = Random::Value();
    // All three must hold: enough videos watched since the last big popup, a draw no higher than
    // the rate, and a day's count still below the limit. With 3, 0.4 and 5 as the settings, 3
    // videos, a draw of 0.25 and a count of 4 make it due; a count of 5 does not.
    const bool isDue =
        static_cast<float>(prefs.ReceiveCoinTime()) >= CommonVOModel::Value("diamondSpreedNeedRewardTimes") &&
        draw <= CommonVOModel::Value("diamondSpreedRate") &&
        static_cast<float>(prefs.DayReceiveBigCoinTime()) < CommonVOModel::Value("diamondSpreedLimit");
    // The big popup yields to an open reward window, and the slot machine, which is one, waits for a popup.
    if (!isDue || TarvexGlobal::Instance().OpenRewardUI) return false;
    uiCtrlDispatcher->Dispatch(UICtrlMsg::DiamonsBigUI_Open);
    // Reset only on this path. A failed roll or an open reward window leaves the count as it is,
    // so the next request rolls again.
    prefs.SetReceiveCoinTime(0);
    return true;
}

void DiamonsUICtrl::ShowVideo(Delegate<void(bool)> onEnded) {
    // Wraps the caller's callback so that a watched video is counted before onEnded runs. An
    // unwatched one is not counted, but onEnded still hears of it.
    const auto count = [onEnded = std::move(onEnded)](bool isWatched) {
        PreferencesMgr& prefs = PreferencesMgr::Instance();
        if (isWatched) prefs.SetReceiveCoinTime(prefs.ReceiveCoinTime() + 1);
        onEnded(isWatched);
    };
    ChannelMgr::Instance().ShowVideoAd({this, count}, "Diamonds");
}

void DiamonsUICtrl::Credit(int diamonds, const Payload& source) {
    const PreferencesMgr::Claim claim;  // the credit and the counts below are kept together
    TarvexGlobal::Instance().RaiseDiamondForAlone(diamonds, RewardRangeRow(), "staticValue");
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // A source that is no DiamonsNumber passes for Combo, which raises neither of the two limits
    // below.
    const DiamonsNumber earnedBy = source.GetOr(DiamonsNumber::Combo);
    if (earnedBy == DiamonsNumber::DiaBlock) prefs.SetDiamondBlockLimit(prefs.DiamondBlockLimit() + 1);
    if (earnedBy == DiamonsNumber::GiftBlock) prefs.SetGiftBlockLimit(prefs.GiftBlockLimit() + 1);
}

BigDiamonsUICtrl::BigDiamonsUICtrl() : DiamondPopupCtrl(UICtrlMsg::DiamonsBigUI_Open, UICtrlMsg::DiamonsBigUI_Close) {}

void BigDiamonsUICtrl::OpenUI(const Payload& args) {
    // A request refused here is dropped, not queued.
    if (TarvexGlobal::Instance().OpenRewardUI || IsOpen()) return;
    Show(DrawFrom(RowOfTheBalance().spreeDiamond), args);
    AppUtil::Vibrate();
}

void BigDiamonsUICtrl::ShowVideo(Delegate<void(bool)> onEnded) {
    ChannelMgr::Instance().ShowVideoAd(std::move(onEnded), "BigGiftBagDia");
}

void BigDiamonsUICtrl::Credit(int diamonds, const Payload& /*source*/) {
    const PreferencesMgr::Claim claim;
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // This is the count that isBigDiamons holds against the daily limit. It rises with the
    // payment, so a big popup closed without collecting does not use up one of the day's.
    prefs.SetDayReceiveBigCoinTime(prefs.DayReceiveBigCoinTime() + 1);
    CommonGlobal::Instance().RaiseDiamondForAlone(diamonds, RowOfTheBalance(), "spreeDiamond");
}

}  // namespace tarvexo
