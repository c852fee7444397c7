/*
 * Builds the shared log lines and passes them to LogUtil::Log under the "[Channel]" tag, by
 * concatenation for a single value and by Format with numbered slots for two.
 */
#include "framework/platform/channel/channel_log.h"

#include "framework/core/debug/log_util.h"
#include "runtime/io/text_format.h"

namespace tarvexo::channel_log {

void PhoneCheck() {
    LogUtil::Log("[Channel]验证手机号");
}

void SignIn(const std::string& provider) {
    LogUtil::Log("[Channel]登入" + provider);
}

void Copy(const std::string& hint) {
    // The copied text is not even a parameter, so it cannot reach the log. With the hint "Copied"
    // the line ends in "copy:*** hint：Copied".
    LogUtil::Log(Format("[Channel]拷贝到剪切板 copy:{0} hint：{1}", kMasked, hint));
}

void Share(const std::string& json) {
    LogUtil::Log("[Channel]分享 jsonShareContent:" + json);
}

void OpenStore() {
    LogUtil::Log("[Channel]跳转商店App界面");
}

void UpdateApp(const std::string& json) {
    LogUtil::Log("[Channel]跳转到GooglePlay更新App json:" + json);
}

void InterstitialLoaded(const std::string& placementKey, bool isPreLoad) {
    LogUtil::Log(Format("[Channel]是否缓存插屏广告完成 placementKey:{0} isPreLoad:{1}", placementKey, isPreLoad));
}

void ShowInterstitial(const std::string& placementKey) {
    LogUtil::Log("[Channel]显示插屏广告 placementKey:" + placementKey);
}

void ShowVideo(const std::string& placementKey) {
    LogUtil::Log("[Channel]展示视频广告 placementKey:" + placementKey);
}

}  // namespace tarvexo::channel_log
