// What both ends of a WebSocket do alike: write queued frames in order, read whole messages, close within a time
// limit, and end exactly once. A link is kept alive by its pending operations and used on its I/O thread only.
// For web_socket.cpp and web_listener.cpp only.
#pragma once

#include "runtime/io/detail/web_stream.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include "runtime/io/close_code.h"

namespace tarvexo::detail {

namespace websocket = beast::websocket;

struct OutgoingFrame {
    enum class Kind { Text, Binary, Ping, Close };
    Kind kind;
    std::string payload = {};
    CloseCode code = CloseCode::Normal;
};

class WebLink : public std::enable_shared_from_this<WebLink> {
public:
    static constexpr std::chrono::seconds kCloseTimeout{3};
    static constexpr std::size_t kKeptInputBytes = 64 << 10;

    virtual ~WebLink() = default;

    // Ignored unless the link is open and not closing. A frame that would take what waits to be written, the frame
    // being written included, past the limit ends the link instead: a peer that far behind is not reading, and a
    // frame larger than the limit by itself is more than any peer is owed.
    void Queue(OutgoingFrame frame) {
        if (!IsOpen() || closing_) return;
        if (maxQueuedBytes_ > 0 && queuedBytes_ + frame.payload.size() > maxQueuedBytes_) {
            return Abort(outgoing_.empty() ? "a frame is larger than the output limit"
                                           : "the peer does not read what it is sent");
        }
        if (frame.kind == OutgoingFrame::Kind::Close) BeginClosing();
        queuedBytes_ += frame.payload.size();
        outgoing_.push_back(std::move(frame));
        OnQueuedBytes(queuedBytes_);
        if (!ended_ && outgoing_.size() == 1) WriteNext();
    }

    // Ends the link now, without a closing handshake.
    void Abort(const std::string& reason) { End(CloseCode::Abnormal, reason); }

    bool IsOpen() const { return opened_ && !ended_; }

protected:
    enum class Reading { Freely, AfterWrites };

    WebLink(Tcp::socket socket, Reading reading)
        : ws_(std::move(socket)), deadline_(ws_.get_executor()), reading_(reading) {}

    virtual void OnMessage(bool isText, std::string payload) = 0;
    virtual void OnPong(std::string_view payload) = 0;
    // After each control frame from the peer.
    virtual void OnControlFrame() {}
    // Whenever what waits to be written has changed; it may end the link.
    virtual void OnQueuedBytes(std::size_t) {}
    virtual void OnEnded(CloseCode code, const std::string& reason) = 0;

    WebStream& Stream() { return ws_.next_layer(); }
    // 0 for no limit.
    void LimitQueue(std::size_t maxBytes) { maxQueuedBytes_ = maxBytes; }
    bool WasOpened() const { return opened_; }
    bool HasEnded() const { return ended_; }

    // The completion of one step: a failure aborts the link, and nothing follows once it has ended.
    WebStream::Completion Then(std::function<void()> next) {
        return [this, self = shared_from_this(), next = std::move(next)](ErrorCode error) {
            if (error) Abort(error.message());
            if (!ended_) next();
        };
    }

    void AbortAfter(std::chrono::milliseconds limit, std::string reason) {
        deadline_.expires_after(limit);
        deadline_.async_wait([this, self = shared_from_this(), reason = std::move(reason)](ErrorCode cancelled) {
            // A wait that had already fired when the deadline was moved still arrives without an error.
            if (!cancelled && deadline_.expiry() <= asio::steady_timer::clock_type::now()) Abort(reason);
        });
    }

    // To be called when the opening handshake is done; ReadNext() then starts the flow of messages.
    void MarkOpen() {
        opened_ = true;
        deadline_.expires_at(asio::steady_timer::time_point::max());
        ErrorCode ignored;
        Stream().Socket().set_option(Tcp::no_delay(true), ignored);
        ws_.auto_fragment(false);
        ws_.control_callback([this](websocket::frame_type kind, beast::string_view payload) {
            if (kind == websocket::frame_type::pong) OnPong({payload.data(), payload.size()});
            if (kind == websocket::frame_type::close) BeginClosing();
            OnControlFrame();
        });
    }

    void ReadNext() {
        if (ended_ || readPending_ || (reading_ == Reading::AfterWrites && !outgoing_.empty())) return;
        readPending_ = true;
        ws_.async_read(incoming_, [this, self = shared_from_this()](ErrorCode error, std::size_t) {
            readPending_ = false;
            if (error || ended_) return Finish(error);
            std::string payload = beast::buffers_to_string(incoming_.data());
            incoming_.clear();
            // One large message must not keep its memory for the rest of the link's life.
            if (incoming_.capacity() > kKeptInputBytes) incoming_.shrink_to_fit();
            OnMessage(ws_.got_text(), std::move(payload));
            ReadNext();
        });
    }

    websocket::stream<WebStream, /*deflateSupported=*/false> ws_;
    beast::flat_buffer incoming_;

private:
    void BeginClosing() {
        if (ended_ || std::exchange(closing_, true)) return;
        AbortAfter(kCloseTimeout, "the peer did not finish closing");
    }

    void WriteNext() {
        const OutgoingFrame& frame = outgoing_.front();
        const auto written = [this, self = shared_from_this()](ErrorCode error, std::size_t = 0) {
            if (error || ended_ || outgoing_.front().kind == OutgoingFrame::Kind::Close) return Finish(error);
            queuedBytes_ -= outgoing_.front().payload.size();
            outgoing_.pop_front();
            OnQueuedBytes(queuedBytes_);
            outgoing_.empty() ? ReadNext() : WriteNext();
        };
        switch (frame.kind) {
            case OutgoingFrame::Kind::Text:
            case OutgoingFrame::Kind::Binary:
                ws_.text(frame.kind == OutgoingFrame::Kind::Text);
                return ws_.async_write(asio::buffer(frame.payload), written);
            case OutgoingFrame::Kind::Ping:
                return ws_.async_ping(websocket::ping_data(frame.payload.c_str()), written);
            case OutgoingFrame::Kind::Close:
                return ws_.async_close(static_cast<std::uint16_t>(frame.code), written);
        }
    }

    // Once the peer has said why it closes, that is the outcome, however untidily the transport goes down.
    void Finish(ErrorCode error) {
        const websocket::close_reason& said = ws_.reason();
        if (said) return End(static_cast<CloseCode>(said.code), {said.reason.data(), said.reason.size()});
        if (!error || error == websocket::error::closed) return End(CloseCode::NoStatus, {});
        Abort(error.message());
    }

    void End(CloseCode code, const std::string& reason) {
        if (std::exchange(ended_, true)) return;
        const auto self = shared_from_this();
        deadline_.cancel();
        Stream().Cut();
        OnEnded(code, reason);
    }

    asio::steady_timer deadline_;
    const Reading reading_;
    std::deque<OutgoingFrame> outgoing_;  // The front one is being written.
    std::size_t queuedBytes_ = 0;
    std::size_t maxQueuedBytes_ = 0;
    bool opened_ = false;
    bool closing_ = false;
    bool ended_ = false;
    bool readPending_ = false;
};

}  // namespace tarvexo::detail
