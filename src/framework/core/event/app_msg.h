// The framework's own messages. A comment names the payload where there is one.
#pragma once

#include "framework/core/event/msg_id.h"

// Carried by AppDispatcher.
namespace tarvexo::AppMsg {

// Numbers need to be unique only within one namespace: 1 is App_Quit here and App_Focus_True in
// MainThreadMsg, so an id means nothing without its dispatcher.
inline constexpr MsgId App_Quit = 1;
// Only the loss of focus and the start of a pause are in this list; their opposites are in
// MainThreadMsg, so a listener that wants both changes needs both dispatchers.
inline constexpr MsgId App_Focus_False = 2;  // false
inline constexpr MsgId App_Pause_True = 3;   // true

inline constexpr MsgId System_AssetsInitComplete = 100;
inline constexpr MsgId System_PermanentAssetsInitComplete = 101;
inline constexpr MsgId System_ConfigInitComplete = 102;
inline constexpr MsgId System_ConfigInitFailed = 103;

inline constexpr MsgId UI_DisplayLoadingUI = 200;
inline constexpr MsgId UI_HideLoadingUI = 201;
// Sender and listeners have to agree on the noted type, so change them together.
inline constexpr MsgId UI_SetLoadingUIInfo = 202;           // std::string
inline constexpr MsgId UI_SetLoadingUIProgress = 203;       // int, percent
inline constexpr MsgId UI_LoadingUIProgressComplete = 204;  // int, always 100
inline constexpr MsgId UI_DisplayWaitTimeUI = 205;          // WaitTimeActionClass
inline constexpr MsgId UI_DisplayWaitUI = 206;
inline constexpr MsgId UI_HideWaitUI = 207;
inline constexpr MsgId UI_ShowTipsUI = 208;          // std::string
inline constexpr MsgId UI_ShowAffirmUI = 209;        // AffirmRequest
inline constexpr MsgId UI_ShowPlatformTipsUI = 210;  // std::string

// The WebSocketServer ids repeat these seven in the same order, 100 higher: ConnectFailed is 1003
// here and 1103 there.
inline constexpr MsgId TcpServer_ConnectNoNetwork = 1000;
inline constexpr MsgId TcpServer_ConnectStart = 1001;
inline constexpr MsgId TcpServer_ConnectSucceed = 1002;
inline constexpr MsgId TcpServer_ConnectFailed = 1003;
inline constexpr MsgId TcpServer_Disconnect = 1004;
inline constexpr MsgId TcpServer_Exception = 1005;
inline constexpr MsgId TcpServer_HeatBeatOverTime = 1006;

inline constexpr MsgId WebSocketServer_ConnectNoNetwork = 1100;
inline constexpr MsgId WebSocketServer_ConnectStart = 1101;
inline constexpr MsgId WebSocketServer_ConnectSucceed = 1102;
inline constexpr MsgId WebSocketServer_ConnectFailed = 1103;
inline constexpr MsgId WebSocketServer_Disconnect = 1104;
inline constexpr MsgId WebSocketServer_Exception = 1105;
inline constexpr MsgId WebSocketServer_HeatBeatOverTime = 1106;
// Takes the number after the last WebSocketServer id, so a further message for both servers can no
// longer keep the distance of 100 by using 1007 and 1107.
inline constexpr MsgId Http_RequestConfiging = 1107;

inline constexpr MsgId UIEvent_UIOpen = 2000;     // the view
inline constexpr MsgId UIEvent_UIClose = 2001;    // the view
inline constexpr MsgId UIEvent_UIDisplay = 2002;  // the view
inline constexpr MsgId UIEvent_UIHide = 2003;     // the view
// The four ids ending in Before have the same order as the four plain ones, 4 lower: Click_Before
// is 2004 and Click is 2008.
inline constexpr MsgId UIEvent_Click_Before = 2004;
inline constexpr MsgId UIEvent_DblClick_Before = 2005;
inline constexpr MsgId UIEvent_ClickDown_Before = 2006;
inline constexpr MsgId UIEvent_ClickUp_Before = 2007;
inline constexpr MsgId UIEvent_Click = 2008;
inline constexpr MsgId UIEvent_DblClick = 2009;
inline constexpr MsgId UIEvent_ClickDown = 2010;
inline constexpr MsgId UIEvent_ClickUp = 2011;

inline constexpr MsgId KeyCode_Home = 3000;
inline constexpr MsgId KeyCode_Escape = 3001;

inline constexpr MsgId Scene_Switch = 4000;

inline constexpr MsgId WorldRaycast_EnableChange = 6000;  // bool, enabled

}  // namespace tarvexo::AppMsg

// Carried by MainThreadDispatcher.
namespace tarvexo::MainThreadMsg {

// The payload repeats what the name says, true for focus gained and false for a pause ended.
inline constexpr MsgId App_Focus_True = 1;   // true
inline constexpr MsgId App_Pause_False = 2;  // false

}  // namespace tarvexo::MainThreadMsg
