// The server's own offers and rates. All of it is play money, and all of it can be reached by playing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/protocol/records/conf_records.h"
#include "game/app/protocol/records/redeem_records.h"
#include "server/store/account.h"

namespace tarvexo::server {

struct Tables;

inline constexpr Timestamp kMinute = 60;
inline constexpr Timestamp kHour = 60 * kMinute;
inline constexpr Timestamp kDay = 24 * kHour;

inline constexpr int kDiamondsPerDollar = 1000;
inline constexpr const char* kHomeCountry = "US";
inline constexpr const char* kHomeCurrency = "$";
inline constexpr const char* kHomeCurrencyCode = "USD";
inline constexpr const char* kGiftType = "eGift";
// A gift or cash redeem is "processing" for this long and has then succeeded.
inline constexpr Timestamp kRedeemProcessingTime = 3 * kDay;
inline constexpr const char* kGiftCodePrefix = "PLAY-";

inline constexpr const char* kInviteLink = "tarvexo://invite/";
// A host is owed this share of the diamonds that each invited friend earns, on top of the friend's own.
inline constexpr int kCommissionPercent = 10;
// A friend neither seen nor woken for this long is asleep, and waking them pays the host a bonus.
inline constexpr Timestamp kFriendAwakeTime = kDay;
inline constexpr int kWakeUpBonus = 10;

// Days of the sign-in week, from 1, whose reward can be taken a second time.
inline constexpr std::array kSignInExtraDays = {3, 7};

struct CatalogueGift {
    std::string country;
    Gifts gift;
};

std::vector<std::string> GiftCountries();
// Grouped by provider; empty for a country without gifts. The code may be in either case.
std::vector<DiamondTypeCardData> GiftsOfCountry(std::string_view country);
std::optional<CatalogueGift> FindGift(int id);

// What a login tells the client of all this.
Conf MakeConf(const Tables& tables);

}  // namespace tarvexo::server
