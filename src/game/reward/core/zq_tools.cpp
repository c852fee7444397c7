/*
 * Builds icon paths from server-style codes and makes the random draws behind rewards.
 * DrawAroundAverage rests on IsHitProbability to choose its side of the average.
 */
#include "game/reward/core/zq_tools.h"

#include "framework/platform/text/check_mgr.h"
#include "game/reward/core/zq_config.h"
#include "runtime/engine/calendar.h"
#include "runtime/engine/random.h"
#include "runtime/io/text.h"

namespace tarvexo {
namespace {

constexpr float kCertain = 100;

}  // namespace

std::string RedeemTools::GetCountryIconPathByCode(std::string_view countryCode) {
    return CustomMultiConfig::NATIONAL_FLAG_URL + ToLower(countryCode);
}

// "My Card" becomes "Image/Redeem/GiftProvider/bg_gift_my_card".
std::string RedeemTools::getCardProviderIconPath(std::string_view provider) {
    return CustomMultiConfig::GIFT_CARD_URL + ToLower(ReplaceAll(provider, " ", "_"));
}

std::string RedeemTools::getLanguageDisplayName(std::string_view countryCode) {
    return ToUpper(countryCode);
}

bool RedeemTools::IsEmail(std::string_view email) {
    return CheckMgr::IsEmail(email);
}

bool ZqUtils::IsHitProbability(float probability) {
    if (probability <= 0) return false;
    return probability >= kCertain || probability >= Random::Range(0.0f, kCertain);
}

std::int64_t ZqUtils::GetCurrTimestamp() {
    return Calendar::UnixSeconds();
}

float ZqUtils::RoundToCents(float amount) {
    return ParseFloat(FormatNumber(amount, "0.00")).value_or(0);
}

float ZqUtils::DrawAroundAverage(const std::vector<float>& range, float average) {
    // `at` throws when the range holds fewer than two numbers.
    const float low = range.at(0);
    const float high = range.at(1);
    // This also catches equal bounds, which would make the division below divide by zero.
    if (average <= low || average >= high) return Random::Range(low, high);
    // For a range of 1 to 5 and an average of 2, the low side gets 75 per cent: 0.75 * 1.5 + 0.25
    // * 3.5 = 2.
    const float lowChance = (1 - (average - low) / (high - low)) * kCertain;
    return IsHitProbability(lowChance) ? Random::Range(low, average) : Random::Range(average, high);
}

}  // namespace tarvexo
