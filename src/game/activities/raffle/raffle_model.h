// The raffle as the server last described it, and what follows from that for the screens. Until the first description
// every question is answered with zero or false.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "framework/core/app/base_model.h"
#include "game/app/protocol/records/raffle_records.h"

namespace tarvexo {

class RaffleModel final : public BaseModel {
public:
    static constexpr int kDiamondPrize = 2;
    static constexpr int kDollarPrize = 3;
    // The prizes stand like a podium: row i shows the prize at this position of the server's list.
    static constexpr std::array raffleLotteryAry = {1, 0, 2};
    static constexpr std::array raffleLotteryRate = {0.05f, 0.13f, 0.27f};
    static constexpr std::array RaffleRules = {"img_raffleRules1", "img_raffleRules2"};
    static constexpr int freeTicket = 1;

    static RaffleModel& Instance();

    // A draw is scheduled, and no tickets are sold until it is over.
    bool RevealedingStatus() const { return extraInfo && extraInfo->reveal_time != 0; }
    // The player's chance of the prize in that row. It is the server's figure only once a draw is scheduled.
    double GetWinPrizeRate(int index) const;

    // These three take a row of the shop.
    double GetBuyTicketDegressionRate(int index) const;
    int DiscountedPrice(int index) const;
    bool CanADBuyTickets(int index) const;

    std::optional<S2C_common_raffle_extra_info_data> extraInfo;
    std::vector<HistoryInfo> historyList;  // oldest first
};

}  // namespace tarvexo
