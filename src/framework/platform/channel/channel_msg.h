// The message ids of ChannelDispatcher.
#pragma once

#include "framework/core/event/msg_id.h"

// The host's callbacks. The advertising ones carry the network's name as text.
namespace tarvexo::ChannelRawMsg {

inline constexpr MsgId BASE = 0;
inline constexpr MsgId OnAccountKitMobile = 1;           // the verified number, text
inline constexpr MsgId OnLoginBindToken = 2;             // a FirebaseUserInfo as JSON text
inline constexpr MsgId ShareSuccess = 100;               // bool
inline constexpr MsgId NetworkStatusChanged_True = 101;  // bool
inline constexpr MsgId NetworkStatusChanged_False = 102;
inline constexpr MsgId SendAdwords = 103;
inline constexpr MsgId OnInterstitialAdClose = 200;
inline constexpr MsgId OnVideoAdLoadStart = 201;
inline constexpr MsgId OnVideoAdLoaded = 202;
inline constexpr MsgId OnVideoAdFaiToLoaded = 203;
inline constexpr MsgId OnVideoAdOpen = 204;
inline constexpr MsgId OnVideoAdClick = 205;
inline constexpr MsgId OnVideoAdRewarded = 206;
inline constexpr MsgId OnVideoAdClosed = 207;
inline constexpr MsgId OnAdEvent = 208;  // a C2S_ad_event_data as JSON text

}  // namespace tarvexo::ChannelRawMsg

// Results that ChannelMgr has parsed.
namespace tarvexo::ChannelMsg {

inline constexpr MsgId BASE = 1000;
inline constexpr MsgId OnLoginBindToken = 1000;  // FirebaseUserInfo

}  // namespace tarvexo::ChannelMsg
