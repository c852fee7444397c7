// Decides which of the server's addresses serves the next connection. The first attempt of a run, and one after a drop
// at most every five minutes, races all of them; any other tries them in turn, by their scores. The winner is handed
// to the caller, and watched from here only to notice a drop.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/app/base_mgr.h"
#include "framework/net/socket/address_scores.h"
#include "framework/net/socket/connection_behavior.h"
#include "framework/net/socket/web_socket_proxy.h"

namespace tarvexo {

class WSNetProxyMgr final : public BaseMgr<WSNetProxyMgr> {
public:
    static constexpr float intervalSimultanouslyTime = 300.0f;  // seconds

    using Outcome = Delegate<void(const WebSocketProxyPtr&)>;

    // Calls back once, later, with the winning socket or with null when every address failed, unless the attempt is
    // stopped or replaced first. `reset` forgets all scores beforehand.
    void Connection(const std::vector<std::string>& urls, Outcome connectionSuccessFunc, bool reset = false);
    void Stop();
    void LogDatas() const;
    // The last attempt's winner, until it is closed normally or another attempt begins.
    const WebSocketProxyPtr& CurrWebSocket() const { return currWebSocket; }

    // For the behaviours. A report from one that is no longer current is ignored.
    WebSocketProxyPtr GetWebSocket(int idx, const std::string& url);
    AddressScores& Scores() { return datas.value(); }
    void OnSuccess(const ConnectionBehavior& behavior, WebSocketProxy& socket);
    void OnFail(const ConnectionBehavior& behavior);
    // Logs why one address could not be connected to, once for each reason in a row, since a server that stays away is
    // tried again and again.
    void NoteFailedConnect(const std::string& url, const std::string& reason);

private:
    std::unique_ptr<ConnectionBehavior> ChooseBehavior();
    void ForgetFinished();
    void WebSocketClose(WebSocketProxy& socket, CloseCode code, const std::string& reason);
    void WebNormalClose(WebSocketProxy& socket);

    std::optional<AddressScores> datas;
    bool isDropped = false;
    bool isFirst = true;
    float lastSimultaneouslyTime = -intervalSimultanouslyTime;
    std::unique_ptr<ConnectionBehavior> connectionBehavior;
    Outcome connectionSuccess;
    WebSocketProxyPtr currWebSocket;
    std::string lastFailure_;  // the address and the reason last logged, until a connect succeeds

    // Kept until their last event has come.
    std::vector<std::unique_ptr<ConnectionBehavior>> stoppedBehaviors_;
    std::vector<WebSocketProxyPtr> sockets_;
};

}  // namespace tarvexo
