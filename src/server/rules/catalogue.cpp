/*
 * Builds the gifts, cash terms and client configuration that the server offers, from fixed lists
 * here and from the loaded tables. The gift list combines markets, providers and face values; it
 * is built once, on first use, and the lookups by country and by id both read that one list. The
 * configuration is put together anew at each call, so it follows the tables it is given.
 */
#include "server/rules/catalogue.h"

#include <algorithm>

#include "runtime/io/text.h"
#include "server/rules/raffle.h"
#include "server/rules/tables.h"

namespace tarvexo::server {
namespace {

struct Market {
    const char* country;
    const char* currency;
    int diamondsPerUnit;
};

struct Provider {
    const char* name;
    std::array<int, 2> faceValues;
};

// Gift ids follow from the positions in these two lists and are stored with every redeem: only append.
constexpr std::array kMarkets = {
    Market{kHomeCountry, kHomeCurrency, kDiamondsPerDollar},
    Market{"GB", "£", 1250},
    Market{"DE", "€", 1100},
    Market{"FR", "€", 1100},
};
constexpr std::array kProviders = {
    Provider{"Amazon", {2, 10}},       Provider{"Google play", {5, 15}},
    Provider{"iTunes", {5, 15}},       Provider{"Playstation Network", {10, 20}},
    Provider{"Steam Wallet", {5, 20}}, Provider{"Xbox Live", {10, 25}},
    Provider{"PayPal", {5, 10}},
};
// Ids in a market start one above a multiple of this, so up to 100 gifts fit before they would run
// into the next market's. Seven providers with two face values each use 14.
constexpr int kIdsPerMarket = 100;

constexpr int kInterstitialIntervalSeconds = 60;

// Numbers the gifts in nested list order, from 101 in the first market, 201 in the second and so
// on. The GB Steam Wallet card of 5 is the ninth of its market, so its id is 209 and its credit 5
// * 1250 = 6250 diamonds. A third face value for one provider would shift the ids of the providers
// after it.
std::vector<CatalogueGift> ListGifts() {
    std::vector<CatalogueGift> gifts;
    int firstId = 0;
    for (const Market& market : kMarkets) {
        firstId += kIdsPerMarket;
        int id = firstId;
        for (const Provider& provider : kProviders) {
            for (const int value : provider.faceValues) {
                gifts.push_back({market.country,
                                 {.id = ++id,
                                  .currency = market.currency,
                                  .type = kGiftType,
                                  .credit = value * market.diamondsPerUnit,
                                  .amount = static_cast<double>(value),
                                  .provider = provider.name}});
            }
        }
    }
    return gifts;
}

const std::vector<CatalogueGift>& AllGifts() {
    static const std::vector<CatalogueGift> gifts = ListGifts();
    return gifts;
}

RedeemCash MakeRedeemCash(const Tables& tables) {
    RedeemCash cash{.country = kHomeCountry,
                    .currency = kHomeCurrency,
                    .currency_code = kHomeCurrencyCode,
                    .diamond_rate = kDiamondsPerDollar,
                    .USD_rate = 1};
    // The minimum and maximum of an empty range are undefined, so without amounts both bounds keep
    // the record's defaults.
    if (!tables.cashAmounts.empty()) {
        cash.min_amount = std::ranges::min(tables.cashAmounts);
        cash.max_amount = std::ranges::max(tables.cashAmounts);
    }
    return cash;
}

}  // namespace

std::vector<std::string> GiftCountries() {
    std::vector<std::string> countries;
    for (const Market& market : kMarkets) countries.emplace_back(market.country);
    return countries;
}

std::vector<DiamondTypeCardData> GiftsOfCountry(std::string_view country) {
    const std::string code = ToUpper(country);
    std::vector<DiamondTypeCardData> groups;
    for (const auto& [giftCountry, gift] : AllGifts()) {
        if (giftCountry != code) continue;
        // Comparing with the last group alone is enough because the list keeps a provider's gifts
        // next to each other within a market.
        if (groups.empty() || groups.back().provider != gift.provider) groups.push_back({.provider = gift.provider});
        groups.back().gifts.push_back(gift);
    }
    return groups;
}

std::optional<CatalogueGift> FindGift(int id) {
    for (const CatalogueGift& entry : AllGifts()) {
        if (entry.gift.id == id) return entry;
    }
    return std::nullopt;
}

Conf MakeConf(const Tables& tables) {
    Conf conf;
    conf.daily_check_in = ConfDailyCheckIn{.days = static_cast<int>(tables.checkInRewards.size())};
    for (const int reward : tables.checkInRewards) conf.daily_check_in->awards.push_back({reward});
    conf.share_links = ShareLinks{kInviteLink, kInviteLink, kInviteLink, kInviteLink, kInviteLink, kInviteLink};
    conf.redeem_cash = MakeRedeemCash(tables);
    // The two sides get the same, because the invitation screens disagree on which member is whose.
    conf.invite = ConfigInvite{.credit = tables.inviteReward, .invited_credit = tables.inviteReward};
    conf.client = ConfClient{.interstitial_time_interval = kInterstitialIntervalSeconds};
    conf.modules_conf.emplace();

    // All four ranks go out, the consolation prize included, although only three are drawn.
    conf.reward.assign(raffle::kPrizes.begin(), raffle::kPrizes.end());
    conf.shop.assign(raffle::kShop.begin(), raffle::kShop.end());
    conf.daily_free = raffle::kFreeTicketsPerDay;
    conf.sale_rate = raffle::kDiscountPerPurchase;
    conf.sale_max = raffle::kMaxDiscount;
    conf.ad_cnt = raffle::kVideoTicketsPerDay;
    // Sent in whole minutes: 600 seconds / 60 gives 10.
    conf.ad_wait_time = static_cast<int>(raffle::kVideoTicketInterval / kMinute);
    return conf;
}

}  // namespace tarvexo::server
