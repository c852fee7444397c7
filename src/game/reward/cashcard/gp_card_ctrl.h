// The engine of the cash card: whether a reward may be offered, how much it is, and its payment. The server owns the
// balance, so a payment shows when its answer arrives. It also counts rewarded videos and clears the daily counters.
#pragma once

#include <string>

#include "framework/core/app/base_ctrl.h"
#include "runtime/io/json.h"

namespace tarvexo {

struct BaseVO;
struct GpCardVO;
struct LongTermRewardVO;
struct S2C_info;
struct S2C_update_spec_coin;
class ReservedChanges;

class GpCardCtrl final : public BaseCtrl {
public:
    // A player's first rewards need no video.
    static constexpr int kFreeRewards = 3;

    // Throws when there is none.
    static GpCardCtrl& Instance() { return *instance; }
    static GpCardCtrl* TryInstance() { return instance.Get(); }

    // The balance in dollars.
    float CurReward() const;
    // Shows a payment that has left before the server confirms it.
    void AddToHeldBalance(float amount);
    int TodayRewardCount() const;
    int RewardCount() const;
    // Null when the balance is past the table, or the record names no milestone.
    const GpCardVO* CurLevelConfData() const;
    const LongTermRewardVO* CurLongConfData() const;

    // Each gives an amount in whole cents and keeps it for FetchReward; 0, and nothing kept, without a row. There is
    // one kept amount for all callers.
    float NextReward();
    float NextRewardSlotType2();
    float NextRewardSlotType3();
    float NextRewardSlotType5();
    float NextRewardLongTermReward();
    float GetNextReward() const { return nextReward; }
    void SetNextReward(float amount) { nextReward = amount; }

    bool IsExceedReward() const;
    bool TodayIsCanFetchReward() const;
    int TodayCanRewardCount() const;
    // Draws the row's chance anew at each call, and preloads a video when the answer is yes.
    bool IsCanRewardCard();
    // The cool-down has passed.
    bool isTime() const;
    bool IsCanRewardCardOfCustomReward(float customReward) const;
    bool IsFreeReward() const { return RewardCount() < kFreeRewards; }

    // Pay the kept amount, or a given one (which may be negative and may exceed the limits). False when the request did
    // not leave; then nothing has changed.
    bool FetchReward(const std::string& from = {});
    bool FetchReward(float customReward, const std::string& from = {});
    // Keeps the change that FetchReward(customReward) sends in the outbox from now on, for a reward shown before its
    // fly-in ends; FetchReward under a PreferencesMgr::Releasing of `into` then sends it in its place.
    void ReserveReward(float customReward, ReservedChanges& into);
    // Adds one to today's and to the lifetime count of rewards.
    void CountReward();

    // The bare requests; true when they left.
    bool SavePPSpecCoin(float change, const BaseVO& vo, const std::string& fieldName, const std::string& from = {},
                        const std::string& detail = {});
    bool SaveCASHPIECESpecCoin(float change, const BaseVO& vo, const std::string& fieldName,
                               const std::string& from = {}, const std::string& detail = {});
    static Json GetConfigPos(const BaseVO& vo, const std::string& fieldName);

    // Counts one finished rewarded video, for the player and for each gift-card order.
    void VideoTime();

private:
    void OnInit() override { instance = this; }
    void AddListener() override;
    void AddServerListener() override;

    float Keep(float amount);
    float KeepCell(float GpCardVO::*column);
    bool FetchReward(float reward, const std::string& from, const BaseVO* vo, const std::string& configPosFieldName);
    void AnnounceBalance();
    void OnServerNewDays();
    void On_S2C_update_spec_coin(const S2C_update_spec_coin& message);
    void On_S2C_info(const S2C_info& message);

    static inline Handle<GpCardCtrl> instance;
    static inline float nextReward = 0;
};

}  // namespace tarvexo
