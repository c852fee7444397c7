#include "game/reward/redeem/order_submitted_dialog.h"

#include "framework/core/timer/date_time_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "game/reward/redeem/order_timeline.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

constexpr float kTickSeconds = 1;

}  // namespace

void PpCardRedeemSuccessTipPrefab::Describe(FieldList& fields) {
    using Self = PpCardRedeemSuccessTipPrefab;
    OkDialog::Describe(fields);
    fields.Add("titleText", &Self::titleText)
        .Add("numText", &Self::numText)
        .Add("time", &Self::time)
        .Add("tip", &Self::tip)
        .Add("img", &Self::img);
}

void PpCardRedeemSuccessTipPrefab::SetData(const PpCardVO& card, std::int64_t timestamp, Phase index) {
    ShowText(numText, std::to_string(card.reward));
    if (IsGiftCard(card)) ShowSprite(img, PpCardPictures::kGiftCard);
    if (index != Phase::Processing && index != Phase::Pending) {
        SetShown(titleText, false);
        SetShown(time, false);
        ShowText(tip, "Your order is in the queue and the money will be sent to your account soon.");
        return;
    }

    const CashOrderTerms terms = CashOrderTermsOf(card);
    const int days = static_cast<int>(index == Phase::Processing ? terms.processingDays : terms.pendingDays);
    ShowText(titleText, Format("You Can get <color=red><size=50>${0}</size></color> in "
                               "<color=red><size=50>{1}</size></color> days",
                               card.reward, days));
    ShowText(tip, "The order is submitted successfully, your money will be transferred to your Paypal Account In:");
    if (heartBeatTimer) return;
    UpdateTime(timestamp, days);
    heartBeatTimer = TimerUtil::GlobalTimer().AddLoopTimer(
        kTickSeconds, {this, [this, timestamp, days] { UpdateTime(timestamp, days); }});
}

void PpCardRedeemSuccessTipPrefab::UpdateTime(std::int64_t timestamp, int days) {
    const double left = DateTimeMgr::GetDateTime(timestamp).AddDays(days).SecondsSince(DateTimeMgr::GetCurrDateTime());
    if (left <= 0) SetShown(time, false);
    ShowText(time, OrderCountdownText(left));
}

void PpCardRedeemSuccessTipPrefab::OnDestroyed() {
    BasePpCardDialog::OnDestroyed();
    PPCardCtrl* cards = PPCardCtrl::TryInstance();
    if (cards && !IsQuitting()) cards->FetchRedeemHistory();
}

TARVEXO_COMPONENT(PpCardRedeemSuccessTipPrefab);

}  // namespace tarvexo
