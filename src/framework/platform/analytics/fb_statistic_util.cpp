#include "framework/platform/analytics/fb_statistic_util.h"

#include "framework/platform/analytics/fb_statistic_const.h"
#include "framework/platform/channel/channel_mgr.h"
#include "runtime/io/text_format.h"

namespace tarvexo {

void FBStatisticUtil::AchieveLevelEvent(const std::string& level) {
    const ChannelMgr::EventParameters parameters{{FBStatisticConst::EVENT_PARAM_LEVEL, level}};
    ChannelMgr::Instance().SendFBEvent(FBStatisticConst::EVENT_NAME_ACHIEVED_LEVEL, parameters);
}

void FBStatisticUtil::SpendCreditsEvent(FBMoneyType contentType, const std::string& contentId, double totalValue) {
    const ChannelMgr::EventParameters parameters{
        {FBStatisticConst::EVENT_PARAM_CONTENT_TYPE, contentType == FBMoneyType::Coin ? "Coin" : "Credit"},
        {FBStatisticConst::EVENT_PARAM_CONTENT_ID, contentId}};
    ChannelMgr::Instance().SendFBEvent(FBStatisticConst::EVENT_NAME_SPENT_CREDITS,
                                       FloatToDouble(static_cast<float>(totalValue)), parameters);
}

}  // namespace tarvexo
