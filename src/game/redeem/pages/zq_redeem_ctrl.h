// Turns the server's countries, gift cards and redeem answers into screen messages for the redeem-by-country pages.
// An answer is passed on whoever asked for it.
#pragma once

#include <string>

#include "framework/core/app/base_ctrl.h"

namespace tarvexo {

struct Gifts;
struct S2C_gift_country;
struct S2C_gift_list;
struct S2C_redeem;

class ZqRedeemCtrl final : public BaseCtrl {
public:
    // Answered by UpdateUI_RedeemCountryList, with a vector of codes.
    void FetchCountryList();
    // Answered by UpdateUI_RedeemGiftList, with a vector of Gifts.
    void FetchGiftList(const std::string& countryCode);
    // The player has the diamonds, or the balance is not known.
    bool RedeemBeforeCheck(const Gifts& gift) const;
    // Answered by UpdateUI_RedeemResult; false when the request did not leave.
    bool DoRedeem(const Gifts& gift, const std::string& email, const std::string& mobile = {});

private:
    void AddServerListener() override;
    void OnS2C_gift_country(const S2C_gift_country& message);
    void OnS2C_gift_list(const S2C_gift_list& message);
    void OnS2C_redeem(const S2C_redeem& message);
};

}  // namespace tarvexo
