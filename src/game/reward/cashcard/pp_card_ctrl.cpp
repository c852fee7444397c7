/*
 * Works out which cards a player may still redeem, checks a card's country, app version and daily
 * limit, sends the redeem and reports the outcome through UICtrlDispatcher.
 * FetchPpCardInventoryStatus leaves the card and the matched country in redeemInfo, and
 * NewDoRedeem copies them to sentRedeem_, so the stock check of a card has to come before its
 * redeem. The reply handlers take the card from that copy or from tempCounterValues, not from the
 * reply. Redeemed ids live in PreferencesMgr, and the card lists are derived from them and the
 * card table on each call.
 */
#include "game/reward/cashcard/pp_card_ctrl.h"

#include <algorithm>
#include <utility>

#include "framework/net/ws_net_dispatcher.h"
#include "framework/platform/channel/channel.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/money_messages.h"
#include "game/app/protocol/redeem_messages.h"
#include "game/app/tables/card_tables.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/core/zq_global_ctrl.h"
#include "game/reward/core/zq_log.h"
#include "runtime/engine/scene/scene.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/io/text.h"
#include "runtime/io/text_format.h"
#include "runtime/toolkit/stage.h"

namespace tarvexo {
namespace {

constexpr const char* kDailyCounter = "daily";
constexpr const char* kOtherCountries = "ALL";
// The lookup in StockForPlayer is case-sensitive, so this value does not equal kOtherCountries
// there and needs the second search. In a counter name the two become the same, since
// RedeemLimitCounterName puts the country in upper case.
constexpr const char* kUnknownCountry = "All";
constexpr const char* kRedeemCountry = "US";
constexpr const char* kStageObjectName = "Stage";

std::string IpCountry() {
    const ZqGlobalCtrl* global = ZqGlobalCtrl::TryInstance();
    return global ? ToUpper(global->IpCountry()) : std::string();
}

std::string CountryCode() {
    const std::string country = IpCountry();
    return country.empty() ? kUnknownCountry : country;
}

struct CountryStock {
    std::string country;
    int dailyLimit = 0;
};

// None, with the reason logged, when this player cannot have the card.
std::optional<CountryStock> StockForPlayer(const PpCardVO& card) {
    // redeemCountries, redeemVers and dailyRedeemLimit are parallel lists: one position describes
    // one country in all three. With countries US, ALL and limits 5, 20, a player in DE misses the
    // exact match, takes ALL at position 1 and gets 20.
    const std::vector<std::string>& countries = card.redeemCountries;
    if (countries.empty()) {
        ZqLog::LogError("[PPCardCtrl] redeemCountries is empty");
        return std::nullopt;
    }
    auto country = std::ranges::find(countries, CountryCode());
    if (country == countries.end()) country = std::ranges::find(countries, kOtherCountries);
    const auto position = static_cast<std::size_t>(country - countries.begin());

    // The end test comes first because the position then equals the list's size and names no
    // country. The other two lists are measured before they are read, since a shorter one would be
    // read past its end.
    if (country == countries.end()) {
        ZqLog::LogError("[PPCardCtrl] can not find cur country");
    } else if (position >= card.redeemVers.size()) {
        ZqLog::LogError("[PPCardCtrl] redeemVers config is not correct");
    } else if (!PPCardCtrl::IsSupportVer(Channel::Current().ver(), card.redeemVers[position])) {
        ZqLog::Log("[PPCardCtrl] ver not support");
    } else if (position >= card.dailyRedeemLimit.size()) {
        ZqLog::LogError(
            Format("[PPCardCtrl] dailyRedeemLimit config is not correct pisiton: {0} ppId: {1}", position, card.id));
    } else if (card.dailyRedeemLimit[position] <= 0) {
        ZqLog::Log("[PPCardCtrl] cur country is limited count");
    } else {
        // The country is the matched entry, not the player's own, so players who fell back to ALL
        // share one counter name per card.
        return CountryStock{*country, card.dailyRedeemLimit[position]};
    }
    return std::nullopt;
}

}  // namespace

void PPCardCtrl::OnInit() {
    instance = this;
}

void PPCardCtrl::OnDispose() {
    // A page may have switched the stage input off; without this it would stay off once the
    // controller is gone.
    if (stageInput_) stageInput_->SetEnabled(true);
}

void PPCardCtrl::AddServerListener() {
    Listen(wsNetDispatcher, S2C_get_counter::kName, {this, &PPCardCtrl::On_S2C_get_counter});
    Listen(wsNetDispatcher, S2C_redeem_spec_coin::kName, {this, &PPCardCtrl::On_S2C_redeem_spec_coin});
    Listen(wsNetDispatcher, S2C_redeem_history::kName, {this, &PPCardCtrl::On_S2C_redeem_history});
}

const std::vector<int>& PPCardCtrl::ppCardAlreadyRedeemIds() const {
    return PreferencesMgr::Instance().NewNewPPCardAlreadyRedeemIds();
}

PpCardList PPCardCtrl::RedeemableCards() const {
    PpCardList cards;
    for (const PpCardVO& card : PpCardVOModel::Instance().GetList()) {
        if (std::ranges::count(ppCardAlreadyRedeemIds(), card.id) == 0) cards.push_back(&card);
    }
    return cards;
}

void PPCardCtrl::FetchPpCardEnableList() {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_PpCardEnableList, RedeemableCards());
}

std::optional<PpCardList> PPCardCtrl::GetPPCardAbleList() const {
    const auto& table = PpCardVOModel::Instance().GetList();
    if (table.empty()) return std::nullopt;
    PpCardList cards;
    for (const int id : ppCardAlreadyRedeemIds()) {
        // An id whose card is no longer in the table is skipped, so the result can be shorter than
        // the stored list.
        const auto card = std::ranges::find(table, id, &PpCardVO::id);
        if (card != table.end()) cards.push_back(&*card);
    }
    return cards;
}

int PPCardCtrl::GetPpCardEnableList() const {
    const PpCardList cards = RedeemableCards();
    return cards.empty() ? 0 : cards.front()->reward;
}

bool PPCardCtrl::FetchPpCardInventoryStatus(const PpCardVO& ppCardVo) {
    // Taken and cleared before the balance test, so a check that stops there does not mark the
    // next one as asked by an item.
    const bool askedByItem = std::exchange(OpenConfirmInfo, false);
    if (CurPpCardReward() < static_cast<float>(ppCardVo.reward)) {
        Channel::Current().toast("Not enough money to cash out!");
        return false;
    }
    const std::optional<CountryStock> stock = StockForPlayer(ppCardVo);
    if (!stock) {
        AnswerStock(ppCardVo.id, false);
        return true;
    }

    redeemInfo = {ppCardVo.id, stock->country};
    // On_S2C_get_counter finds the card and its limit by the counter name in the reply, so both
    // are stored under that name before the request leaves.
    const std::string name = RedeemLimitCounterName(ppCardVo.id, stock->country);
    tempCounterValues[name] = {ppCardVo.id, stock->dailyLimit};
    IsGetNotAddCounterFlag = true;
    if (askedByItem) awaitedCardId = ppCardVo.id;
    if (!C2S_get_counter({.name = name, .type = kDailyCounter}).Send()) AnswerStock(ppCardVo.id, false);
    return true;
}

void PPCardCtrl::On_S2C_get_counter(const S2C_get_counter& message) {
    // An accepted redeem clears the flag, and counter replies are then dropped until the next
    // stock check sets it again.
    if (message.HasError() || !IsGetNotAddCounterFlag) return;
    const auto counter = tempCounterValues.find(message.data.name);
    if (counter == tempCounterValues.end()) return;
    // With a limit of 5, a count of 4 is in stock and a count of 5 is not.
    AnswerStock(counter->second.ppCardId, message.data.cnt < counter->second.dailyLimit);
}

void PPCardCtrl::AnswerStock(int ppCardId, bool inStock) {
    // Set before the dispatch, so that a listener can call AnsweredCardId while it handles the
    // message.
    answeredCardId_ = ppCardId;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_PpCardInventoryStatus, inStock);
}

bool PPCardCtrl::DoRedeem(const PpCardVO& ppCardVo, const std::string& email) {
    // A card goes out with its value as the amount and 0 as the redeem amount; the order overload
    // below does the reverse.
    return NewDoRedeem(ppCardVo.giftCardType, std::nullopt, ppCardVo.reward, 0, email, ppCardVo.id);
}

bool PPCardCtrl::DoRedeem(const std::string& email, const RedeemHistoryTime& order,
                          const std::optional<std::string>& debitId) {
    return NewDoRedeem(order.type, std::nullopt, 0, static_cast<float>(order.reward), email, order.id, debitId);
}

bool PPCardCtrl::NewDoRedeem(int type, const std::optional<std::string>& redeemType, int amount, float reward,
                             const std::string& email, int id, const std::optional<std::string>& debitId) {
    C2S_redeem_spec_coin request;
    request.data.item_id = id;
    request.data.amount = static_cast<float>(amount);
    request.data.redeem_amount = reward;
    request.data.redeem_email = email;
    request.data.type = redeemType.value_or(SpecCoinType::kCashCard);
    request.data.redeem_type = type == PpCardType::kGiftCard ? SpecCoinType::kGiftCard : SpecCoinType::kCashCard;
    request.data.country = kRedeemCountry;
    request.data.debit_id = debitId;
    if (!request.Send()) return false;
    // Reached only after a successful send, so a request that did not leave keeps the record of
    // the one before it, whose answer may still come.
    redeemInfo.ppCardId = id;
    sentRedeem_ = redeemInfo;
    return true;
}

void PPCardCtrl::On_S2C_redeem_spec_coin(const S2C_redeem_spec_coin& message) {
    if (!message.HasError()) {
        PreferencesMgr& prefs = PreferencesMgr::Instance();
        // The server confirms a card once more to a client that tries it again, and the first answer may have come
        // late.
        std::vector<int>& redeemed = prefs.NewNewPPCardAlreadyRedeemIds();
        if (std::ranges::count(redeemed, sentRedeem_.ppCardId) == 0) redeemed.push_back(sentRedeem_.ppCardId);
        prefs.SaveNewNewPPCardAlreadyRedeemIds();
        // The same name that the stock check asked for, so the next check sees this redeem in the
        // count. CountryCode stands in when no stock check has set a country.
        const std::string name =
            RedeemLimitCounterName(sentRedeem_.ppCardId, sentRedeem_.country.value_or(CountryCode()));
        C2S_add_counter({.name = name, .cnt = 1, .type = kDailyCounter}).Send();
        IsGetNotAddCounterFlag = false;
        // Comes after the id is stored, so the new list leaves this card out; it is dispatched
        // before the status below.
        FetchPpCardEnableList();
    }
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_PpCardRedeemStatus, !message.HasError());
}

void PPCardCtrl::FetchRedeemHistory() {
    C2S_redeem_history request;
    request.data.type.clear();
    request.Send();
}

void PPCardCtrl::On_S2C_redeem_history(const S2C_redeem_history& message) {
    if (message.HasError()) return;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_PpCardRedeemHistory, message.data.records);
}

std::string PPCardCtrl::RedeemLimitCounterName(int ppCardId, std::string_view country) {
    return Format("redeem_limit_{0}_{1}", ppCardId, ToUpper(country));
}

bool PPCardCtrl::IsSupportVer(std::string_view curVer, std::string_view lowestVer) {
    const auto running = Split(curVer, '.');
    const auto lowest = Split(lowestVer, '.');
    // "1.10.0" against "1.9.5" is decided at the second part, 10 over 9, where a plain text
    // comparison would say the opposite. If the shared parts decide nothing, as with "1.2" against
    // "1.2.5", the version counts as supported.
    for (std::size_t i = 0; i < std::min(running.size(), lowest.size()); ++i) {
        const auto have = ParseInt(running[i]);
        const auto need = ParseInt(lowest[i]);
        if (have && need && *have != *need) return *have > *need;
    }
    return true;
}

float PPCardCtrl::PropCountRate() const {
    const std::string country = IpCountry();
    if (country.empty()) {
        ZqLog::Log("[ip_country] is null!");
        return 1;
    }
    const auto rate = PpCardConstVOStatic::propUseCountRate.find(country);
    return rate == PpCardConstVOStatic::propUseCountRate.end() ? 1 : rate->second;
}

int PPCardCtrl::ActiveDays() const {
    const ZqGlobalCtrl* global = ZqGlobalCtrl::TryInstance();
    return global ? global->LoginDays() : 0;
}

float PPCardCtrl::CurPpCardReward() const {
    return GpCardCtrl::Instance().CurReward();
}

void PPCardCtrl::SetStageEventSystem(bool on) {
    // The component is kept once found, so the scene is searched again only while the handle is
    // empty.
    if (!stageInput_) {
        if (const SceneObject* stage = Scene::Find(kStageObjectName)) stageInput_ = stage->GetComponent<StageInput>();
    }
    if (stageInput_) {
        stageInput_->SetEnabled(on);
    } else {
        ZqLog::Log("StageEngine is null");
    }
}

}  // namespace tarvexo
