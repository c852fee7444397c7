// The two ways in which one connection attempt tries the server's addresses. Each reports to the address scorer
// once, never from inside Connection, and closes every socket that opens after the winner.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/net/socket/address_scores.h"
#include "framework/net/socket/web_socket_proxy.h"
#include "runtime/engine/lifetime/tracked.h"

namespace tarvexo {

class WSNetProxyMgr;

class ConnectionBehavior : public Tracked {
public:
    explicit ConnectionBehavior(WSNetProxyMgr& owner) : wSNetProxyMgr(owner) {}

    virtual void Connection(const std::vector<std::string>& urls) = 0;
    virtual void Stop() = 0;
    // Whether one of its sockets has yet to open or fail.
    bool HasPendingSockets() const { return pendingSockets_ > 0; }

protected:
    // Each socket that Start made gets exactly one of these two calls.
    virtual void OnSocketSuccess(WebSocketProxy& socket) = 0;
    virtual void OnClose(WebSocketProxy& socket) = 0;

    WebSocketProxyPtr Start(int idx, const std::string& url);

    WSNetProxyMgr& wSNetProxyMgr;

private:
    void Opened(WebSocketProxy& socket);
    void Closed(WebSocketProxy& socket, CloseCode code, const std::string& reason);
    void BindEvent(WebSocketProxy& socket);
    void RemoveEvent(WebSocketProxy& socket);

    int pendingSockets_ = 0;
};

// Opens all addresses at once and keeps the first. The second is waited for only to score the two against each other.
class SimultaneouslyConnection final : public ConnectionBehavior {
public:
    using ConnectionBehavior::ConnectionBehavior;

    void Connection(const std::vector<std::string>& urls) override;
    void Stop() override { isStop = true; }

private:
    struct Candidate {
        WebSocketProxyPtr socket;
        int scoreNumber;
    };

    void OnSocketSuccess(WebSocketProxy& socket) override;
    void OnClose(WebSocketProxy& socket) override;
    void ReportFailure();

    int allCnt = 0;    // addresses that have not failed
    int conneCnt = 0;  // sockets that opened
    bool isStop = false;
    int firstIdx = AddressScores::kNoNumber;
    std::string firstUrl;
    std::map<int, Candidate> dic;  // by the socket's place
};

// Tries the addresses best first, starting one every two seconds, and keeps the first that opens.
class RotationConnection final : public ConnectionBehavior {
public:
    using ConnectionBehavior::ConnectionBehavior;

    void Connection(const std::vector<std::string>& urls) override;
    void Stop() override { isCancell = true; }

private:
    void OnSocketSuccess(WebSocketProxy& socket) override;
    void OnClose(WebSocketProxy& socket) override;
    void StartNext();
    void CheckOutcome();

    std::vector<std::string> connectionDatas;
    std::vector<WebSocketProxyPtr> tasks_;  // not known to have finished at the last check
    int next_ = 0;
    bool isCancell = false;
    bool isSuccess = false;
};

}  // namespace tarvexo
