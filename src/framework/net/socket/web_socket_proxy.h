// The socket of one server address in a connection attempt, with events that several parties can listen to.
// It is shared, and stays alive through any event that it raises.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "runtime/engine/lifetime/delegate.h"
#include "runtime/io/web_socket.h"

namespace tarvexo {

class WebSocketProxy final : public std::enable_shared_from_this<WebSocketProxy> {
public:
    WebSocketProxy(int place, std::string address);

    void Connect() { socket_.Connect(); }
    void CancelConnect() { socket_.CancelConnect(); }
    void SendText(std::string text) { socket_.SendText(std::move(text)); }
    void Close() { socket_.Close(); }
    // Raises norMalCloseEvent first, which tells the address scorer that this is not a drop.
    void NormalClose();
    bool IsFinished() const { return socket_.IsFinished(); }

    const int idx;  // its place in the attempt's order
    const std::string url;

    Event<WebSocketProxy&> onOpen;
    Event<WebSocketProxy&, const std::string&> onText;
    Event<WebSocketProxy&, const std::string&> onBinary;
    Event<WebSocketProxy&, const std::string&> onError;
    Event<WebSocketProxy&, CloseCode, const std::string&> onClose;
    Event<WebSocketProxy&> norMalCloseEvent;

private:
    WebSocket socket_;
};

using WebSocketProxyPtr = std::shared_ptr<WebSocketProxy>;

}  // namespace tarvexo
