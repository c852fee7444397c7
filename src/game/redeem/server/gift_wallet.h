// The list of the player's gift-card redeems or cash-outs, each with its status on the server.
#pragma once

#include <string>

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class GiftWalletUI;
struct CashRecordData;
struct GiftRecordData;

// Sent as an int with C_OpenGiftWalletUI. Any other value opens an empty wallet.
enum class GiftsType { diamondCard = 0, palPayCard = 1 };

// What was redeemed, in one line.
std::string DescribeRecord(const GiftRecordData& record);
std::string DescribeRecord(const CashRecordData& record);

class GiftWalletUICtrl final : public ScreenCtrl<GiftWalletUI> {
public:
    GiftWalletUICtrl();
    void Init() override;
    void OpenUI(const Payload& kind = {}) override;

    GiftsType giftsType = GiftsType::diamondCard;
};

}  // namespace tarvexo
