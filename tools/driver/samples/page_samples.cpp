// The reward layer's canvas pages.
#include <string>
#include <vector>

#include "driver/samples.h"
#include "framework/core/timer/date_time_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/records/info_records.h"
#include "game/redeem/pages/redeem_input_email_dialog.h"
#include "game/reward/cashcard/cash_card_buttons.h"
#include "game/reward/core/countdown.h"
#include "game/reward/redeem/order_submitted_dialog.h"
#include "game/reward/redeem/order_timeline.h"

namespace tarvexo {
namespace {

using Path = ZqPrefabPathConst;

// Long enough for a page to start and to hear from the server.
constexpr float kSettleSeconds = 0.2f;

// Keeps what follows the last slash: "Prefab/GpCard/CashCardButtons" gives "CashCardButtons".
// Without a slash rfind returns npos, npos + 1 wraps to 0, and the whole path is kept.
std::string NameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// Stands in wherever a sample needs some card. at(0) needs a filled list, so the callers reach it
// when a sample runs and not while kSamples is being built.
const PpCardVO& FirstCard() {
    return PpCardVOModel::Instance().GetList().at(0);
}

// Takes fractions of a day: DaysAgo(0.2) lies a fifth of Seconds::kPerDay before now. The offset
// is cut to a whole number before it is subtracted, and DaysAgo(0) is the present moment.
int DaysAgo(double days) {
    return static_cast<int>(DateTimeMgr::GetCurrTimestamp() - static_cast<std::int64_t>(days * Seconds::kPerDay));
}

// The closure keeps the bare pointer, so the characters behind path must live as long as the
// sample, as those of a string literal do.
Sample Page(const char* path) {
    return {NameOf(path), [path] { ZqUIToolCtrl::Instance().OpenPrefab(path); }};
}

// FirstCard() is called inside the closure, so the card is looked up at each opening and not once
// at start-up.
Sample CardPage(const char* path) {
    return {NameOf(path), [path] { CardDialog::Open(path, FirstCard()); }};
}

// Opens the page and sends the records kSettleSeconds later, so that they arrive after the page's
// own start has run. The closure holds its own message and records, because the caller's locals
// are gone by the time it fires. When the page does not open, nothing is sent.
void OpenWithRecords(const char* path, MsgId message, const Payload& records) {
    if (auto* page = ZqUIToolCtrl::Instance().Open<BasePage>(path))
        page->Invoke({page, [=] { Send(message, records); }}, kSettleSeconds);
}

void OpenRedeemPage() {
    PPCardCtrl::Instance().SetStageEventSystem(false);
    ZqUIToolCtrl::Instance().OpenPpCardRedeem();
}

// One order in the queue, one pending and one processing.
void OpenRedeemPageWithOrders() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // The dereference relies on kFirstRedeemOrderId having terms. Video count and score are then
    // set to exactly what those terms state, so the sample follows along when the terms change.
    const CashOrderTerms terms = *CashOrderTermsOf(kFirstRedeemOrderId);
    prefs.SetAllVideo(terms.videos);
    prefs.SetMax_score(terms.score);
    // Assigning through the returned reference replaces the whole stored history, so running the
    // sample twice does not pile up orders.
    prefs.NewRedeemHistoryTime() = {
        {.id = kFirstRedeemOrderId, .time = DaysAgo(9), .type = PpCardType::kCash, .reward = 21.5},
        {.id = kDailyMoneyOrderBase + 2, .time = DaysAgo(1.3), .type = PpCardType::kCash, .reward = 2},
        {.id = FirstCard().id, .time = DaysAgo(0.2), .type = PpCardType::kGiftCard, .reward = 50},
    };
    // The same id as the gift card order above, so that the history and the list of redeemed cards
    // agree. These preferences are set before the page opens and are not put back afterwards.
    prefs.NewNewPPCardAlreadyRedeemIds() = {FirstCard().id};
    OpenRedeemPage();
}

void OpenCashHistory() {
    // Runs from the oldest record to one stamped with the present moment. A record that names no
    // status keeps the default of SpecCoinRecordData.
    const std::vector<SpecCoinRecordData> records = {
        {.time = DaysAgo(9), .amount = 21.5, .currency = "$", .redeem_type = "PP", .item_id = kFirstRedeemOrderId},
        {.time = DaysAgo(3), .status = -2, .amount = 100, .currency = "$", .redeem_type = "AWS", .item_id = 2},
        {.time = DaysAgo(0), .amount = 50, .currency = "$", .redeem_type = "PP", .item_id = 1},
    };
    OpenWithRecords(Path::PpCardBalancePrefab, UICtrlMsg::UpdateUI_PpCardRedeemHistory, records);
}

void OpenGiftHistory() {
    const std::vector<GiftRecordData> records = {
        {.time = DaysAgo(4), .status = 1, .provider = "Playstation Network", .currency = "$", .amount = 10},
        {.time = DaysAgo(0), .provider = "Amazon", .currency = "$", .amount = 2},
    };
    OpenWithRecords(Path::GiftBalancePrefab, UICtrlMsg::UpdateUI_GiftBalance, records);
}

void OpenSubmitted() {
    using Submitted = PpCardRedeemSuccessTipPrefab;
    if (auto* dialog = ZqUIToolCtrl::Instance().Open<Submitted>(Path::PpCardRedeemSuccessTipPrefab))
        dialog->SetData(FirstCard(), DaysAgo(0), Submitted::Phase::Processing);
}

void OpenGiftEmail() {
    if (auto* dialog = ZqUIToolCtrl::Instance().Open<RedeemInputEmailPrefab>(Path::RedeemInputEmailPrefab))
        dialog->setData({.id = 101, .currency = "$", .credit = 2000, .amount = 2, .provider = "Amazon"});
}

// A name with a colon is a second state of the same page, such as the redeem page with orders.
// Page and CardPage take the name from the path; entries that need their own data or call spell it
// out.
const Samples kSamples{
    {"PpCardRedeemPrefab", &OpenRedeemPage},
    {"PpCardRedeemPrefab:orders", &OpenRedeemPageWithOrders},
    {"PpCardBalancePrefab", &OpenCashHistory},
    {"PpCardRedeemSuccessTipPrefab", &OpenSubmitted},
    CardPage(Path::PpCardConfirmInfoPrefab),
    CardPage(Path::PpCardTipsPrefab),
    CardPage(Path::PpCardTaskPrefab),
    CardPage("Prefab/PpCard/AmazonTaskPrefab"),
    Page(Path::PpCardRedeemSuccessPrefab),
    Page(Path::PpCardRedeemTips),
    Page(Path::PpCardRedeemWaitPrefab),

    Page(Path::GiftCardRedeemPrefab),
    {"GiftCardRewardPrefab", [] { ZqUIToolCtrl::Instance().OpenPpCardRewardPage(PpCardOutputPlacement::mainProp); }},
    Page("Prefab/GpCard/CashCardButtons"),

    Page(Path::SettingsPrefab),
    Page(Path::HelpPrefab),
    Page(Path::RateUsPrefab),
    Page(Path::RateUsFeedbackPrefab),
    Page(Path::RateUsRateNowPrefab),
    Page(Path::AdLoadingPrefab),
    {"TestBannerAdPrefab", [] { ZqUIToolCtrl::Instance().ShowTestBanner(); }},
    {"TestInterstitialAdPrefab", [] { ZqUIToolCtrl::Instance().ShowTestInterstitial({}); }},
    Page(Path::PrivacyNoticePrefab),
    Page(Path::NetworkTipsPrefab),
    Page(Path::UpdatePrefab),
    Page(Path::TestGMToolPrefab),
    Page("Prefab/Others/LoadingSce"),

    Page(Path::ZqPrefabInviteInvitePrefab),
    Page(Path::ZqPrefabRedeemRedeemPrefab),
    {"RedeemInputEmailPrefab", &OpenGiftEmail},
    Page(Path::RedeemSuccessPrefab),
    {"GiftBalancePrefab", &OpenGiftHistory},
};

}  // namespace
}  // namespace tarvexo
