// The one connection to the game server: its state, the message classes it knows, sending and reading. It reports
// through AppMsg::WebSocketServer_* and State(), and retries nothing: reconnecting is the game's business.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/app/base_mgr.h"
#include "framework/net/json_proto.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/net/ws_net_state.h"
#include "runtime/engine/lifetime/delegate.h"
#include "runtime/io/close_code.h"
#include "runtime/io/json.h"
#include "runtime/io/json_record.h"

namespace tarvexo {

class WebSocketProxy;

class WSNetMgr final : public BaseMgr<WSNetMgr> {
public:
    WSNetMgr();
    ~WSNetMgr() override;

    void Init() override;
    void Dispose() override;

    // False without a network or while an attempt is under way. Closes a live connection first. `onConnected` runs
    // when the socket opens; if every address fails, only State() shows it, as Exception.
    bool Connect(Action onConnected);
    void Close();

    // True when the message was handed to the socket. Send needs a login; ImmediateSend only a connection.
    bool Send(const BaseC2SJsonProto& protoMsg);
    bool ImmediateSend(const BaseC2SJsonProto& protoMsg);

    // Only registered messages are sent or read. A name keeps its first class.
    template <class Message>
    void RegisterC2SProtoType(const std::string& protoKey = Message::kName);
    template <class Message>
    void RegisterS2CProtoType(const std::string& protoKey = Message::kName);
    // Registers each class, client or server, under its own name.
    template <class... Messages>
    void RegisterProtoTypes();

    void RegisterC2SProtoLogIgnore(const std::string& msgType) { c2sProtoLogIgnoreList.insert(msgType); }
    void RegisterS2CProtoLogIgnore(const std::string& msgType) { s2cProtoLogIgnoreList->insert(msgType); }

    WSNetState State() const { return m_state; }
    void SetState(WSNetState state) { m_state = state; }
    bool IsConnected() const { return isConnected_; }
    // Empty without a connection.
    std::string GetCurrUrl() const;

    static bool IsDispLayLog();
    static bool IsWssUrl(const std::string& url);
    static bool IsAppWssUrl();

    // These take a message as if the server had sent it. A binary frame that cannot be decoded throws.
    void OnReceiveText(const std::string& text);
    void OnReceiveBinary(const std::string& frame);
    void ClientSimulationSendServerMsg(std::unique_ptr<BaseS2CJsonProto> protoMsg);
    // Only logs; for a socket that describes an error in words.
    void OnWebSocketErrorDesc(const WebSocketProxy& socket, const std::string& reason) const;

private:
    using DataWriter = Json (*)(const BaseC2SJsonProto&);
    using DataReader = std::unique_ptr<BaseS2CJsonProto> (*)(const Json& data);

    void BeginAttempt();
    void OnWSNetProxyConnectionComplete(const std::shared_ptr<WebSocketProxy>& webSocketProxy);
    void Subscribe(WebSocketProxy& socket);
    void Unsubscribe(WebSocketProxy& socket);

    void OnWebSocketOpen();
    void OnWebSocketText(WebSocketProxy& socket, const std::string& text);
    void OnWebSocketBinary(WebSocketProxy& socket, const std::string& frame);
    void OnWebSocketClosed(WebSocketProxy& socket, CloseCode code, const std::string& message);
    void OnWebSocketError(WebSocketProxy& socket, const std::string& error);
    void OnNetworkStatusChangedFalse() { Close(); }

    bool CanSend() const;
    bool Transmit(const BaseC2SJsonProto& protoMsg, const char* request);
    void LogRequest(const std::string& line, const BaseC2SJsonProto& protoMsg) const;

    std::map<std::string, DataWriter> protoC2STypeDict;
    std::map<std::string, DataReader> protoS2CTypeDict;
    ProtoNames c2sProtoLogIgnoreList;
    std::shared_ptr<ProtoNames> s2cProtoLogIgnoreList = std::make_shared<ProtoNames>();

    WSNetState m_state = WSNetState::None;
    bool isConnecting = false;
    bool isConnected_ = false;
    std::shared_ptr<WebSocketProxy> webSocket;
    Action connectSucceedFunc;
    std::vector<std::string> fullUrls;  // built once, so a run never switches between the test and release paths
};

template <class Message>
void WSNetMgr::RegisterC2SProtoType(const std::string& protoKey) {
    protoC2STypeDict.emplace(protoKey, [](const BaseC2SJsonProto& protoMsg) -> Json {
        return ToJson(dynamic_cast<const Message&>(protoMsg).data);
    });
}

template <class Message>
void WSNetMgr::RegisterS2CProtoType(const std::string& protoKey) {
    protoS2CTypeDict.emplace(protoKey, [](const Json& data) -> std::unique_ptr<BaseS2CJsonProto> {
        auto protoMsg = std::make_unique<Message>();
        protoMsg->hasData = !data.IsNull();
        if (protoMsg->hasData) protoMsg->data = FromJson<typename Message::Data>(data);
        return protoMsg;
    });
}

template <class... Messages>
void WSNetMgr::RegisterProtoTypes() {
    const auto add = [this]<class Message>() {
        if constexpr (std::derived_from<Message, BaseC2SJsonProto>) {
            RegisterC2SProtoType<Message>();
        } else {
            RegisterS2CProtoType<Message>();
        }
    };
    (add.template operator()<Messages>(), ...);
}

}  // namespace tarvexo
