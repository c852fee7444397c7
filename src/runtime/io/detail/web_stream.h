// A TCP stream with or without TLS, for Beast to run on. Buffers and handlers are reduced to one type each on their
// way down, which keeps Beast's operations from being compiled once per transport and TLS once per operation.
// All of a stream's work must happen on one thread. For web_socket.cpp and web_listener.cpp only.
#pragma once

// Boost 1.81's Asio uses std::exchange without including it.
#include <utility>

#include <fcntl.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/teardown.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tarvexo::detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;

// Asio opens its sockets inheritable. A browser started from the game would keep their ports and links alive.
template <class AnySocket>
void CloseOnExec(AnySocket& socket) {
    fcntl(socket.native_handle(), F_SETFD, FD_CLOEXEC);
}

class WebStream {
public:
    using executor_type = Tcp::socket::executor_type;
    using Completion = std::function<void(ErrorCode)>;

    explicit WebStream(Tcp::socket socket) : socket_(std::move(socket)) {}
    WebStream(const WebStream&) = delete;
    WebStream& operator=(const WebStream&) = delete;

    Tcp::socket& Socket() { return socket_; }

    // Told of every read that brought bytes, before whoever asked for them sees them.
    void OnReceived(std::function<void(std::size_t bytes)> observer) { onReceived_ = std::move(observer); }

    // Puts TLS on top; the returned session may be set up before Handshake().
    SSL* UseTls(asio::ssl::context& context) { return tls_.emplace(socket_, context).native_handle(); }

    // Completes at once without TLS.
    void Handshake(asio::ssl::stream_base::handshake_type role, Completion done) {
        if (tls_) {
            tls_->async_handshake(role, std::move(done));
        } else {
            done({});
        }
    }

    void Cut() {
        ErrorCode ignored;
        socket_.close(ignored);
    }

    // The rest is the shape that Beast expects of a stream.

    executor_type get_executor() { return socket_.get_executor(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        Read(Flatten<asio::mutable_buffer>(buffers), Copyable(std::forward<Handler>(handler)));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        Write(Flatten<asio::const_buffer>(buffers), Copyable(std::forward<Handler>(handler)));
    }

    template <class Handler>
    friend void async_teardown(beast::role_type role, WebStream& stream, Handler&& handler) {
        stream.Teardown(role, Copyable(std::forward<Handler>(handler)));
    }

    friend void beast_close_socket(WebStream& stream) { stream.Cut(); }

private:
    using Transferred = std::function<void(ErrorCode, std::size_t)>;

    template <class Buffer, class Buffers>
    static std::vector<Buffer> Flatten(const Buffers& buffers) {
        std::vector<Buffer> flat;
        for (const Buffer buffer : beast::buffers_range_ref(buffers)) flat.push_back(buffer);
        return flat;
    }

    template <class Handler>
    static auto Copyable(Handler&& handler) {
        return [shared = std::make_shared<std::decay_t<Handler>>(std::forward<Handler>(handler))](auto... results) {
            (*shared)(results...);
        };
    }

    void Read(const std::vector<asio::mutable_buffer>& buffers, Transferred done) {
        if (onReceived_) {
            done = [observer = onReceived_, done = std::move(done)](ErrorCode error, std::size_t bytes) {
                if (bytes > 0) observer(bytes);
                done(error, bytes);
            };
        }
        if (tls_) {
            tls_->async_read_some(buffers, std::move(done));
        } else {
            socket_.async_read_some(buffers, std::move(done));
        }
    }

    void Write(const std::vector<asio::const_buffer>& buffers, Transferred done) {
        if (tls_) {
            tls_->async_write_some(buffers, std::move(done));
        } else {
            socket_.async_write_some(buffers, std::move(done));
        }
    }

    void Teardown(beast::role_type role, Completion done) {
        if (tls_) {
            tls_->async_shutdown(std::move(done));
        } else {
            beast::websocket::async_teardown(role, socket_, std::move(done));
        }
    }

    Tcp::socket socket_;
    std::optional<asio::ssl::stream<Tcp::socket&>> tls_;
    std::function<void(std::size_t)> onReceived_;
};

}  // namespace tarvexo::detail
