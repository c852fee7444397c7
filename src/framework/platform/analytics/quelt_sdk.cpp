/*
 * Keeps the reporter's settings and starts the agent with them. SetInfo and the assignment of
 * Agent have to come before Init, which reads both and does not wait for them.
 */
#include "framework/platform/analytics/quelt_sdk.h"

#include "framework/core/debug/log_util.h"
#include "framework/core/util/device_const.h"

namespace tarvexo {
namespace {

constexpr int kSceneId = 3450;

}  // namespace

void QueltSDK::SetInfo(const std::string& channelName, const std::string& appVersion, const std::string& user) {
    ChannelName = channelName;
    AppVersion = appVersion;
    User = user;
}

void QueltSDK::Init(const std::string& appIDForAndroid, const std::string& appIDForiOS) {
    if (!PlatformUtil::IsAndroid && !PlatformUtil::IsiOS) return;
    const std::string& appId = PlatformUtil::IsAndroid ? appIDForAndroid : appIDForiOS;
    // The search is case-sensitive and matches anywhere, so "None" is refused but "none" is not. A
    // refusal leaves previously stored ids unchanged.
    if (appId.empty() || appId.find("No") != std::string::npos) return;
    AppIDForAndroid = appIDForAndroid;
    AppIDForiOS = appIDForiOS;
    // The ids are already stored by now, even when no agent exists.
    if (!Agent) return;

    Agent->Configure({.channelName = ChannelName, .appVersion = AppVersion, .user = User});
    Agent->Start(appId);
    Agent->EnableExceptionHandler();
    Agent->SetUserId(User);
    Agent->SetScene(kSceneId);
    LogUtil::Log("[QueltSDK]Init Done " + appId);
}

}  // namespace tarvexo
