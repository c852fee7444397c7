// The engine of the gift card: the amounts it pays, the orders it places and the order book that the server's pushes
// fill. The server owns the balance, so a change shows when its answer arrives (ModelMsg::Database_UpdateAWS).
#pragma once

#include <string>
#include <vector>

#include "framework/core/app/base_ctrl.h"
#include "runtime/io/json.h"

namespace tarvexo {

struct AzCardCountVO;
struct AzCardVO;
struct BaseVO;
struct GiftOrderData;
struct RedeemMainItemData;
struct S2C_create_order;
struct S2C_get_counter;
struct S2C_push_gift_card_info;
struct S2C_update_spec_coin;
class ReservedChanges;

// The cash-out that the "submitted" window (UICtrlMsg::PaypalSuccess_Open) is to describe.
enum class CashOutResult { None, WholeBalance, DailyGiftCard, DailyCash };

class AwsCardCtrl final : public BaseCtrl {
public:
    // The server's daily counter of five-day gift cards, in thousandths of a dollar.
    static constexpr const char* name = "AWS_Big_Redeem_1";
    static constexpr int kCounterUnitsPerDollar = 1000;

    // Throws when there is none.
    static AwsCardCtrl& Instance() { return *instance; }
    static AwsCardCtrl* TryInstance() { return instance.Get(); }

    // The reward row for the current balance; null past the table.
    const AzCardCountVO* AWSCurLevelConfData() const;
    // Draws an amount in whole cents and keeps it; 0 without a row.
    float AWSNextReward();
    float GetNextReward() const { return nextReward; }
    void SetNextReward(float amount) { nextReward = amount; }

    // Credits an amount, or debits a negative one. Like every request here, it is true when it left.
    bool AWSFetchReward(float customReward, const std::string& from = {});
    // Keeps the credit that AWSFetchReward(customReward) sends in the outbox from now on, for a prize shown before its
    // fly-in ends; AWSFetchReward under a PreferencesMgr::Releasing of `into` then sends it in its place.
    void ReserveReward(float customReward, ReservedChanges& into);
    bool SaveAwsSpecCoin(float change, const BaseVO& vo, const std::string& fieldName, const std::string& from = {},
                         const std::string& detail = {});
    static Json GetConfigPos(const BaseVO& vo, const std::string& fieldName);

    // Asks the server for the card `data.id`. The order enters the book when the server pushes it.
    bool DoAWSRedeem(const RedeemMainItemData& data, const std::string& email, bool isFree);
    // The first cash-out of the whole balance: a local order. Nothing changes when the debit cannot be sent.
    bool DoAWSRedeem(float amount, const std::string& email);
    // The shop's cards that are not in the order book.
    std::vector<const AzCardVO*> GetAwsCanRedeemList() const;
    // The first and the last card with that server configuration; 0 when there is none.
    static int GetId(int ServerId);
    static int GetId_Inverted(int ServerId);

    void OnC2S_get_counter();
    void OnC2S_add_counter(float value);

    // One result waits for the "submitted" window at a time; the latest wins.
    void SetResult(CashOutResult result, float amount, int processingDays);
    void ClearResult() { SetResult(CashOutResult::None, 0, 0); }
    bool IsGiftCardKind() const;

    CashOutResult canOpen = CashOutResult::None;
    float reward = 0;
    int time = 0;
    // "AWS" or "PP": the card that the first-redeem windows work for.
    std::string type;
    // The next pushed order is booked under the last matching card instead of the first.
    bool isInverted = false;
    // The daily counter as it stood at game start, and the last amount added to it.
    int aws_cut = 0;
    int aws_reward = 0;

private:
    void OnInit() override;
    void AddListener() override;
    void AddServerListener() override;

    void OnServerNewDays();
    void AWSRedeemGetId() { isInverted = true; }
    void On_S2C_get_counter(const S2C_get_counter& message);
    void On_S2C_update_spec_coin(const S2C_update_spec_coin& message);
    void OnS2C_create_order(const S2C_create_order& message);
    void OnS2C_push_gift_card_info(const S2C_push_gift_card_info& message);
    void BookNewOrder(const GiftOrderData& pushed, const RedeemMainItemData& order);

    static inline Handle<AwsCardCtrl> instance;
    static inline float nextReward = 0;
};

}  // namespace tarvexo
