/*
 * Answers the channel operations without a host. Queries return fixed or locally made values, and
 * many operations do no more than write a log line. Operations whose outcome normally arrives
 * later pass a made-up callback to AndroidChannelApi::Receive, so it is logged and queued on the
 * same path as one from the host and listeners need no special case. AndroidChannel calls many of
 * these methods for their log line, so an effect added to one of them would also happen there,
 * next to the host call.
 */
#include "framework/platform/channel/base_channel.h"

#include "framework/core/app/app_const.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/timer/date_time_mgr.h"
#include "framework/core/util/device_const.h"
#include "framework/core/util/prefs_util.h"
#include "framework/platform/bridge/android_channel_api.h"
#include "framework/platform/bridge/host_callback.h"
#include "framework/platform/channel/channel_log.h"
#include "framework/platform/channel/firebase_user_info.h"
#include "runtime/engine/device.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

constexpr int kSdkLevel = 26;
// The id made by aid() is stored under this key; with another key the next call would make a new
// id.
constexpr const char* kAidKey = "Channel_newAidTest";
constexpr const char* kStorePage = "https://store.example/tarvexo";
constexpr const char* kPlaceholderToken = "placeholder-token";
// Used by both the phone check and the sign-in, so the two report the same number.
constexpr const char* kDummyMobile = "10000000000";

// Builds the JSON text of a successful sign-in. The provider's name is the one part that varies;
// the token is the same text that getFirebaseToken returns.
std::string DummySignIn(const std::string& provider) {
    FirebaseUserInfo info;
    info.isSuccess = true;
    info.type = provider;
    info.id = "TestID";
    info.nick = "Tester";
    info.sex = "2";
    info.mobile = kDummyMobile;
    info.email = "tester@mail.example";
    info.firebase_token = kPlaceholderToken;
    return ToJsonText(info);
}

}  // namespace

// The component added here registers the receiver for host callbacks, so callbacks sent before
// this has run are dropped unless another receiver is set.
void BaseChannel::Init(SceneObject& object) {
    channelDesc = "Base";
    api = object.AddComponent<AndroidChannelApi>();
    LogUtil::Log("[BaseChannel.Init]");
}

// Init sets the handle, so it has to run first. The component belongs to the scene object, and the
// caller must not delete it.
AndroidChannelApi* BaseChannel::GetCBApi() const {
    return api.Get();
}

std::string BaseChannel::lang() {
    return "en-US";
}

std::string BaseChannel::dev_fac() {
    return "dell";
}

int BaseChannel::sdk_int() {
    return kSdkLevel;
}

std::string BaseChannel::dev_model() {
    return "alien";
}

bool BaseChannel::isRoot() {
    return false;
}

// A fixed true, as for isVPN, while isRoot gives false; code that turns proxy users away will do
// so when running without a host.
bool BaseChannel::isProxy() {
    return true;
}

bool BaseChannel::isVPN() {
    return true;
}

std::string BaseChannel::idfa() {
    return {};
}

std::string BaseChannel::ids() {
    return {};
}

std::string BaseChannel::pg() {
    return AppConst::PackageName;
}

int BaseChannel::ver_code() {
    return 1;
}

std::string BaseChannel::ver() {
    return AppConst::PackageVersion;
}

std::string BaseChannel::os_ver() {
    return {};
}

std::string BaseChannel::channel() {
    return {};
}

std::string BaseChannel::imsi() {
    return {};
}

// Makes an id on first use and keeps it. If the store holds nothing, the current timestamp is
// written as text, say "12345"; later calls find "12345" and return it unchanged. An id stored as
// empty text counts as missing and is replaced.
std::string BaseChannel::aid() {
    if (PrefsUtil::ReadString(kAidKey).empty()) {
        PrefsUtil::WriteString(kAidKey, ToText(DateTimeMgr::GetCurrTimestamp()));
    }
    // Read back from the store, so the first call and later ones return the value by the same
    // route.
    return PrefsUtil::ReadString(kAidKey);
}

std::string BaseChannel::umid() {
    return DeviceConst::DeviceIdentifier();
}

std::string BaseChannel::hash() {
    return {};
}

bool BaseChannel::debug() {
    return true;
}

std::string BaseChannel::network() {
    return "wifi";
}

std::string BaseChannel::getFirebaseToken() {
    LogUtil::Log("[Channel]获取FirebaseToken");
    return kPlaceholderToken;
}

bool BaseChannel::firebaseIsLogin() {
    LogUtil::Log("[Channel]验证是否登入firebase");
    return true;
}

std::string BaseChannel::getAdWords() {
    LogUtil::Log("[Channel]获取AdWords (安装来源)");
    return {};
}

void BaseChannel::clearAdWords() {
    LogUtil::Log("[Channel]清除AdWords (安装来源)");
}

void BaseChannel::firebaseSignOut() {
    LogUtil::Log("[Channel]登出firebase");
}

// The number passed in is ignored and the answer carries the dummy one. The answer is queued, so
// listeners hear it after this call and not inside it.
void BaseChannel::accountKitTokenCheck(const std::string& /*mobile*/) {
    channel_log::PhoneCheck();
    AndroidChannelApi::Receive(HostCallback::onAccountKitMobile, kDummyMobile);
}

void BaseChannel::facebookLogin() {
    channel_log::SignIn("facebook");
    // Receive masks the text for its log line and queues it whole, so listeners can parse the
    // complete JSON.
    AndroidChannelApi::Receive(HostCallback::onLoginBindToken, DummySignIn("facebook"));
}

void BaseChannel::googleLogin() {
    channel_log::SignIn("google");
    AndroidChannelApi::Receive(HostCallback::onLoginBindToken, DummySignIn("google"));
}

void BaseChannel::sendUID(const std::string& /*uid*/) {
    LogUtil::LogFormat("[Channel发送UID uid:{0}", channel_log::kMasked);
}

void BaseChannel::directorInitSuccess() {
    LogUtil::Log("[Channel]通知客户端场景已经初始化");
}

void BaseChannel::hideSplashPage() {
    LogUtil::Log("[Channel]隐藏闪屏");
}

void BaseChannel::feedback(const std::string& mailbox) {
    LogUtil::Log("[Channel]邮箱反馈 (只传邮箱)" + mailbox);
}

void BaseChannel::copy(const std::string& copy, const std::string& hint) {
    // The log helper gets the hint alone; the copied text goes to the clipboard.
    channel_log::Copy(hint);
    Device::SetClipboard(copy);
}

void BaseChannel::share(const std::string& jsonShareContent) {
    channel_log::Share(jsonShareContent);
    // Has to be a text that ParseFlag accepts; "true" becomes a ShareSuccess message with the
    // payload true.
    AndroidChannelApi::Receive(HostCallback::shareSuccess, "true");
}

void BaseChannel::toast(const std::string& s) {
    // Empty texts are skipped here as well, because this method can be reached without
    // AndroidChannel's own test.
    if (!s.empty()) LogUtil::Log("[Channel]消息框:" + s);
}

void BaseChannel::openAppInGooglePlay() {
    channel_log::OpenStore();
    Device::OpenUrl(kStorePage);
}

void BaseChannel::updateApp(const std::string& json) {
    channel_log::UpdateApp(json);
    // The JSON goes no further than the log helper; the page opened is the same one as for
    // openAppInGooglePlay.
    Device::OpenUrl(kStorePage);
}

void BaseChannel::setAdConfig(const std::string& adsConfig) {
    // Empty text gets a line of its own, so a missing configuration can be told apart in the log.
    LogUtil::Log(adsConfig.empty() ? "[Channel]设置广告配置 配置为空" : "[Channel]设置广告配置 adsConfig:" + adsConfig);
}

void BaseChannel::setAdLimitConfig(const std::string& adLimitJson) {
    LogUtil::Log(adLimitJson.empty() ? "[Channel]设置广告限制配置 配置为空"
                                     : "[Channel]设置广告限制配置 adLimitJson:" + adLimitJson);
}

void BaseChannel::setIntstitlAdInterval(int timeInterval) {
    LogUtil::Log("[Channel]设置插屏时间间隔 timeInterval:" + ToText(timeInterval));
}

void BaseChannel::preLoadInterstitialAd(const std::string& placementKey) {
    LogUtil::Log("[Channel]缓存插屏广告 placementKey:" + placementKey);
}

// A fixed true, so callers that wait for a loaded advertisement go on to showInterstitialAd.
bool BaseChannel::isPreLoadIntersititialAd(const std::string& placementKey) {
    channel_log::InterstitialLoaded(placementKey, true);
    return true;
}

void BaseChannel::showInterstitialAd(const std::string& placementKey) {
    channel_log::ShowInterstitial(placementKey);
    // Nothing is shown, so the close follows at once. The placement key is sent as the callback's
    // text, where the log line expects the sdk.
    AndroidChannelApi::Receive(HostCallback::onInterstitialAdClose, placementKey);
}

void BaseChannel::preLoadVideoAd(const std::string& placementKey) {
    LogUtil::Log("[Channel]缓存视频广告 placementKey:" + placementKey);
}

bool BaseChannel::isPreLoadVideoAdSuccess(const std::string& placementKey) {
    LogUtil::Log("[Channel]视频广告是否缓存成功 placementKey:" + placementKey);
    return true;
}

void BaseChannel::showVideoAd(const std::string& placementKey, int /*viewId*/) {
    channel_log::ShowVideo(placementKey);
    // The reward is raised before the close, so a listener that settles the matter on closing can
    // already know of the reward. There is no path here on which the video is closed without one.
    AndroidChannelApi::Receive(HostCallback::onVideoAdRewarded, placementKey);
    AndroidChannelApi::Receive(HostCallback::onVideoAdClosed, placementKey);
}

void BaseChannel::showBannerAdView() {
    LogUtil::Log("[Channel]显示底部横幅广告");
}

void BaseChannel::hideBannerAdView() {
    LogUtil::Log("[Channel]隐藏底部横幅广告");
}

void BaseChannel::showCenterBannerAdView() {
    LogUtil::Log("[Channel]显示中部横幅广告");
}

void BaseChannel::hideCenterBannerAdView() {
    LogUtil::Log("[Channel]隐藏中部横幅广告");
}

void BaseChannel::openFyber() {
    LogUtil::Log("[Channel]打开Fyber积分墙");
}

void BaseChannel::openIronsource() {
    LogUtil::Log("[Channel]打开Ironsource积分墙");
}

void BaseChannel::openTayjor() {
    LogUtil::Log("[Channel]打开Tayjor积分墙");
}

void BaseChannel::openAppInGooglePlayByPg(const std::string& pg) {
    LogUtil::Log("[Channel]跳转Google Play商店 pg:" + pg);
}

void BaseChannel::openWebPage(const std::string& url) {
    LogUtil::Log("[Channel]跳转网页 url:" + url);
}

bool BaseChannel::checkAppInstalled(const std::string& pg) {
    LogUtil::Log("[Channel]检查app是否已经安装 pg:" + pg);
    // No application counts as installed, whatever package is asked for.
    return false;
}

void BaseChannel::openApp(const std::string& pg) {
    LogUtil::Log("[Channel]打开应用 pg:" + pg);
}

void BaseChannel::onEvent(const std::string& key) {
    LogUtil::Log("[Channel]不带参数统计 key:" + key);
}

void BaseChannel::onEventParam(const std::string& key, const std::string& value) {
    LogUtil::Log("[Channel]带参数统计 key:" + key + " value:" + value);
}

void BaseChannel::onEventValue(const std::string& key, int value) {
    LogUtil::Log("[Channel]时长统计 key:" + key + " value:" + ToText(value));
}

void BaseChannel::onFBEvent(const std::string& key) {
    LogUtil::Log("[Channel]FB统计 key:" + key);
}

void BaseChannel::onFBEvent(const std::string& key, double value) {
    // Turns the number into text and passes it to the string overload. The qualified name rules
    // out virtual dispatch, so the line is written by this class even if a derived class overrides
    // that overload.
    BaseChannel::onFBEvent(key, ToText(value));
}

void BaseChannel::onFBEvent(const std::string& key, const std::string& value) {
    LogUtil::Log("[Channel]FB统计 key:" + key + " value:" + value);
}

// Differs from the two-argument forms in logging the number and the JSON side by side; the JSON is
// written as it comes, without being parsed.
void BaseChannel::onFBEvent(const std::string& key, double valueToSum, const std::string& parametersJson) {
    LogUtil::Log("[Channel]FB统计 key:" + key + " valueToSum:" + ToText(valueToSum) +
                 "parametersJson:" + parametersJson);
}

void BaseChannel::onProfileSignIn(const std::string& id) {
    LogUtil::Log("[Channel]统计玩家登录 id:" + id);
}

void BaseChannel::setPlayerLevel(int level) {
    LogUtil::Log("[Channel]统计玩家等级 level:" + ToText(level));
}

void BaseChannel::startLevel(const std::string& level) {
    LogUtil::Log("[Channel]统计开始关卡 level:" + level);
}

void BaseChannel::finishLevel(const std::string& level) {
    LogUtil::Log("[Channel]统计关卡通关成功 level:" + level);
}

void BaseChannel::failLevel(const std::string& level) {
    LogUtil::Log("[Channel]统计关卡通关失败 level:" + level);
}

// The text passed in is left out of the line, which records just that a report was made.
void BaseChannel::reportError(const std::string& /*mgr*/) {
    LogUtil::Log("[Channel] 上报错误");
}

}  // namespace tarvexo
