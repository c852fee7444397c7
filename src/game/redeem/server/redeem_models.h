// What the redeem screen offers: the server's gift cards, and the cash-out amounts of the Redeem table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/app/base_model.h"
#include "game/app/protocol/records/redeem_records.h"
#include "game/app/tables/card_tables.h"

namespace tarvexo {

struct GiftCardData {
    int id = 0;
    std::string currency{};
    std::string provider{};
    int credit = 0;  // the price in diamonds
    double amount = 0;
};

class GiftCardModel final : public BaseModel {
public:
    // The cards of all providers, in the server's order.
    const std::vector<GiftCardData>& GiftCardList() const { return mGiftCardList; }
    void InitGiftCardList();

    std::string GiftCountry;  // of the last request
    std::optional<std::vector<DiamondTypeCardData>> giftCardBaseList;

private:
    std::vector<GiftCardData> mGiftCardList;
};

class PayPalCardModel final : public BaseModel {
public:
    // A row's amount in the player's currency.
    static double LocalAmount(const RedeemVO& row);

    std::vector<RedeemVO> payPalList;

private:
    void OnReadData() override;
};

}  // namespace tarvexo
