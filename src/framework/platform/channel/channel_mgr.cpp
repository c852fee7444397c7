/*
 * Stands between the game and the host channel for ads, statistics, sharing and push requests.
 * Requests go out through Channel::Current(), while ad and sign-in results come back as dispatcher
 * messages that Init subscribes to. A stored callback joins the two halves of a video or an
 * interstitial, with one slot for each kind, so a new show replaces the callback of the last.
 * StartUp adds the timer that polls for a loaded video, and Dispose removes it with the
 * subscriptions. Facts about the player come from the game services, which must be set before a
 * method that reads them runs.
 */
#include "framework/platform/channel/channel_mgr.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "framework/core/app/app.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/event/dispatchers.h"
#include "framework/core/event/main_thread_dispatcher.h"
#include "framework/core/timer/date_time_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/platform/bridge/android_channel_api.h"
#include "framework/platform/channel/android_channel.h"
#include "framework/platform/channel/channel.h"
#include "framework/platform/channel/channel_messages.h"
#include "framework/platform/channel/channel_msg.h"
#include "framework/platform/channel/firebase_user_info.h"
#include "runtime/engine/random.h"

namespace tarvexo {
namespace {

constexpr const char* kIndexRewardPlacement = "INDEX_REWARD";
constexpr const char* kGameBackPlacement = "interstitial_game_back";
constexpr const char* kAdSdkName = "dravinto";
constexpr float kVideoWaitSeconds = 5.0f;
constexpr float kVideoPollSeconds = 1.0f;
constexpr double kPercent = 100;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
// 15 * 86,400 = 1,296,000 seconds, counted from today's midnight and not from the first push.
constexpr int kRepeatingPushSpan = 15 * kDay;

// Serialised by Share into the JSON text that BaseChannel::share takes, so the field names are
// part of what the host reads.
struct ShareContent {
    std::string whatsapp;
    std::string more;
};
TARVEXO_RECORD(ShareContent, (), (whatsapp, more))

std::shared_ptr<ChannelGameServices> gameServices;

// Turns a missing setup step into a clear exception instead of a null dereference.
ChannelGameServices& Game() {
    if (!gameServices) throw std::logic_error("ChannelMgr::SetGameServices has not been called");
    return *gameServices;
}

// New players are counted under event names of their own.
std::string ForThisUser(const std::string& eventKey) {
    // For a new player "share" becomes "new_user_share"; for others the key is unchanged.
    return Game().IsNewUser() ? "new_user_" + eventKey : eventKey;
}

double NowInMilliseconds() {
    return DateTimeMgr::GetTimeStampInMilliSecond(DateTimeMgr::GetCurrDateTime());
}

int SecondsFromNow(int seconds) {
    return static_cast<int>(DateTimeMgr::GetCurrTimestamp()) + seconds;
}

void RequestPush(const char* operation, C2S_push_data push) {
    // An empty title is sent as no title at all. The push was taken by value, so the caller's copy
    // keeps its own.
    if (push.title == "") push.title.reset();
    C2S_push(push).Send();
    LogUtil::LogFormat("[ChannelMgr]{0} 推送消息将于：{1} 开始推送", operation,
                       DateTimeMgr::TimestampToString(push.start));
}

// The text itself is not logged: it may hold a token.
template <class T>
std::optional<T> ParseCallback(const char* callback, const Payload& text) {
    // Text that does not parse, is not a JSON object or makes FromJson throw a JsonError ends in
    // the same log line and nullopt, so a handler can simply skip the message.
    try {
        const Json json = Json::Parse(text.GetOr<std::string>(""));
        if (json.IsObject()) return FromJson<T>(json);
    } catch (const JsonError&) {
    }
    LogUtil::LogErrorFormat("[ChannelMgr]{0}: the host's text is missing or malformed", callback);
    return std::nullopt;
}

void OnS2CPush(const BaseS2CJsonProto& message) {
    LogUtil::Log("[ChannelMgr]响应推送回调 msg: " + message.type);
}

}  // namespace

ChannelMgr::ChannelMgr() = default;
ChannelMgr::~ChannelMgr() = default;

// The services are held at file level, not in the object. Passing null brings back the state in
// which Game() throws.
void ChannelMgr::SetGameServices(std::shared_ptr<ChannelGameServices> services) {
    gameServices = std::move(services);
}

// Joins the raw host messages to their handlers. StopListening in Dispose undoes these
// subscriptions.
void ChannelMgr::Init() {
    ChannelDispatcher& host = ChannelDispatcher::Instance();
    Listen(host, ChannelRawMsg::OnLoginBindToken, {this, &ChannelMgr::OnLoginBindToken});
    Listen(host, ChannelRawMsg::SendAdwords, {this, &ChannelMgr::SendAdwords});
    Listen(host, ChannelRawMsg::OnInterstitialAdClose, {this, &ChannelMgr::OnInterstitialAdClose});
    Listen(host, ChannelRawMsg::OnVideoAdFaiToLoaded, {this, &ChannelMgr::OnVideoAdFaiToLoaded});
    Listen(host, ChannelRawMsg::OnVideoAdOpen, {this, &ChannelMgr::OnVideoAdOpen});
    Listen(host, ChannelRawMsg::OnVideoAdRewarded, {this, &ChannelMgr::OnVideoAdRewarded});
    Listen(host, ChannelRawMsg::OnVideoAdClosed, {this, &ChannelMgr::OnVideoAdClosed});
    Listen(host, ChannelRawMsg::OnAdEvent, {this, &ChannelMgr::OnAdEvent});
    Listen(AppDispatcher::Instance(), AppMsg::UI_ShowPlatformTipsUI, {this, &ChannelMgr::OnShowPlatformTipsUI});
    Listen(WSNetDispatcher::Instance(), S2C_push::kName, &OnS2CPush);
}

void ChannelMgr::StartUp() {
    InitTimer();
}

// The timer starts out inactive and runs while SetPolling has it switched on. Before this call the
// pointer is null and SetPolling does nothing.
void ChannelMgr::InitTimer() {
    videoAdCheckTimer = TimerUtil::GlobalTimer().AddLoopTimer(kVideoPollSeconds, {this, &ChannelMgr::OnCheckVideoAd});
    videoAdCheckTimer->SetActive(false);
}

void ChannelMgr::Dispose() {
    BaseMgr::Dispose();
    StopListening();
    // The member is emptied before the timer is disposed of, so a later SetPolling finds null and
    // not a dead timer.
    if (const auto timer = std::exchange(videoAdCheckTimer, nullptr)) timer->Dispose();
}

// ---- Rewarded video

void ChannelMgr::ShowVideoAd(ResultCallback callback, const std::string& param) {
    // Makes this the current placement, which the later readiness checks and preloads then use
    // too.
    AdsConst::Video_AdId = kIndexRewardPlacement;
    ShowVideoAd(AdsConst::Video_AdId, std::move(callback), param);
}

// Without a loaded video this starts a load and answers false at once, and the callback is not
// stored. With one, the callback waits for OnVideoAdClosed or OnVideoAdFaiToLoaded to answer it.
void ChannelMgr::ShowVideoAd(const std::string& videoAdId, ResultCallback callback, const std::string& param) {
    // Clears a reward left from an earlier video, which would otherwise count for this one.
    isReward = false;
    if (!Channel::Current().isPreLoadVideoAdSuccess(videoAdId)) {
        PreloadVideoAd(videoAdId);
        Game().ShowTips(VideoAdLoadingInfo);
        callback(false);
        return;
    }
    App::DisplayWaitTimeUI(kVideoWaitSeconds, [] { App::ShowPlatformTipsUI(VideoAdFailedInfo); });
    // Stored before the show, in case the channel reports back before showVideoAd returns.
    videoAdCallBack = std::move(callback);
    Channel::Current().showVideoAd(videoAdId, 0);
    SendStatisticEventWithParam(ForThisUser("video_ad_play"), param);
}

void ChannelMgr::ShowZQVideoAd(ResultCallback callback, const std::string& /*param*/) {
    // Plays whatever placement Video_AdId holds, where the overload without an id first resets it.
    ShowVideoAd(AdsConst::Video_AdId, std::move(callback), {});
}

void ChannelMgr::PreloadVideoAd() {
    PreloadVideoAd(AdsConst::Video_AdId);
}

void ChannelMgr::PreloadVideoAd(const std::string& videoAdId) {
    Channel::Current().preLoadVideoAd(videoAdId);
}

// The state is cleared first, because the callback may start the next video.
void ChannelMgr::AnswerVideo(bool isRewarded) {
    // OnVideoAdClosed passes isReward itself as the argument. That works because isRewarded is a
    // copy, which this reset does not touch.
    isReward = false;
    App::HideWaitUI();
    // The exchange empties the slot before the call, so a callback stored by a nested ShowVideoAd
    // is not wiped afterwards.
    std::exchange(videoAdCallBack, nullptr)(isRewarded);
}

void ChannelMgr::OnVideoAdFaiToLoaded() {
    AnswerVideo(false);
    App::ShowPlatformTipsUI(VideoAdFailedInfo);
    PreloadVideoAd();
}

void ChannelMgr::OnVideoAdOpen() {
    App::HideWaitUI();
}

// Notes the reward without answering yet; the caller hears of it when the video closes.
void ChannelMgr::OnVideoAdRewarded() {
    if (videoAdCallBack) isReward = true;
    RefreshVideoAdState();
    App::HideWaitUI();
    SendStatisticEvent(ForThisUser("video_ad_complete"));
}

void ChannelMgr::OnVideoAdClosed() {
    // A reward followed by a close answers true; a close alone answers false.
    AnswerVideo(isReward);
    RefreshVideoAdState();
}

// Asks the channel about the current placement and remembers the answer in isVideoAdFinish, which
// means that a video is loaded and not that one has been watched.
bool ChannelMgr::QueryVideoReady() {
    isVideoAdFinish = Channel::Current().isPreLoadVideoAdSuccess(AdsConst::Video_AdId);
    return isVideoAdFinish;
}

// Tells the observer that no video is ready, then polls until OnCheckVideoAd finds one. The load
// is requested here as well, so it need not wait for the first tick.
void ChannelMgr::WaitForVideo() {
    onVideoAdStateFunc(false);
    SetPolling(true);
    PreloadVideoAd();
}

void ChannelMgr::SetPolling(bool isPolling) {
    if (videoAdCheckTimer) videoAdCheckTimer->SetActive(isPolling);
}

// Run after a reward and after a close, since the video just shown may leave none loaded.
void ChannelMgr::RefreshVideoAdState() {
    if (!QueryVideoReady()) WaitForVideo();
}

// A tick that finds no video repeats the load request and leaves the timer running. The tick that
// finds one tells the observer true and stops the timer.
void ChannelMgr::OnCheckVideoAd() {
    if (!isVideoAdFinish) {
        if (!QueryVideoReady()) {
            PreloadVideoAd();
            return;
        }
        onVideoAdStateFunc(true);
    }
    SetPolling(false);
}

// Holds one observer at a time, and a new one replaces the last. It hears the present state before
// this returns: true if a video is loaded, otherwise false, with true to follow from a later tick.
void ChannelMgr::StartBindVideoAdState(ResultCallback observer) {
    onVideoAdStateFunc = std::move(observer);
    // A flag that is already true is taken without asking the channel again; RefreshVideoAdState
    // is what renews it.
    if (isVideoAdFinish || QueryVideoReady()) {
        onVideoAdStateFunc(true);
    } else {
        WaitForVideo();
    }
}

// Stops the polling as well, which serves the observer that is leaving.
void ChannelMgr::EndBindVideoAdState() {
    onVideoAdStateFunc = nullptr;
    SetPolling(false);
}

// ---- Interstitials and the banner

bool ChannelMgr::CanShowInterstitial() {
    const double idp = Game().InterstitialSwitch();
    // The switch is a percentage: 30 becomes 0.3. Both 30 and 100 let the interstitial through,
    // and 0 blocks it.
    const auto probability = static_cast<float>(idp / kPercent);
    if (probability == 0) {
        LogUtil::LogFormat("[ChannelMgr]CanShowInterstitial 不显示插屏 IDP:{0} probability:{1}", idp, probability);
        return false;
    }
    // The draw is only logged: any probability but zero means always.
    LogUtil::LogFormat("[ChannelMgr]CanShowInterstitial probability:{0} randomSeed:{1} 是否显示插屏{2}", probability,
                       Random::Value(), true);
    return true;
}

// A false answer also starts a load, so asking again later can succeed.
bool ChannelMgr::isPreLoadIntersititialAd() {
    if (Channel::Current().isPreLoadIntersititialAd(AdsConst::ClosePanel_InterstitialAdId)) return true;
    preClosePanelLoadInterstitialAd();
    return false;
}

void ChannelMgr::ShowInterstitialAd(const std::string& /*adPlacement*/, ResultCallback /*callBack*/) {
    if (!CanShowInterstitial()) return;
    // With a limit of 5, the fifth show passes because 4 have been counted, and the sixth stops at
    // 5 <= 5. A limit of 0 blocks the first.
    if (Game().DailyInterstitialLimit() <= static_cast<float>(Game().InterstitialsShownToday())) return;
    // The day's count is not raised here but in Interstitial, so a countdown that never gets there
    // uses up nothing.
    Game().StartInterstitialCountdown();
}

void ChannelMgr::ShowClosePanelInterstitialAd(ResultCallback callBack) {
    ShowInterstitialAd(AdsConst::ClosePanel_InterstitialAdId, std::move(callBack));
}

void ChannelMgr::ShowGetRewardInterstitialAd(ResultCallback callBack) {
    ShowInterstitialAd(AdsConst::GetReward_InterstitialAdId, std::move(callBack));
}

void ChannelMgr::ShowGameEndInterstitialAd(ResultCallback callBack) {
    ShowInterstitialAd(AdsConst::GameOver_InterstitialAdId, std::move(callBack));
}

void ChannelMgr::ShowZQGameEndInterstitialAd(ResultCallback callBack) {
    ShowGameEndInterstitialAd(std::move(callBack));
}

// Does the real showing, without checking the switch or the daily limit again; ShowInterstitialAd
// has checked them before the countdown.
void ChannelMgr::Interstitial(const std::string& adPlacement, ResultCallback callBack) {
    interstitialAdCallBack = std::move(callBack);
    Channel::Current().showInterstitialAd(adPlacement);
    SendStatisticEvent(ForThisUser("interstitial_ad_show"));
    // Counted as soon as the channel has been asked to show, without waiting for the close
    // message.
    Game().SetInterstitialsShownToday(Game().InterstitialsShownToday() + 1);
}

void ChannelMgr::OnInterstitialAdClose() {
    // The slot is emptied before the call, so the callback can start another interstitial and keep
    // its new callback. The answer is true whenever the ad closes.
    std::exchange(interstitialAdCallBack, nullptr)(true);
}

void ChannelMgr::preClosePanelLoadInterstitialAd() {
    Channel::Current().preLoadInterstitialAd(AdsConst::ClosePanel_InterstitialAdId);
}

void ChannelMgr::preGetRewardLoadInterstitialAd() {
    Channel::Current().preLoadInterstitialAd(AdsConst::GetReward_InterstitialAdId);
}

// Loads the placement that ShowGameEndInterstitialAd names.
void ChannelMgr::preGetRewardInterstitialAd() {
    Channel::Current().preLoadInterstitialAd(AdsConst::GameOver_InterstitialAdId);
}

void ChannelMgr::PreloadZQGameBackInterstitialAd() {
    Channel::Current().preLoadInterstitialAd(kGameBackPlacement);
}

void ChannelMgr::ShowZQBanner() {
    isShowBanner = true;
}

void ChannelMgr::HideZQBanner() {
    isShowBanner = false;
    Channel::Current().hideBannerAdView();
}

// ---- Statistics

void ChannelMgr::SendStatisticEvent(const std::string& eventKey) {
    Channel::Current().onEvent(eventKey);
}

void ChannelMgr::SendStatisticEventWithParam(const std::string& eventKey, const std::string& param) {
    Channel::Current().onEventParam(eventKey, param);
}

void ChannelMgr::SendStatisticEventWithTime(const std::string& eventKey, int time) {
    Channel::Current().onEventValue(eventKey, time);
}

void ChannelMgr::StartStatisticTimeEvent(const std::string& eventKey) {
    // Starting the same key again overwrites the earlier start, so the time runs from the latest
    // one.
    timeEventStatisticDict[eventKey] = NowInMilliseconds();
}

void ChannelMgr::EndStatisticTimeEvent(const std::string& eventKey, double maxSecond) {
    // Extracting removes the start whatever follows, so a second end without a new start sends
    // nothing. A key that was not started is ignored.
    const auto start = timeEventStatisticDict.extract(eventKey);
    if (start.empty()) return;
    const double elapsed = NowInMilliseconds() - start.mapped();
    if (elapsed <= 0 || elapsed > maxSecond) return;
    // The value sent is in whole milliseconds: 1500.7 goes out as 1500. It is capped at
    // 2,147,483,647, about 24.8 days, before the cast, because converting a larger double to int
    // is undefined.
    SendStatisticEventWithTime(eventKey, static_cast<int>(std::min<double>(elapsed, std::numeric_limits<int>::max())));
}

void ChannelMgr::DeleteStatisticTimeEvent(const std::string& eventKey) {
    timeEventStatisticDict.erase(eventKey);
}

void ChannelMgr::SendFBEvent(const std::string& key) {
    Channel::Current().onFBEvent(key);
}

void ChannelMgr::SendFBEvent(const std::string& key, double value) {
    Channel::Current().onFBEvent(key, value);
}

void ChannelMgr::SendFBEvent(const std::string& key, const std::string& value) {
    Channel::Current().onFBEvent(key, value);
}

// The set travels as JSON text through the string overload, so the channel sees it as an ordinary
// value.
void ChannelMgr::SendFBEvent(const std::string& key, const EventParameters& parameters) {
    SendFBEvent(key, ToJsonText(parameters));
}

void ChannelMgr::SendFBEvent(const std::string& key, double valueToSum, const std::string& parametersJson) {
    Channel::Current().onFBEvent(key, valueToSum, parametersJson);
}

void ChannelMgr::SendFBEvent(const std::string& key, double valueToSum, const EventParameters& parameters) {
    SendFBEvent(key, valueToSum, ToJsonText(parameters));
}

// Reports the same event twice: to the server as separate fields, with gameEntry as both id and
// name, and to the statistics under one joined key. For example, "video" and "show" give
// "video_sdk_show".
void ChannelMgr::SendAdEvent(const std::string& adType, const std::string& adEvent, const std::string& gameEntry) {
    C2S_ad_event({.sdk = kAdSdkName, .type = adType, .id = gameEntry, .name = gameEntry, .event = adEvent}).Send();
    const std::string key = adType + "_sdk_" + adEvent;
    SendStatisticEventWithParam(key, kAdSdkName);
    LogUtil::LogFormat("[ChannelMgr]SendAdEvent:{0} | {1}", key, kAdSdkName);
}

// The host's JSON already has the fields of the server message, so it is parsed and passed on.
// Unlike SendAdEvent, this adds no statistic.
void ChannelMgr::OnAdEvent(const Payload& text) {
    if (const auto event = ParseCallback<C2S_ad_event_data>("OnAdEvent", text)) C2S_ad_event(*event).Send();
}

void ChannelMgr::SendAdwords() {
    const std::string referrer = Channel::Current().getAdWords();
    if (referrer.empty()) return;
    // The stored referral is cleared once ImmediateSend reports success. After a failed send it
    // stays with the channel, and the next SendAdwords tries again.
    if (WSNetMgr::Instance().ImmediateSend(C2S_adwords({.referrer = referrer}))) Channel::Current().clearAdWords();
    LogUtil::Log("[ChannelMgr]SendAdwords adwords:" + referrer);
}

// ---- Sharing, reminders, sign-in and tips

void ChannelMgr::Share(const std::string& code, bool isWhitelist) {
    LogUtil::LogFormat("[ChannelMgr]分享 code:{0} isWhitelist:{1}", code, isWhitelist);
    const ShareLinkPair links = Game().ShareLinks();
    const std::string message = Format(
        isWhitelist ? "The Best Card Games, Free Cash Rewards, just on tarvexo! Then Download and Input My Referral "
                      "Code: {0} to Win Cash!"
                    : "The Best Card Games, just on tarvexo! Then Download and Input My Referral Code: {0} to get "
                      "rewards!",
        code);
    // The code stands in the message and again right after each link, so the configured links must
    // end where a code can be appended.
    Channel::Current().share(ToJsonText(ShareContent{message + links.whatsapp + code, message + links.more + code}));
    SendStatisticEvent(ForThisUser("share"));
}

// The start is a clock time counted from today's midnight. Day offset 1, hour 9 and minute 30 give
// midnight + 86,400 + 32,400 + 1,800, which is 120,600 seconds after it. A positive interval sets
// an end 15 days after that same midnight; otherwise end is 0.
void ChannelMgr::SendPush(const std::string& type, const std::string& content, const std::string& title, int dayOffset,
                          int hour, int minute, int interval) {
    const auto midnight = static_cast<int>(DateTimeMgr::GetTimeStamp(DateTimeMgr::GetCurrDateTime().Date()));
    RequestPush("SendPush", {.type = type,
                             .content = content,
                             .title = title,
                             .start = midnight + dayOffset * kDay + hour * kHour + minute * kMinute,
                             .end = interval > 0 ? midnight + kRepeatingPushSpan : 0,
                             .interval = interval});
}

// Here hour is a delay and not a time of day: 2 means 7,200 seconds from now. The braces fill
// type, content, title and start by position, so the field order of C2S_push_data matters.
void ChannelMgr::SendOncePush(const std::string& type, const std::string& content, const std::string& title, int hour) {
    RequestPush("SendOncePush", {type, content, title, SecondsFromNow(hour * kHour)});
}

void ChannelMgr::SendTestPush(const std::string& type, const std::string& content, const std::string& title,
                              int second) {
    RequestPush("SendTestPush", {type, content, title, SecondsFromNow(second)});
}

void ChannelMgr::SendClearPush(const std::vector<std::string>& types) {
    C2S_clear_push({.types = types}).Send();
    LogUtil::Log("[ChannelMgr]清除推送");
}

// Turns the host's raw text into a FirebaseUserInfo and sends it out again as a ChannelMsg, so
// listeners need not parse it. Malformed text is logged and nothing is dispatched.
void ChannelMgr::OnLoginBindToken(const Payload& text) {
    if (const auto user = ParseCallback<FirebaseUserInfo>("OnLoginBindToken", text)) {
        ChannelDispatcher::Instance().Dispatch(ChannelMsg::OnLoginBindToken, *user);
    }
}

void ChannelMgr::OnShowPlatformTipsUI(const Payload& text) {
    Channel::Current().toast(text.GetOr<std::string>(""));
}

void ChannelMgr::ZQCopy(const std::string& content) {
    Channel::Current().copy(content, "Copied");
}

void ChannelMgr::ZQContactUs(const std::string& error, const std::string& email) {
    LogUtil::LogFormat("[Channel]网红弹窗ContactUs: {0}, {1}", error, email);
    // The call goes straight to the host bridge and not through a BaseChannel method, so the
    // channel must be an AndroidChannel. With another channel just the log line is written.
    if (dynamic_cast<AndroidChannel*>(&Channel::Current()))
        AndroidChannelApi::CallVoidApi("feedbackEmail", {error, email});
}

// Goes through Current(), so it throws before Channel::Init. Fetch the pointer anew after the
// channel has been replaced.
AndroidChannelApi* ChannelMgr::api() {
    return Channel::Current().GetCBApi();
}

}  // namespace tarvexo
