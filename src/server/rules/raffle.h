// The rules of the raffle. A round has a pool of numbered tickets and closes when it is sold out or has been open for
// a day. Each of three prizes then draws a number, and a number that nobody holds wins nothing, so a ticket is worth
// the same however many people play. A player takes only their best prize; whoever took part and won none is consoled.
#pragma once

#include <array>
#include <random>
#include <span>
#include <vector>

#include "game/app/protocol/records/conf_records.h"
#include "server/rules/catalogue.h"

namespace tarvexo::server::raffle {

inline constexpr int kDiamondPrize = 2;
inline constexpr int kDollarPrize = 3;

inline constexpr int kPoolSize = 100;
inline constexpr int kDrawnPrizes = 3;
inline constexpr int kConsolationRank = kDrawnPrizes + 1;
inline constexpr float kTicketChance = 1.0f / kPoolSize;
// By rank, from 1.
inline constexpr std::array<RaffleReward, kConsolationRank> kPrizes = {{
    {.number = 1, .type = kDollarPrize, .value = 3, .probability = kTicketChance},
    {.number = 1, .type = kDiamondPrize, .value = 1000, .probability = kTicketChance},
    {.number = 1, .type = kDiamondPrize, .value = 400, .probability = kTicketChance},
    {.number = kPoolSize, .type = kDiamondPrize, .value = 20, .probability = 1},
}};

inline constexpr std::array<RaffleTicket, 3> kShop = {{{60, 1}, {275, 5}, {1000, 20}}};
inline constexpr float kDiscountPerPurchase = 0.05f;
inline constexpr float kMaxDiscount = 0.25f;

inline constexpr int kFreeTicketsPerDay = 1;
inline constexpr int kVideoTicketsPerDay = 5;
inline constexpr Timestamp kVideoTicketInterval = 10 * kMinute;

// From the first ticket to the close of sales, and from there to the draw.
inline constexpr Timestamp kSalesTime = kDay;
inline constexpr Timestamp kRevealDelay = 10 * kMinute;

// To the diamond what the shop shows after that many purchases from the row.
int Price(const RaffleTicket& row, int purchases);

// The chance that each drawn prize is the best one of a player who holds `held` of the `sold` tickets.
std::array<double, kDrawnPrizes> Chances(int held, int sold);

// The rank of each player, given the tickets that each holds.
std::vector<int> Draw(std::span<const int> tickets, std::mt19937_64& random);

}  // namespace tarvexo::server::raffle
