// What the server needs of the game's tables, so that it offers and charges exactly what the client shows.
#pragma once

#include <map>
#include <vector>

#include "runtime/io/json.h"

namespace tarvexo::server {

struct Tables {
    // `bundle` maps table names to arrays of rows. Throws std::runtime_error, naming the table, when one is unusable.
    static Tables FromBundle(const Json& bundle);

    struct GiftCard {
        int serverId = 0;
        float dollars = 0;
    };

    int inviteReward = 0;
    std::vector<int> checkInRewards;  // by day of the cycle
    std::vector<int> signInRewards;   // by day of the week
    std::vector<int> cashAmounts;
    std::vector<GiftCard> giftCards;
    std::map<int, float> cashCardDollars;  // by card id
    std::map<int, float> dailyDollars;     // by day of the five-day ladder
};

}  // namespace tarvexo::server
