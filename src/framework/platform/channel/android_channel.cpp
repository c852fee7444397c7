/*
 * Carries out the channel operations by calling the host method through AndroidChannelApi, in most
 * cases under the operation's own name. Queries return the host's answer, and the type asked for
 * must be the one the host gives. Many operations first call their BaseChannel counterpart for its
 * log line and discard what it returns. Where that counterpart would also act, by raising a
 * callback, opening a page or filling the clipboard, the line is written directly instead, so that
 * the effect does not happen twice. Apart from reportError, an operation that reaches for the host
 * throws when none is attached.
 */
#include "framework/platform/channel/android_channel.h"

#include "framework/core/app/app_project_info.h"
#include "framework/core/debug/log_util.h"
#include "framework/platform/bridge/android_channel_api.h"
#include "framework/platform/channel/channel_log.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

using Api = AndroidChannelApi;

}  // namespace

// Where the hostless operation only logs, it is called here for its log line.

std::string AndroidChannel::lang() {
    // The host must answer with a string. Any other kind, the empty result included, makes
    // std::get throw std::bad_variant_access; there is no fallback to the hostless value.
    return Api::CallReturnApi<std::string>("lang");
}

std::string AndroidChannel::dev_fac() {
    return Api::CallReturnApi<std::string>("dev_fac");
}

// The match is exact: a host that returns a double here causes a throw, not a conversion.
int AndroidChannel::sdk_int() {
    return Api::CallReturnApi<int>("sdk_int");
}

std::string AndroidChannel::dev_model() {
    return Api::CallReturnApi<std::string>("dev_model");
}

bool AndroidChannel::isRoot() {
    return Api::CallReturnApi<bool>("isRoot");
}

bool AndroidChannel::isProxy() {
    return Api::CallReturnApi<bool>("isProxy");
}

bool AndroidChannel::isVPN() {
    return Api::CallReturnApi<bool>("isVPN");
}

std::string AndroidChannel::idfa() {
    return Api::CallReturnApi<std::string>("idfa");
}

std::string AndroidChannel::ids() {
    return Api::CallReturnApi<std::string>("ids");
}

std::string AndroidChannel::pg() {
    const std::string name = Api::CallReturnApi<std::string>("pg");
    // A name such as "com.sample.game.dev" is replaced by the project's package name, while
    // "com.sample.device" is returned as it is, since the ending has to be ".dev" with the dot.
    return name.ends_with(".dev") ? AppProjectInfo::PackageName : name;
}

int AndroidChannel::ver_code() {
    return Api::CallReturnApi<int>("ver_code");
}

std::string AndroidChannel::ver() {
    return Api::CallReturnApi<std::string>("ver");
}

std::string AndroidChannel::os_ver() {
    return Api::CallReturnApi<std::string>("os_ver");
}

std::string AndroidChannel::channel() {
    return Api::CallReturnApi<std::string>("channel");
}

std::string AndroidChannel::imsi() {
    return Api::CallReturnApi<std::string>("imsi");
}

std::string AndroidChannel::aid() {
    return Api::CallReturnApi<std::string>("aid");
}

std::string AndroidChannel::umid() {
    return Api::CallReturnApi<std::string>("umid");
}

std::string AndroidChannel::hash() {
    return Api::CallReturnApi<std::string>("hash");
}

bool AndroidChannel::debug() {
    return Api::CallReturnApi<bool>("debug");
}

std::string AndroidChannel::network() {
    return Api::CallReturnApi<std::string>("network");
}

std::string AndroidChannel::getFirebaseToken() {
    // Called for its line; the placeholder it returns is dropped and the host's token is returned.
    BaseChannel::getFirebaseToken();
    return Api::CallReturnApi<std::string>("getFirebaseToken");
}

bool AndroidChannel::firebaseIsLogin() {
    // The hostless answer is a fixed true, so it must not take the place of the host's.
    BaseChannel::firebaseIsLogin();
    return Api::CallReturnApi<bool>("firebaseIsLogin");
}

std::string AndroidChannel::getAdWords() {
    BaseChannel::getAdWords();
    return Api::CallReturnApi<std::string>("getAdWords");
}

void AndroidChannel::clearAdWords() {
    BaseChannel::clearAdWords();
    Api::CallVoidApi("clearAdWords");
}

void AndroidChannel::firebaseSignOut() {
    BaseChannel::firebaseSignOut();
    Api::CallVoidApi("firebaseSignOut");
}

void AndroidChannel::accountKitTokenCheck(const std::string& mobile) {
    // The BaseChannel version would also send back a dummy number as if the check had been
    // answered.
    channel_log::PhoneCheck();
    Api::CallVoidApi("accountKitTokenCheck", {mobile});
}

void AndroidChannel::facebookLogin() {
    // The BaseChannel version would also queue a made-up sign-in, which listeners could not tell
    // from the host's. The same holds for googleLogin.
    channel_log::SignIn("facebook");
    Api::CallVoidApi("facebookLogin");
}

void AndroidChannel::googleLogin() {
    channel_log::SignIn("google");
    Api::CallVoidApi("googleLogin");
}

void AndroidChannel::sendUID(const std::string& uid) {
    // The line shows the mask; the uid itself goes to the host.
    LogUtil::LogFormat("[Channel发送UID{0}", channel_log::kMasked);
    Api::CallVoidApi("sendUID", {uid});
}

void AndroidChannel::directorInitSuccess() {
    BaseChannel::directorInitSuccess();
    Api::CallVoidApi("directorInitSuccess");
}

void AndroidChannel::hideSplashPage() {
    BaseChannel::hideSplashPage();
    Api::CallVoidApi("hideSplashPage");
}

void AndroidChannel::feedback(const std::string& mailbox) {
    BaseChannel::feedback(mailbox);
    Api::CallVoidApi("feedback", {mailbox});
}

void AndroidChannel::copy(const std::string& copy, const std::string& hint) {
    // The BaseChannel version would fill the clipboard itself, and here that is left to the host.
    // The log helper is given the hint and not the copied text.
    channel_log::Copy(hint);
    Api::CallVoidApi("copy", {copy, hint});
}

void AndroidChannel::share(const std::string& jsonShareContent) {
    // The BaseChannel version would report a successful share at once, before the host has shown
    // anything.
    channel_log::Share(jsonShareContent);
    Api::CallVoidApi("share", {jsonShareContent});
}

void AndroidChannel::toast(const std::string& s) {
    // Leaves before both the log line and the host call, so an empty text has no effect at all.
    if (s.empty()) return;
    BaseChannel::toast(s);
    Api::CallVoidApi("toast", {s});
}

void AndroidChannel::openAppInGooglePlay() {
    // The BaseChannel version would open the store page as well; updateApp avoids it for the same
    // reason.
    channel_log::OpenStore();
    Api::CallVoidApi("openAppInGooglePlay");
}

void AndroidChannel::updateApp(const std::string& json) {
    channel_log::UpdateApp(json);
    Api::CallVoidApi("updateApp", {json});
}

void AndroidChannel::setAdConfig(const std::string& adsConfig) {
    BaseChannel::setAdConfig(adsConfig);
    // An empty configuration gets its own log line but is not sent, so this call cannot be used to
    // clear what the host was given earlier.
    if (!adsConfig.empty()) Api::CallVoidApi("setAdConfig", {adsConfig});
}

void AndroidChannel::setAdLimitConfig(const std::string& adLimitJson) {
    BaseChannel::setAdLimitConfig(adLimitJson);
    // Empty limits are logged and held back in the same way as in setAdConfig.
    if (!adLimitJson.empty()) Api::CallVoidApi("setAdLimitConfig", {adLimitJson});
}

void AndroidChannel::setIntstitlAdInterval(int timeInterval) {
    BaseChannel::setIntstitlAdInterval(timeInterval);
    Api::CallVoidApi("setIntstitlAdInterval", {timeInterval});
}

void AndroidChannel::preLoadInterstitialAd(const std::string& placementKey) {
    BaseChannel::preLoadInterstitialAd(placementKey);
    Api::CallVoidApi("preLoadInterstitialAd", {placementKey});
}

bool AndroidChannel::isPreLoadIntersititialAd(const std::string& placementKey) {
    // The host is asked before the line is written, because the line includes its answer.
    const bool isPreLoad = Api::CallReturnApi<bool>("isPreLoadIntersititialAd", {placementKey});
    channel_log::InterstitialLoaded(placementKey, isPreLoad);
    return isPreLoad;
}

void AndroidChannel::showInterstitialAd(const std::string& placementKey) {
    // The BaseChannel version would also raise onInterstitialAdClose, and listeners would take the
    // advertisement for finished.
    channel_log::ShowInterstitial(placementKey);
    Api::CallVoidApi("showInterstitialAd", {placementKey});
}

void AndroidChannel::preLoadVideoAd(const std::string& placementKey) {
    BaseChannel::preLoadVideoAd(placementKey);
    Api::CallVoidApi("preLoadVideoAd", {placementKey});
}

bool AndroidChannel::isPreLoadVideoAdSuccess(const std::string& placementKey) {
    // Called for its line; its fixed true is dropped, so a video that is not ready is reported as
    // such by the host.
    BaseChannel::isPreLoadVideoAdSuccess(placementKey);
    return Api::CallReturnApi<bool>("isPreLoadVideoAdSuccess", {placementKey});
}

// The view id is not passed on; the host gets the placement key alone. Calling the BaseChannel
// version here would grant the reward before the video has been watched.
void AndroidChannel::showVideoAd(const std::string& placementKey, int /*viewId*/) {
    channel_log::ShowVideo(placementKey);
    Api::CallVoidApi("showVideoAd", {placementKey});
}

void AndroidChannel::showBannerAdView() {
    BaseChannel::showBannerAdView();
    Api::CallVoidApi("showBannerAdView");
}

void AndroidChannel::hideBannerAdView() {
    BaseChannel::hideBannerAdView();
    Api::CallVoidApi("hideBannerAdView");
}

void AndroidChannel::showCenterBannerAdView() {
    BaseChannel::showCenterBannerAdView();
    // The host's name for this has no "View" at the end, unlike the method here. The hiding call
    // below differs in the same way.
    Api::CallVoidApi("showCenterBannerAd");
}

void AndroidChannel::hideCenterBannerAdView() {
    BaseChannel::hideCenterBannerAdView();
    Api::CallVoidApi("hideCenterBannerAd");
}

void AndroidChannel::openFyber() {
    BaseChannel::openFyber();
    Api::CallVoidApi("openFyber");
}

void AndroidChannel::openIronsource() {
    BaseChannel::openIronsource();
    Api::CallVoidApi("openIronsource");
}

void AndroidChannel::openTayjor() {
    BaseChannel::openTayjor();
    Api::CallVoidApi("openTayjor");
}

void AndroidChannel::openAppInGooglePlayByPg(const std::string& pg) {
    BaseChannel::openAppInGooglePlayByPg(pg);
    Api::CallVoidApi("openAppInGooglePlayByPg", {pg});
}

void AndroidChannel::openWebPage(const std::string& url) {
    BaseChannel::openWebPage(url);
    Api::CallVoidApi("openWebPage", {url});
}

bool AndroidChannel::checkAppInstalled(const std::string& pg) {
    // Called for its line; the hostless answer is a fixed false.
    BaseChannel::checkAppInstalled(pg);
    return Api::CallReturnApi<bool>("checkAppInstalled", {pg});
}

void AndroidChannel::openApp(const std::string& pg) {
    BaseChannel::openApp(pg);
    Api::CallVoidApi("openApp", {pg});
}

void AndroidChannel::onEvent(const std::string& key) {
    BaseChannel::onEvent(key);
    Api::CallVoidApi("onEvent", {key});
}

void AndroidChannel::onEventParam(const std::string& key, const std::string& value) {
    BaseChannel::onEventParam(key, value);
    // Arguments are matched by position, so the key has to stay first.
    Api::CallVoidApi("onEventParam", {key, value});
}

void AndroidChannel::onEventValue(const std::string& key, int value) {
    BaseChannel::onEventValue(key, value);
    // The value travels as an int, not as text, so the host method has to take a string and an
    // int.
    Api::CallVoidApi("onEventValue", {key, value});
}

void AndroidChannel::onProfileSignIn(const std::string& id) {
    LogUtil::Log("[Channel]统计玩家登录 id : " + id);
    Api::CallVoidApi("onProfileSignIn", {id});
}

void AndroidChannel::setPlayerLevel(int level) {
    LogUtil::Log("[Channel]统计玩家等级 level : " + ToText(level));
    // The braces make a list of one int argument. The vector's initializer-list constructor is
    // preferred over the one taking a size, so level 5 is sent as a single 5 and not as five empty
    // values.
    Api::CallVoidApi("setPlayerLevel", {level});
}

void AndroidChannel::startLevel(const std::string& level) {
    LogUtil::Log("[Channel]统计开始关卡 level : " + level);
    Api::CallVoidApi("startLevel", {level});
}

void AndroidChannel::finishLevel(const std::string& level) {
    LogUtil::Log("[Channel]统计关卡通关成功 level : " + level);
    Api::CallVoidApi("finishLevel", {level});
}

void AndroidChannel::failLevel(const std::string& level) {
    LogUtil::Log("[Channel]统计关卡通关失败 level : " + level);
    Api::CallVoidApi("failLevel", {level});
}

void AndroidChannel::reportError(const std::string& mgr) {
    // An error line may be written after the host has gone.
    if (HostBridge::IsAttached()) Api::CallVoidApi("reportError", {mgr});
}

}  // namespace tarvexo
