/*
 * Carries calls out to the host and callbacks in from it. Call puts the project's prefix before a
 * method name and hands it to the attached host. Receive looks a callback up in a table, then in
 * branches for those that need masking, parsing or no payload, and passes most of them to Queue.
 * The component's lifetime governs the HostBridge registration, but Receive is static and can also
 * be called directly.
 */
#include "framework/platform/bridge/android_channel_api.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "framework/core/app/app_project_info.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/event/main_thread_dispatcher.h"
#include "framework/net/log_mask.h"
#include "framework/net/net_const.h"
#include "framework/platform/bridge/host_callback.h"
#include "framework/platform/channel/channel_log.h"
#include "framework/platform/channel/channel_msg.h"
#include "runtime/io/text.h"

namespace tarvexo {
namespace {

// Marks a row without a message. A row given BASE as its real id would never be queued.
constexpr MsgId kNotQueued = ChannelRawMsg::BASE;

// A callback whose text is logged and queued as it is.
struct PlainCallback {
    std::string_view name;
    MsgId id;
    const char* logPrefix;  // null for no line
};

// Searched before the branches in Receive, so a name added here hides a branch of the same name.
// Texts are logged unmasked, so callbacks that carry tokens belong in the branches.
constexpr PlainCallback kPlainCallbacks[] = {
    {HostCallback::onAccountKitMobile, ChannelRawMsg::OnAccountKitMobile, "[Channel]响应验证手机号 mobile:"},
    {HostCallback::onInterstitialAdClose, ChannelRawMsg::OnInterstitialAdClose,
     "[Channel]响应插屏广告结束得到奖励 sdk:"},
    {HostCallback::onVideoAdLoadStart, ChannelRawMsg::OnVideoAdLoadStart, "[Channel]响应视频广告开始加载 sdk:"},
    {HostCallback::onVideoAdLoaded, ChannelRawMsg::OnVideoAdLoaded, "[Channel]响应视频广告加载成功 sdk:"},
    {HostCallback::onVideoAdFaiToLoaded, ChannelRawMsg::OnVideoAdFaiToLoaded, "[Channel]响应视频广告加载失败 sdk:"},
    {HostCallback::onVideoAdOpen, ChannelRawMsg::OnVideoAdOpen, "[Channel]响应开始播放视频广告 sdk:"},
    {HostCallback::onVideoAdClick, ChannelRawMsg::OnVideoAdClick, "[Channel]响应点击了视频广告 sdk:"},
    {HostCallback::onVideoAdRewarded, ChannelRawMsg::OnVideoAdRewarded, "[Channel]响应视频广告看完得到奖励 sdk:"},
    {HostCallback::onVideoAdClosed, ChannelRawMsg::OnVideoAdClosed, "[Channel]响应视频广告关闭 sdk:"},
    {HostCallback::onAdEvent, ChannelRawMsg::OnAdEvent, nullptr},
    {HostCallback::updatePersonInfo, kNotQueued, "[Channel]响应更新用户信息 s:"},
    {HostCallback::updateAppLists, kNotQueued, "[Channel]响应更新应用列表 s:"},
    {HostCallback::onAndroidLifecycleListener, kNotQueued, nullptr},
};

void Queue(MsgId id, Payload payload = {}) {
    // Without a dispatcher nobody listens, and only the main thread may make one.
    if (ChannelDispatcher::HasInstance()) ChannelDispatcher::Instance().Dispatch(id, std::move(payload));
}

// " True " is trimmed and lowered to "true" and gives true. "1" or an empty text gives an error
// line and nullopt, which callers can tell from a real false.
std::optional<bool> ParseFlag(std::string_view callback, const std::string& text) {
    const std::string word = ToLower(Trim(text));
    if (word == "true" || word == "false") return word == "true";
    LogUtil::LogErrorFormat("[Channel]{0}: \"{1}\" is not a boolean", callback, text);
    return std::nullopt;
}

// A failed share goes out under ShareSuccess too, so a listener has to read the payload.
void OnShareResult(bool isSuccess) {
    LogUtil::LogFormat("[Channel]响应是否分享成功 isSuccess:{0}", isSuccess);
    Queue(ChannelRawMsg::ShareSuccess, isSuccess);
}

void OnNetworkStatus(bool isAvailable) {
    LogUtil::LogFormat("[Channel]响应网络连接状态变化:{0}", isAvailable ? "已连接" : "已断开");
    // Set at once on the calling thread, before the message is queued.
    NetConst::IsNetAvailable = isAvailable;
    Queue(isAvailable ? ChannelRawMsg::NetworkStatusChanged_True : ChannelRawMsg::NetworkStatusChanged_False,
          isAvailable);
}

}  // namespace

// Covers a component that goes without OnDestroyed; after OnDestroyed this second removal finds
// another owner or none and does nothing.
AndroidChannelApi::~AndroidChannelApi() {
    HostBridge::RemoveReceiver(this);
}

void AndroidChannelApi::OnCreated() {
    HostBridge::SetReceiver(this, &Receive);
    LogUtil::Log("[Channel]AndroidChannelApi");
}

void AndroidChannelApi::OnDestroyed() {
    HostBridge::RemoveReceiver(this);
}

HostValue AndroidChannelApi::Call(std::string_view apiFunc, const HostArgs& args) {
    return HostBridge::Host().Call(Format("{0}_{1}", ApiPrefix(), apiFunc), args);
}

void AndroidChannelApi::Receive(std::string_view callback, const std::string& text) {
    if (const auto* plain = std::ranges::find(kPlainCallbacks, callback, &PlainCallback::name);
        plain != std::end(kPlainCallbacks)) {
        // The two tests are independent: onAdEvent is queued without a line, updateAppLists is
        // logged without a message, and onAndroidLifecycleListener gets neither, its row just
        // keeping it from the unknown-callback error.
        if (plain->logPrefix != nullptr) LogUtil::Log(plain->logPrefix + text);
        if (plain->id != kNotQueued) Queue(plain->id, text);
    } else if (callback == HostCallback::onLoginBindToken) {
        // The masking applies to the log line; listeners get the full text.
        LogUtil::Log("[Channel]响应登入后绑定Token info:" + MaskSecrets(text));
        Queue(ChannelRawMsg::OnLoginBindToken, text);
    } else if (callback == HostCallback::onFirebaseToken) {
        LogUtil::LogFormat("[Channel]响应FirebaseToken s:{0}", channel_log::kMasked);
    } else if (callback == HostCallback::sendAdwords) {
        LogUtil::Log("[Channel]响应发送Adwords");
        Queue(ChannelRawMsg::SendAdwords);
    } else if (callback == HostCallback::shareSuccess) {
        // Tests whether a flag was parsed, not its value, so "false" still reaches OnShareResult.
        if (const auto flag = ParseFlag(callback, text)) OnShareResult(*flag);
    } else if (callback == HostCallback::networkStatusChanged) {
        if (const auto flag = ParseFlag(callback, text)) OnNetworkStatus(*flag);
    } else {
        LogUtil::LogErrorFormat("[Channel]Unknown host callback {0}", callback);
    }
}

}  // namespace tarvexo
