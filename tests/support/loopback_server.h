// A real WebSocket and HTTP endpoint on loopback for tests. It remembers what it was sent and serves the files it is
// given. Network::Settle() is how a test waits for it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/io/web_listener.h"

namespace tarvexo {

class LoopbackServer {
public:
    using Responder = std::function<void(WebListener&, ConnectionId, const std::string& text)>;

    explicit LoopbackServer(WebListenerOptions options = {});

    // Such as "ws://127.0.0.1:40123", followed by `path`.
    std::string Url(const std::string& scheme, const std::string& path = {}) const;
    WebListener& Listener() { return listener_; }

    // Called on the server's thread with each text frame.
    void Respond(Responder responder);
    // Any other target gets 404.
    void Serve(const std::string& target, std::string body, int status = 200);

    // To every open connection. Each returns once the client has the result waiting for its next poll.
    void PushText(const std::string& text);
    void PushBinary(const std::string& bytes);
    void CloseAll(CloseCode code);
    void DropAll();

    int OpenConnections();
    std::vector<std::string> Texts();
    std::vector<WebRequest> Requests();
    // The targets of all WebSocket connections so far.
    std::vector<std::string> OpenedTargets();

private:
    WebListenerHandlers Handlers();
    void ForEachConnection(const std::function<void(ConnectionId)>& action);

    Responder responder_;
    std::map<std::string, WebReply> files_;
    std::vector<ConnectionId> open_;
    std::vector<std::string> openedTargets_;
    std::vector<std::string> texts_;
    std::vector<WebRequest> requests_;
    WebListener listener_;  // last, so that its thread ends first
};

// Holds a loopback port that refuses every connect.
class RefusingPort {
public:
    std::string Url(const std::string& scheme) const;

    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int Descriptor() const { return socket_; }

private:
    int socket_;
};

}  // namespace tarvexo
