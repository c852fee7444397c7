/*
 * Prices raffle tickets, works out a player's odds and draws a round. The odds and the draw share
 * one model, a pool filled up to at least 100 numbers, so a change to one must be matched in the
 * other.
 */
#include "server/rules/raffle.h"

#include <algorithm>
#include <cmath>

namespace tarvexo::server::raffle {

int Price(const RaffleTicket& row, int purchases) {
    // The client forms the discount in single precision and the price in double; any other way is sometimes one off.
    const float discount = std::min(kDiscountPerPurchase * static_cast<float>(purchases), kMaxDiscount);
    // Rounds up: a price of 275 after two purchases is 247.5, so 248; from the fifth on the
    // discount stays at 0.25, giving 207.
    return static_cast<int>(std::ceil((1.0 - discount) * row.price));
}

std::array<double, kDrawnPrizes> Chances(int held, int sold) {
    std::array<double, kDrawnPrizes> chances{};
    double numbersLeft = std::max(sold, kPoolSize);
    double stillWithout = 1;
    for (double& chance : chances) {
        // Holding 10 of 100 gives 0.1, then 0.9 * 10 / 99, about 0.091: the earlier prizes must
        // have missed, and each took a number out.
        chance = stillWithout * held / numbersLeft--;
        stillWithout -= chance;
    }
    return chances;
}

std::vector<int> Draw(std::span<const int> tickets, std::mt19937_64& random) {
    const std::size_t nobody = tickets.size();
    std::vector<std::size_t> holders;
    for (std::size_t player = 0; player < tickets.size(); ++player) {
        holders.insert(holders.end(), static_cast<std::size_t>(tickets[player]), player);
    }
    if (holders.size() < kPoolSize) holders.resize(kPoolSize, nobody);
    std::shuffle(holders.begin(), holders.end(), random);

    std::vector<int> ranks(tickets.size(), kConsolationRank);
    // Goes from worst to best so that a better rank overwrites a worse one: a player drawn for 3
    // and 1 ends with 1.
    for (int rank = kDrawnPrizes; rank >= 1; --rank) {
        const std::size_t holder = holders[static_cast<std::size_t>(rank - 1)];
        if (holder != nobody) ranks[holder] = rank;
    }
    return ranks;
}

}  // namespace tarvexo::server::raffle
