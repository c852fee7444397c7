// Small tools of the reward layer. None fails on empty input.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/io/text_format.h"

namespace tarvexo {

struct RedeemTools {
    static std::string GetCountryIconPathByCode(std::string_view countryCode);
    static std::string getCardProviderIconPath(std::string_view provider);
    static std::string getLanguageDisplayName(std::string_view countryCode);
    static bool IsEmail(std::string_view email);
};

struct StringUtils {
    template <class... Args>
    static std::string GetString(std::string_view format, const Args&... args) {
        return Format(format, args...);
    }
};

struct ZqUtils {
    // `probability` is in per cent; 0 and 100 draw nothing.
    static bool IsHitProbability(float probability);
    static std::int64_t GetCurrTimestamp();

    // The amount that "0.00" shows.
    static float RoundToCents(float amount);
    // A draw from the first two numbers of `range`, not rounded. When `average` lies strictly inside the range it is
    // the mean of the draws.
    static float DrawAroundAverage(const std::vector<float>& range, float average);

    // The first row whose `bound` is at least `balance`; null past the last.
    template <class Row>
    static const Row* RowForBalance(const std::vector<Row>& rows, float Row::*bound, float balance) {
        const auto row = std::ranges::find_if(rows, [&](const Row& candidate) { return candidate.*bound >= balance; });
        return row == rows.end() ? nullptr : &*row;
    }
};

}  // namespace tarvexo
