/*
 * Shows a rewarded video and turns its one result into either the failure callback or two counts
 * followed by the reward.
 */
#include "game/activities/bonus_video.h"

#include "framework/platform/channel/channel_mgr.h"
#include "game/app/session/common_global.h"
#include "game/reward/cashcard/prop_limit_ctrl.h"

namespace tarvexo {

void ShowBonusVideo(const std::string& placement, Action onReward, Action onFailure) {
    const auto finish = [onReward = std::move(onReward), onFailure = std::move(onFailure)](bool watched) {
        if (!watched) return onFailure();
        // Both counts come before the reward, so code run by `onReward` already sees them raised.
        CommonGlobal::Instance().VideoAdd();
        PropLimitCtrl::Instance().addPropUseCount();
        onReward();
    };
    ChannelMgr::Instance().ShowVideoAd({&CommonGlobal::Instance(), finish}, placement);
}

}  // namespace tarvexo
