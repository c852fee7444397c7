// A listening endpoint that serves WebSocket connections and plain HTTP requests on the same port, optionally over
// TLS. It runs on a thread of its own and calls every handler there, one at a time, so handlers need no locks.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/io/close_code.h"

namespace tarvexo {

// Names one WebSocket connection of a listener; never reused.
using ConnectionId = std::uint64_t;

struct WebRequest {
    std::string method;
    std::string target;  // Path and query as sent, not decoded.
    std::string host;    // The Host header: how the client reached us.
    std::string body;
    std::string peer;       // The client's address as the limits count it: an IPv6 /64, or one for all of loopback.
    std::string origin;     // The Origin header, empty when absent.
    std::string accessKey;  // The kAccessKeyHeader header, empty when absent.
    std::string cookie;     // The Cookie header, empty when absent.
};

struct WebReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    std::string setCookie;  // A Set-Cookie header's value; none when empty.
};

struct WebListenerOptions {
    // Numeric addresses to bind, all on the same port.
    std::vector<std::string> addresses = {"127.0.0.1"};
    std::uint16_t port = 0;  // 0 picks a free one.
    // PEM files; with them the listener speaks TLS only.
    std::string certificateFile;
    std::string keyFile;
    std::size_t maxMessageBytes = 1 << 20;    // A larger WebSocket message closes with TooBig; an HTTP body gets 413.
    std::size_t maxConnections = 1024;        // Further clients are turned away.
    std::chrono::seconds requestTimeout{10};  // For the TLS handshake, the HTTP request and its reply.
    std::chrono::seconds idleTimeout{300};    // A peer that answers no ping for this long is dropped.
    // Once a WebSocket message has begun to arrive, the rest must follow within this, or the connection is cut.
    // Zero sets no limit.
    std::chrono::seconds messageTimeout{0};
    // Of what all connections hold of messages that have not arrived whole; past it the one holding most is cut.
    std::size_t maxHeldInputBytes = 0;
    // Of the frames waiting to be written to one connection, the one being written included; past it the connection
    // is cut.
    std::size_t maxQueuedBytes = 0;
    // Of what all connections together have waiting; past it the one with most waiting is cut.
    std::size_t maxQueuedBytesInAll = 0;
    // The kernel's buffer for what is written to each connection, which is what a peer that does not read holds there
    // besides the queue (Linux doubles it for its bookkeeping). Zero leaves the system's, which grows to megabytes.
    std::size_t sendBufferBytes = 0;

    // Until Admit(), a connection has tighter limits, so that clients who have not shown who they are cannot crowd
    // out those who have. Zero sets no limit.
    std::chrono::seconds admitTimeout{0};       // from the TCP accept; then it is closed with PolicyViolation
    std::size_t maxUnadmittedMessageBytes = 0;  // also for any HTTP body
    std::size_t maxUnadmittedPerAddress = 0;    // a further client from that address is turned away
    // New connections from one address in a second, past which a further one is closed before its TLS handshake, which
    // costs the thread more than anything a client can send before it has shown who it is. Zero sets no limit.
    std::size_t maxConnectionsPerSecondPerAddress = 0;
    // When an address has its fill of unadmitted clients, its oldest is cut to make room for a new one instead. For a
    // listener whose every honest client is admitted within moments of connecting.
    bool newcomerDisplacesOldest = false;
    // Whether every 127.x.y.z and ::1 counts as one address, as they are one machine.
    bool loopbackIsOneAddress = true;
};

// Connections are served in turn: a connection's next message is read only once the replies to its last are written,
// and each step of one waits behind those of the others that are due, so a connection with many requests in flight
// delays another's by about one of its own.
//
// Any handler may be left empty. One that throws ends its connection (ServerError, or status 500) and nothing else.
struct WebListenerHandlers {
    // Whether to accept a WebSocket upgrade; a refusal is answered with 404. Empty accepts all.
    std::function<bool(const WebRequest&)> onUpgrade;
    std::function<void(ConnectionId, const WebRequest&)> onOpen;
    // A connection's next frame is not read until the replies queued for it are written, so a peer that does not
    // read cannot pile them up, and a pong tells it that everything sent before its ping has been answered.
    std::function<void(ConnectionId, std::string text)> onText;
    std::function<void(ConnectionId, std::string bytes)> onBinary;
    // Once for each opened connection, however it ended; never from inside Close() or Drop(), nor after Stop().
    std::function<void(ConnectionId)> onClose;
    // Empty answers 404.
    std::function<WebReply(const WebRequest&)> onRequest;
    // Told what a handler or a posted job threw.
    std::function<void(const std::string& what)> onError;
};

class WebListener {
public:
    // Binds at once, so Port() is known, but serves nobody until Start(). Throws std::runtime_error, naming the
    // address or file, if one cannot be used.
    WebListener(WebListenerOptions options, WebListenerHandlers handlers);
    ~WebListener();
    WebListener(const WebListener&) = delete;
    WebListener& operator=(const WebListener&) = delete;

    void Start();
    // Gives connected peers a moment to have their last frames handled, closes them as Away and ends the thread.
    // No handler runs afterwards. Not to be called from a handler.
    void Stop();

    std::uint16_t Port() const;

    // These may be called from any thread, and do nothing for a connection that has ended.
    void SendText(ConnectionId connection, std::string text);
    void SendBinary(ConnectionId connection, std::string bytes);
    // Closes after the queued frames are written.
    void Close(ConnectionId connection, CloseCode code = CloseCode::Normal);
    // Cuts the link without a closing handshake.
    void Drop(ConnectionId connection);
    // Lifts the limits on a connection that has not shown who it is.
    void Admit(ConnectionId connection);
    // The connection counts no more among its address's new connections of the second in which it came: it has
    // shown who it is, and a client that reconnects after each dropped link is no flood.
    void Vouch(ConnectionId connection);

    // Runs `job` on the listener's thread, between handlers.
    void Post(std::function<void()> job);
    // Like Post(), but waits for the job and rethrows what it throws. Runs it in place when called on the listener's
    // thread or while that thread is not running.
    void Call(const std::function<void()>& job);

private:
    class Core;
    std::unique_ptr<Core> core_;
};

}  // namespace tarvexo
