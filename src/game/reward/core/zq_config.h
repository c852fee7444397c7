// The reward layer's compiled-in configuration: advertisement placements, resource paths, and the task and tip lines
// of the cash-card redeem pages.
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace tarvexo {

struct PpCardVO;

struct PpCardTaskItemData {
    std::string Title;
    bool IsComplete = false;
};

struct PpCardTipsItemData {
    std::string Title;
    std::string Describe;
};

class CustomConfig {
public:
    virtual ~CustomConfig() = default;

    virtual void InitZqConfig() {}
    // Three lines each: active days, best score, videos.
    virtual std::vector<PpCardTaskItemData> CustomTaskListData(const PpCardVO& ppCardVo) const;
    virtual std::vector<PpCardTipsItemData> CustomTipsListData(const PpCardVO& ppCardVo) const;
    virtual std::vector<std::string> CustomTipsImagePath() const;

    std::string VideoAd_IndexReward = "INDEX_REWARD";
    std::string InterstitialAd_GameBack = "interstitial_game_back";
    // Where a collected card flies; zero means to the page's gift-card button.
    glm::vec3 FlyGiftCardEndPos{0};
};

class ZqFacade final : public CustomConfig {};

struct AdsConfig {
    static inline std::string InterstitialAd_GameBack = "interstitial_game_back";
    static inline std::string VideoAd_IndexReward = "INDEX_REWARD";
};

struct CustomMultiConfig {
    static constexpr const char* NATIONAL_FLAG_URL = "Image/Redeem/National/national_";
    static constexpr const char* GIFT_CARD_URL = "Image/Redeem/GiftProvider/bg_gift_";
};

struct ZqConfig {
    // Once, before the first frame.
    static void InitConfig();

    static inline std::unique_ptr<CustomConfig> customConfig;
};

}  // namespace tarvexo
