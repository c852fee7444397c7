// Passes on the gift-card and diamond records of every info reply as screen messages, when there are any.
#pragma once

#include "framework/core/app/base_ctrl.h"

namespace tarvexo {

struct S2C_info;

class BalanceCtrl final : public BaseCtrl {
public:
    // Answered by UpdateUI_GiftBalance, with a vector of GiftRecordData.
    void FetchGiftsListBalance();
    // Answered by UpdateUI_CreditBalance, with a vector of CreditRecordData.
    void FetchCreditListBalance();

private:
    void AddServerListener() override;
    void On_S2C_info(const S2C_info& message);
};

}  // namespace tarvexo
