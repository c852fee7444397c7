// Cashes the cash-card balance out into fixed-value cards. A redeem runs: stock check, answered by
// UpdateUI_PpCardInventoryStatus; DoRedeem, answered by UpdateUI_PpCardRedeemStatus. The server debits the balance,
// and nothing here changes before it has accepted. No request is repeated.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/app/base_ctrl.h"

namespace tarvexo {

class StageInput;
struct PpCardVO;
struct RedeemHistoryTime;
struct S2C_get_counter;
struct S2C_redeem_history;
struct S2C_redeem_spec_coin;

// The payload of UpdateUI_PpCardEnableList. That of UpdateUI_PpCardRedeemHistory is a vector of SpecCoinRecordData.
using PpCardList = std::vector<const PpCardVO*>;

// A card's `giftCardType` and an order's `type`.
struct PpCardType {
    static constexpr int kGiftCard = 1;
    static constexpr int kCash = 2;
};

class PPCardCtrl final : public BaseCtrl {
public:
    struct RedeemInfo {
        int ppCardId = 0;
        std::optional<std::string> country;  // of the last stock check
    };

    // Throws when there is none.
    static PPCardCtrl& Instance() { return *instance; }
    static PPCardCtrl* TryInstance() { return instance.Get(); }

    // Sends UpdateUI_PpCardEnableList with the cards not yet redeemed.
    void FetchPpCardEnableList();
    // The redeemed cards in the order of their redeeming; none when the table is empty.
    std::optional<PpCardList> GetPPCardAbleList() const;
    // The value of the first card not yet redeemed, or 0.
    int GetPpCardEnableList() const;
    const std::vector<int>& ppCardAlreadyRedeemIds() const;

    // False when the balance is too low: then there is a toast and no answer. A check that cannot be sent is answered
    // with false at once.
    bool FetchPpCardInventoryStatus(const PpCardVO& ppCardVo);
    // The card that the latest UpdateUI_PpCardInventoryStatus is about.
    int AnsweredCardId() const { return answeredCardId_; }

    // Each is false when the request did not leave; then no answer follows.
    bool DoRedeem(const PpCardVO& ppCardVo, const std::string& email);
    // `debitId` names the debit that will follow a whole-balance cash-out.
    bool DoRedeem(const std::string& email, const RedeemHistoryTime& order,
                  const std::optional<std::string>& debitId = std::nullopt);
    bool NewDoRedeem(int type, const std::optional<std::string>& redeemType, int amount, float reward,
                     const std::string& email, int id, const std::optional<std::string>& debitId = std::nullopt);
    void FetchRedeemHistory();

    static std::string RedeemLimitCounterName(int ppCardId, std::string_view country);
    // The first position at which both have a number and differ decides.
    static bool IsSupportVer(std::string_view curVer, std::string_view lowestVer);
    float PropCountRate() const;
    int ActiveDays() const;
    float CurPpCardReward() const;

    // Off before a page of the reward layer opens; its back button switches it on again.
    void SetStageEventSystem(bool on);

    RedeemInfo redeemInfo;
    // A card item sets the flag before its stock check. When the request is made, the flag turns into the id of the
    // card whose item waits for the answer.
    bool OpenConfirmInfo = false;
    int awaitedCardId = 0;
    // The redeem page is rebuilding its list.
    bool canUpdata = false;

private:
    struct Counter {
        int ppCardId = 0;
        int dailyLimit = 0;
    };

    void OnInit() override;
    void OnDispose() override;
    void AddServerListener() override;

    PpCardList RedeemableCards() const;
    void AnswerStock(int ppCardId, bool inStock);
    void On_S2C_get_counter(const S2C_get_counter& message);
    void On_S2C_redeem_spec_coin(const S2C_redeem_spec_coin& message);
    void On_S2C_redeem_history(const S2C_redeem_history& message);

    static inline Handle<PPCardCtrl> instance;

    std::map<std::string, Counter> tempCounterValues;
    bool IsGetNotAddCounterFlag = true;
    int answeredCardId_ = 0;
    RedeemInfo sentRedeem_;  // a stock check made while the answer is under way must not change it
    Handle<StageInput> stageInput_;
};

}  // namespace tarvexo
