// Carries the redeem screens' requests to the server, one of each kind at a time, and follows the records that they
// leave there. The server decides every outcome; no balance changes here.
#pragma once

#include <string>

#include "framework/core/app/base_ctrl.h"
#include "framework/core/timer/timer.h"
#include "game/redeem/server/redeem_models.h"

namespace tarvexo {

class BaseS2CJsonProto;
struct S2C_gift_list;

// The payload of CtrlMsg::RedeemGifts.
struct RedeemGiftCardInfo {
    std::string email;
    GiftCardData gifts;
};

// The payload of CtrlMsg::RedeemPayPal.
struct RedeemPayPalCardInfo {
    std::string email;
    RedeemVO paypal;
};

class RedeemCtrl final : public BaseCtrl {
public:
    void Init() override;

private:
    void AddListener() override;
    void AddServerListener() override;
    void OnDispose() override { StopPolling(); }

    void InitRedeemInfo();
    void AskForMissingGiftList();
    void OnPostGiftList(const std::string& country);
    void OnS2C_gift_list(const S2C_gift_list& reply);

    void RequestC2S_redeem(const Payload& request);
    void RequestC2S_redeem_cash(const Payload& request);
    void RequestC2S_credit2USD();
    void OnS2C_redeemGifts(const BaseS2CJsonProto& reply);
    void OnS2C_redeemCash(const BaseS2CJsonProto& reply);
    void OnS2C_credit2USD() { redeemMoney = false; }
    void OnConnectionLost() { redeemGifts = redeemPaypal = redeemMoney = false; }

    // Asks for an info group: once at once, or that many times at intervals in place of a running series.
    void FreshRedeemRecord(const std::string& group, int times);
    void StopPolling();

    bool InitStatus = false;
    // A request of that kind awaits its reply.
    bool redeemGifts = false;
    bool redeemPaypal = false;
    bool redeemMoney = false;
    TimerHandle timer;
};

}  // namespace tarvexo
