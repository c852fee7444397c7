// The names under which the host calls back. Each carries one text.
#pragma once

namespace tarvexo::HostCallback {

// AndroidChannelApi::Receive compares these by content, case included, so a value changed here but
// not at the sender ends in the unknown-callback error.
inline constexpr const char* onAccountKitMobile = "onAccountKitMobile";
inline constexpr const char* onLoginBindToken = "onLoginBindToken";
// The text must read "true" or "false" once trimmed and lowered; the same holds for
// networkStatusChanged.
inline constexpr const char* shareSuccess = "shareSuccess";
inline constexpr const char* networkStatusChanged = "networkStatusChanged";
// The text that comes with it is not passed on.
inline constexpr const char* sendAdwords = "sendAdwords";
inline constexpr const char* onInterstitialAdClose = "onInterstitialAdClose";
inline constexpr const char* onVideoAdLoadStart = "onVideoAdLoadStart";
inline constexpr const char* onVideoAdLoaded = "onVideoAdLoaded";
inline constexpr const char* onVideoAdFaiToLoaded = "onVideoAdFaiToLoaded";
inline constexpr const char* onVideoAdOpen = "onVideoAdOpen";
inline constexpr const char* onVideoAdClick = "onVideoAdClick";
inline constexpr const char* onVideoAdRewarded = "onVideoAdRewarded";
inline constexpr const char* onVideoAdClosed = "onVideoAdClosed";
inline constexpr const char* onAdEvent = "onAdEvent";
// Its text is neither logged nor queued.
inline constexpr const char* onFirebaseToken = "onFirebaseToken";
inline constexpr const char* updatePersonInfo = "updatePersonInfo";
inline constexpr const char* updateAppLists = "updateAppLists";
// Recognised, but it leads to no line and no message.
inline constexpr const char* onAndroidLifecycleListener = "onAndroidLifecycleListener";

}  // namespace tarvexo::HostCallback
