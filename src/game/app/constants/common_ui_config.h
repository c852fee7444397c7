// One switch per shared screen. The screen's controller listens for its messages only if the switch
// was on when the controller was created.
#pragma once

namespace tarvexo {

struct CommonUIConfig {
    static inline bool ActivityUI = true;
    static inline bool BasicInfoUI = true;
    static inline bool BroadcastUI = true;
    static inline bool CheckInUI = true;
    static inline bool CongratulationUI = true;
    static inline bool InviteUI = true;
    static inline bool LoadingUI = true;
    static inline bool RaffleUI = true;
    static inline bool GameLoadingUI = true;
    static inline bool LoginUI = true;
    static inline bool ReconnectUI = true;
    static inline bool UpdataUI = true;
    static inline bool WaterMaskUI_ = true;
    static inline bool FeedBackUI_ = true;
    static inline bool RateUsUI_ = true;
    static inline bool RedeemUI_ = true;
    static inline bool RewardAniUI = true;
    static inline bool TaskAchievementUI = true;
    static inline bool TipsUI_ = true;
    static inline bool WakeUpUI = true;
};

}  // namespace tarvexo
