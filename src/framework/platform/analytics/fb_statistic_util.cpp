/*
 * Builds the parameter map for an event in a pooled dictionary, hands it to ChannelMgr and gives
 * the dictionary back to the pool.
 */
#include "framework/platform/analytics/fb_statistic_util.h"

#include "framework/core/util/object_pool.h"
#include "framework/platform/analytics/fb_statistic_const.h"
#include "framework/platform/channel/channel_mgr.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

using ParameterPool = DictionaryPool<std::string, std::string>;

}  // namespace

void FBStatisticUtil::AchieveLevelEvent(const std::string& level) {
    const auto parameters = ParameterPool::Get();
    (*parameters)[FBStatisticConst::EVENT_PARAM_LEVEL] = level;
    ChannelMgr::Instance().SendFBEvent(FBStatisticConst::EVENT_NAME_ACHIEVED_LEVEL, *parameters);
    // Release comes after the send, since the dictionary may be handed to another user once it is
    // back in the pool.
    ParameterPool::Release(parameters);
}

// Any contentType other than Coin is reported as "Credit".
void FBStatisticUtil::SpendCreditsEvent(FBMoneyType contentType, const std::string& contentId, double totalValue) {
    const auto parameters = ParameterPool::Get();
    (*parameters)[FBStatisticConst::EVENT_PARAM_CONTENT_TYPE] = contentType == FBMoneyType::Coin ? "Coin" : "Credit";
    (*parameters)[FBStatisticConst::EVENT_PARAM_CONTENT_ID] = contentId;
    // The amount is narrowed to float first, which keeps about seven significant digits: 16777217
    // becomes 16777216 before FloatToDouble sees it.
    ChannelMgr::Instance().SendFBEvent(FBStatisticConst::EVENT_NAME_SPENT_CREDITS,
                                       FloatToDouble(static_cast<float>(totalValue)), *parameters);
    ParameterPool::Release(parameters);
}

}  // namespace tarvexo
