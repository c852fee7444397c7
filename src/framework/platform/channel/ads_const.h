// The placement keys under which the host loads and shows advertisements.
#pragma once

#include <string>

namespace tarvexo {

struct AdsConst {
    static inline std::string GameOver_InterstitialAdId = "gameover_fs_close";
    static inline std::string GetReward_InterstitialAdId = "Interstitial_fs_task";
    static inline std::string ClosePanel_InterstitialAdId = "Interstitial_fs_close";
    // Becomes "INDEX_REWARD" with the first ChannelMgr::ShowVideoAd.
    static inline std::string Video_AdId = "RewardVideo_fs_mediation";
};

}  // namespace tarvexo
