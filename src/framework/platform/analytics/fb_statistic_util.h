// Ready-made statistics events for ChannelMgr::SendFBEvent.
#pragma once

#include <string>

namespace tarvexo {

enum class FBMoneyType { Coin = 0, Credit = 1 };

struct FBStatisticUtil {
    static void AchieveLevelEvent(const std::string& level);
    static void SpendCreditsEvent(FBMoneyType contentType, const std::string& contentId, double totalValue);
};

}  // namespace tarvexo
