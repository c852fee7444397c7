// A WebSocket client for one connection to one address. wss:// verifies the server's certificate and name;
// ws:// is accepted for loopback only. Use it from the main thread; its events arrive there, in Network::Poll().
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/io/close_code.h"

namespace tarvexo {

// A connect that fails or is cancelled reports `onError`, then `onClose` with CloseCode::Abnormal. A live link that
// ends, for whatever reason, reports `onClose` alone. `onClose` comes exactly once and last. A text or binary handler
// that throws ends the link as Abnormal. Nothing is reported once the WebSocket is destroyed, which a handler may do.
struct WebSocketEvents {
    std::function<void()> onOpen;
    std::function<void(const std::string& text)> onText;
    std::function<void(const std::string& bytes)> onBinary;
    std::function<void(const std::string& error)> onError;
    std::function<void(CloseCode code, const std::string& reason)> onClose;
};

class WebSocket {
public:
    static constexpr std::chrono::seconds kConnectTimeout{8};
    // The error of a connect given up by CancelConnect() or Close().
    static constexpr char kConnectCancelled[] = "the connect was cancelled";
    // How the error of a connect begins when the server's certificate is not trusted; the check's verdict follows.
    static constexpr char kUntrustedCertificate[] = "the server's certificate is not trusted";

    // A non-empty `accessKey` is sent in the kAccessKeyHeader header of the upgrade request.
    WebSocket(std::string url, WebSocketEvents events, std::string accessKey = {});
    // Closes normally. What was sent still goes out, even if the process is about to end.
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    // Before Connect(): connects from this numeric address of the machine's own, as a tool does that stands for
    // clients on many machines.
    void BindTo(std::string localAddress);
    // Starts connecting and returns at once. Only the first call counts.
    void Connect(std::chrono::milliseconds timeout = kConnectTimeout);
    // Gives up a connect whose `onOpen` has not been reported yet; otherwise does nothing.
    void CancelConnect();

    // Queue one frame each; ignored unless IsOpen().
    void SendText(std::string text);
    void SendBinary(std::string bytes);

    // Sends what is queued, then closes with CloseCode::Normal. Cancels a connect still under way.
    void Close();

    bool IsOpen() const;
    // True once `onClose` has been reported.
    bool IsFinished() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace tarvexo
