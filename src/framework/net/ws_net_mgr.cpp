/*
 * Holds the current server connection and moves messages over it. Connect starts an attempt in
 * WSNetProxyMgr, whose winner becomes webSocket and gets this class's listeners; the handlers
 * compare their socket with webSocket, so that a former one cannot disturb the present. Outgoing
 * messages are turned into JSON by the function registered for their type, and incoming ones are
 * built by type in the same way and queued in WSNetDispatcher. A drop and an error both end in
 * Close, which resets the connection's state.
 */
#include "framework/net/ws_net_mgr.h"

#include <utility>

#include "framework/core/app/app.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/event/dispatchers.h"
#include "framework/core/event/main_thread_dispatcher.h"
#include "framework/net/app_global.h"
#include "framework/net/codec/json_encrypt_util.h"
#include "framework/net/log_mask.h"
#include "framework/net/net_const.h"
#include "framework/net/socket/web_socket_proxy.h"
#include "framework/net/socket/ws_net_proxy_mgr.h"
#include "framework/platform/channel/channel.h"
#include "framework/platform/channel/channel_msg.h"
#include "runtime/engine/device.h"
#include "runtime/io/network.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

void LogDetail(const std::string& line) {
    if (WSNetMgr::IsDispLayLog()) LogUtil::Log(line);
}

void Announce(MsgId id) {
    AppDispatcher::Instance().Dispatch(id);
}

}  // namespace

WSNetMgr::WSNetMgr() = default;
WSNetMgr::~WSNetMgr() = default;

void WSNetMgr::Init() {
    ChannelDispatcher::Instance().AddPriorityListener(ChannelRawMsg::NetworkStatusChanged_False,
                                                      {this, &WSNetMgr::OnNetworkStatusChangedFalse});
    WSNetDispatcher::Instance().Init(WSNetDispatcher::kMessagesPerFrame, s2cProtoLogIgnoreList);
}

void WSNetMgr::Dispose() {
    // Before the base ends this object: its listeners can only be matched while it lives.
    if (ChannelDispatcher* channelDispatcher = ChannelDispatcher::TryInstance()) {
        channelDispatcher->RemovePriorityListener(ChannelRawMsg::NetworkStatusChanged_False,
                                                  {this, &WSNetMgr::OnNetworkStatusChangedFalse});
    }
    // The socket is only left without these listeners, not closed.
    if (webSocket) Unsubscribe(*webSocket);
    BaseMgr::Dispose();
}

bool WSNetMgr::IsDispLayLog() {
    return Device::kIsEditor || Channel::CurrType != ChannelType::NetRelease;
}

bool WSNetMgr::IsWssUrl(const std::string& url) {
    return url.starts_with("wss://");
}

bool WSNetMgr::IsAppWssUrl() {
    return NetConst::WebSocketUrl.starts_with("wss:");
}

std::string WSNetMgr::GetCurrUrl() const {
    return webSocket ? webSocket->url : std::string();
}

// Connecting

bool WSNetMgr::Connect(Action onConnected) {
    // Read once, so that the log and the test below see the same value.
    const bool hasNetwork = NetConst::IsNetAvailable;
    LogDetail(Format("[WSNetMgr]ConnectBefore IsNetAvailable:{0} isConnecting:{1} isConnected:{2}", hasNetwork,
                     isConnecting, isConnected_));
    if (!hasNetwork) {
        m_state = WSNetState::NoNetwork;
        return false;
    }
    // The attempt under way keeps its own callback; the new one is dropped.
    if (isConnecting) return false;

    if (isConnected_) Close();
    connectSucceedFunc = std::move(onConnected);
    BeginAttempt();
    // Says only that an attempt has begun; its outcome comes through
    // OnWSNetProxyConnectionComplete.
    return true;
}

void WSNetMgr::BeginAttempt() {
    // Built by the first attempt and used again by later ones, so the ports are those of the
    // channel at that time.
    if (fullUrls.empty()) {
        for (const std::string& base : App::GetWebSocketUrls()) {
            fullUrls.push_back(base +
                               (Channel::Current().debug() ? App::GetWebSocketTestPort() : App::GetWebSocketPort()));
        }
    }
    m_state = WSNetState::Connecting;
    isConnecting = true;
    isConnected_ = false;
    LogDetail("[WSNetMgr]Start Connection");
    // From here until a winner arrives there is no socket, so events from a former one match
    // nothing and Close returns at once.
    webSocket.reset();
    WSNetProxyMgr::Instance().Connection(fullUrls, {this, &WSNetMgr::OnWSNetProxyConnectionComplete});
    // The outcome never comes from inside Connection, so ConnectStart goes out before any
    // ConnectSucceed.
    Announce(AppMsg::WebSocketServer_ConnectStart);
}

void WSNetMgr::OnWSNetProxyConnectionComplete(const std::shared_ptr<WebSocketProxy>& webSocketProxy) {
    if (!webSocketProxy) {
        // The callback stays stored and uncalled, no message is announced, and Connect is free to
        // start again.
        m_state = WSNetState::Exception;
        isConnecting = false;
        isConnected_ = false;
        LogDetail("[WSNetMgr]Connection Fail");
        return;
    }
    if (IsDispLayLog()) {
        LogUtil::Log("[WSNetMgr]Connection Complete: " + webSocketProxy->url);
        WSNetProxyMgr::Instance().LogDatas();
    }
    webSocket = webSocketProxy;
    Subscribe(*webSocket);
    OnWebSocketOpen();
}

void WSNetMgr::Subscribe(WebSocketProxy& socket) {
    socket.onBinary.Add({this, &WSNetMgr::OnWebSocketBinary});
    socket.onText.Add({this, &WSNetMgr::OnWebSocketText});
    socket.onClose.Add({this, &WSNetMgr::OnWebSocketClosed});
    socket.onError.Add({this, &WSNetMgr::OnWebSocketError});
}

// Has to mirror Subscribe: a listener left out here would still be called after Close or Dispose.
void WSNetMgr::Unsubscribe(WebSocketProxy& socket) {
    socket.onBinary.Remove({this, &WSNetMgr::OnWebSocketBinary});
    socket.onText.Remove({this, &WSNetMgr::OnWebSocketText});
    socket.onClose.Remove({this, &WSNetMgr::OnWebSocketClosed});
    socket.onError.Remove({this, &WSNetMgr::OnWebSocketError});
}

void WSNetMgr::OnWebSocketOpen() {
    LogUtil::Log("[WSNetMgr]OnWebSocketOpen");
    m_state = WSNetState::Connected;
    isConnecting = false;
    isConnected_ = true;
    // The state is already set, so the callback can use ImmediateSend. It is taken out first, so
    // it runs once and may store a new one through Connect.
    std::exchange(connectSucceedFunc, {})();
    Announce(AppMsg::WebSocketServer_ConnectSucceed);
}

// Closing

void WSNetMgr::Close() {
    if (!webSocket) return;
    LogDetail("[WSNetMgr]Close");
    const bool wasConnected = std::exchange(isConnected_, false);
    isConnecting = false;
    m_state = WSNetState::Closed;
    // Send refuses from here until a new login; ImmediateSend does not look at this.
    AppGlobal::IsLoginSucceed = false;

    // Silenced first, so the close event of this socket does not come back into OnWebSocketClosed.
    Unsubscribe(*webSocket);
    // webSocket is null before NormalClose runs its listeners, so a Close from one of them does
    // nothing.
    std::exchange(webSocket, nullptr)->NormalClose();
    // Comes last, when the state is settled, since a listener may connect again.
    if (wasConnected) Announce(AppMsg::WebSocketServer_Disconnect);
}

void WSNetMgr::OnWebSocketClosed(WebSocketProxy& socket, CloseCode code, const std::string& message) {
    if (&socket != webSocket.get()) {
        LogUtil::Log(Format(
            "[WSNetMgr]LastWebSocket OnWebSocketClosed warning:Received the last socket close! code:{0}  message:{1}",
            CloseCodeName(code), message));
        return socket.Close();
    }
    LogUtil::Log(Format("[WSNetMgr]OnWebSocketClosed code:{0} message:{1}", CloseCodeName(code), message));
    Close();
}

void WSNetMgr::OnWebSocketError(WebSocketProxy& socket, const std::string& error) {
    const std::string detail = error.empty() ? "" : "\n" + error;
    if (&socket != webSocket.get()) {
        LogUtil::Log("[WSNetMgr]LastWebSocket OnWebSocketError" + detail);
        return socket.Close();
    }
    LogUtil::Log("[WSNetMgr]OnWebSocketError" + detail);
    Close();
    // Set after Close, which would overwrite it with Closed. Disconnect is therefore announced
    // before Exception.
    m_state = WSNetState::Exception;
    Announce(AppMsg::WebSocketServer_Exception);
}

// For a socket that describes its errors in a separate event; ours does not.
void WSNetMgr::OnWebSocketErrorDesc(const WebSocketProxy& socket, const std::string& reason) const {
    const char* origin = &socket == webSocket.get() ? "" : "LastWebSocket ";
    LogUtil::Log(Format("[WSNetMgr]{0}OnWebSocketErrorDesc\n{1}", origin, reason));
}

// Sending

bool WSNetMgr::Send(const BaseC2SJsonProto& protoMsg) {
    try {
        // Needs a finished login, so messages that come before it must go through ImmediateSend.
        if (CanSend() && AppGlobal::IsLoginSucceed) return Transmit(protoMsg, "SendRequest");
        LogRequest(Format("[WSNetMgr]Can't Send Request: {0} ", protoMsg.type), protoMsg);
    } catch (const std::exception& error) {
        // A message that fails to convert is reported as not sent rather than thrown at the
        // caller.
        LogUtil::LogError(Format("[WSNetMgr]SendRequest: {0} Exception: {1}", protoMsg.type, error.what()));
    }
    return false;
}

bool WSNetMgr::ImmediateSend(const BaseC2SJsonProto& protoMsg) {
    try {
        if (CanSend()) return Transmit(protoMsg, "ImmediateSendRequest");
        LogRequest(Format("[WSNetMgr]Can't ImmediateSendRequest: {0} | Param: webSocket != null:{1} isConnected:{2} "
                          "NetConst.IsNetAvailable:{3}",
                          protoMsg.type, webSocket != nullptr, isConnected_, NetConst::IsNetAvailable.load()),
                   protoMsg);
    } catch (const std::exception& error) {
        LogUtil::LogError(Format("[WSNetMgr]ImmediateSendRequest {0} Exception: {1}", protoMsg.type, error.what()));
    }
    return false;
}

bool WSNetMgr::CanSend() const {
    return webSocket && isConnected_ && NetConst::IsNetAvailable;
}

// Needs a true CanSend beforehand, as webSocket is used without a test. A result of true means
// handed to the socket, not received by the server.
bool WSNetMgr::Transmit(const BaseC2SJsonProto& protoMsg, const char* request) {
    const auto registered = protoC2STypeDict.find(protoMsg.type);
    if (registered == protoC2STypeDict.end()) {
        LogUtil::LogError(Format("[WSNetMgr]{0}: {1} No Registered Message", request, protoMsg.type));
        return false;
    }
    std::string text = JsonEncryptUtil::NoEncryptJsonProto(protoMsg.type, registered->second(protoMsg));
    Network::ReportWire(Network::Direction::Sent, text);
    webSocket->SendText(std::move(text));
    LogRequest(Format("[WSNetMgr]{0}: {1}", request, protoMsg.type), protoMsg);
    return true;
}

void WSNetMgr::LogRequest(const std::string& line, const BaseC2SJsonProto& protoMsg) const {
    // Tested first, since the JSON is built a second time just for the log.
    if (!IsDispLayLog() || !LogUtil::IsEnableLog || c2sProtoLogIgnoreList.contains(protoMsg.type)) return;
    const auto registered = protoC2STypeDict.find(protoMsg.type);
    // A refused message may have no registered type; it is logged with an empty body.
    const Json data = registered == protoC2STypeDict.end() ? Json() : registered->second(protoMsg);
    LogUtil::Log(line + "\n" + MaskSecrets(JsonEncryptUtil::NoEncryptJsonProto(protoMsg.type, data)));
}

// Reading

void WSNetMgr::OnWebSocketText(WebSocketProxy& socket, const std::string& text) {
    if (&socket == webSocket.get()) OnReceiveText(text);
}

void WSNetMgr::OnWebSocketBinary(WebSocketProxy& socket, const std::string& frame) {
    if (&socket != webSocket.get()) return;
    try {
        OnReceiveBinary(frame);
    } catch (const std::exception& error) {
        // OnReceiveText catches what parsing throws, so a bad message is survived, while an
        // exception from DecryptJsonProto ends the connection.
        LogUtil::LogError(Format("[WSNetMgr]OnWebSocketBinary Exception: {0}", error.what()));
        throw;  // The socket answers this with an abnormal close.
    }
}

void WSNetMgr::OnReceiveBinary(const std::string& frame) {
    OnReceiveText(JsonEncryptUtil::DecryptJsonProto(frame));
}

void WSNetMgr::OnReceiveText(const std::string& text) {
    Network::ReportWire(Network::Direction::Received, text);
    // Declared outside the try, so the error log can name the message; it is still empty when the
    // envelope itself could not be parsed.
    std::string type;
    try {
        const Json envelope = Json::Parse(text);
        type = envelope["type"].AsString();
        const auto registered = protoS2CTypeDict.find(type);
        if (registered == protoS2CTypeDict.end()) {
            LogUtil::LogWarning(
                Format("[WSNetMgr]OnReceiveResponse: {0} No Registered Message, Json:\n{1}", type, MaskSecrets(text)));
            return;
        }
        std::unique_ptr<BaseS2CJsonProto> protoMsg = registered->second(envelope["data"]);
        // The dispatcher finds the listeners by this field, so it is filled in before the message
        // is queued.
        protoMsg->type = type;
        FromJson(envelope["err"], protoMsg->err);
        protoMsg->SetJson(text);
        WSNetDispatcher::Instance().Dispatch(std::move(protoMsg));
    } catch (const std::exception& error) {
        // Only the state changes: the socket stays open and later messages are still read.
        if (!AppGlobal::IsGameStart) m_state = WSNetState::PreferencesParseError;
        LogUtil::LogError(Format("[WSNetMgr]OnReceiveResponse: {0} Exception: {1} Json:\n{2}", type, error.what(),
                                 MaskSecrets(text)));
    }
}

// Skips the registry and the parsing, so the caller has to set type and err itself. Delivery still
// waits for the dispatcher's frame.
void WSNetMgr::ClientSimulationSendServerMsg(std::unique_ptr<BaseS2CJsonProto> protoMsg) {
    WSNetDispatcher::Instance().Dispatch(std::move(protoMsg));
}

}  // namespace tarvexo
