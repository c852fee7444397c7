#include "runtime/io/web_listener.h"

#include "runtime/io/detail/io_thread.h"
#include "runtime/io/detail/web_link.h"

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <future>
#include <list>
#include <map>

namespace tarvexo {
namespace {

using namespace detail;
namespace http = beast::http;
using FrameKind = OutgoingFrame::Kind;

constexpr std::chrono::seconds kStopGrace{2};
constexpr std::chrono::milliseconds kAcceptRetryDelay{100};
constexpr int kFreePortAttempts = 20;
constexpr char kFarewellPing[] = "bye";

class Peer;

// What a listener's connections share. Touched on the listener's thread only.
struct Site {
    // False if `handler` threw.
    bool Guard(const std::function<void()>& handler) const {
        try {
            handler();
            return true;
        } catch (const std::exception& error) {
            if (handlers.onError) handlers.onError(error.what());
            return false;
        }
    }

    WebListenerOptions options;
    WebListenerHandlers handlers;
    std::optional<asio::ssl::context> tls = {};
    std::map<ConnectionId, std::shared_ptr<Peer>> peers = {};
    bool stopping = false;
};

// One accepted client: a single HTTP exchange, or a WebSocket after its upgrade.
class Peer final : public WebLink {
public:
    Peer(Tcp::socket socket, Site& site, ConnectionId id)
        : WebLink(std::move(socket), Reading::AfterWrites), site_(site), id_(id) {}

    void Serve() {
        AbortAfter(site_.options.requestTimeout, "the request took too long");
        if (site_.tls) Stream().UseTls(*site_.tls);
        Stream().Handshake(asio::ssl::stream_base::server, Then([this] { ReadRequest(); }));
    }

    // Closing makes Beast discard whatever is still on its way, so the close waits for a pong behind those frames.
    void SayFarewell() {
        if (!IsOpen()) return Abort("the listener stops");
        Queue({FrameKind::Ping, kFarewellPing});
        AbortAfter(kStopGrace, "the listener stops");
    }

private:
    void ReadRequest() {
        parser_.body_limit(site_.options.maxMessageBytes);
        http::async_read(Stream(), incoming_, parser_, [this, self = shared_from_this()](ErrorCode error, std::size_t) {
            if (error == http::error::body_limit) return Refuse(http::status::payload_too_large);
            Then([this] { Route(); })(error);
        });
    }

    void Route() {
        const auto& message = parser_.get();
        const WebRequest request{std::string(message.method_string()), std::string(message.target()),
                                 std::string(message[http::field::host]), message.body()};
        const WebListenerHandlers& handlers = site_.handlers;
        const bool handled = site_.Guard([&] {
            if (!websocket::is_upgrade(message)) {
                return handlers.onRequest ? Reply(handlers.onRequest(request)) : Refuse(http::status::not_found);
            }
            if (handlers.onUpgrade && !handlers.onUpgrade(request)) return Refuse(http::status::not_found);
            Upgrade(request);
        });
        if (!handled) Refuse(http::status::internal_server_error);
    }

    void Refuse(http::status status) { Reply({static_cast<int>(status), std::string(http::obsolete_reason(status))}); }

    void Reply(WebReply reply) {
        response_.result(reply.status);
        response_.set(http::field::content_type, reply.contentType);
        response_.keep_alive(false);
        response_.body() = std::move(reply.body);
        response_.prepare_payload();
        if (parser_.get().method() == http::verb::head) response_.body().clear();

        // An orderly shutdown, because closing on unread input would reset the link and could destroy the reply.
        const auto written = Then([this] {
            async_teardown(beast::role_type::server, Stream(), Then([this] { Abort("the reply is complete"); }));
        });
        http::async_write(Stream(), response_, [written](ErrorCode error, std::size_t) { written(error); });
    }

    void Upgrade(const WebRequest& request) {
        incoming_.clear();
        ws_.read_message_max(site_.options.maxMessageBytes);
        ws_.set_option(websocket::stream_base::timeout{websocket::stream_base::none(), site_.options.idleTimeout,
                                                       /*keep_alive_pings=*/true});
        ws_.async_accept(parser_.get(), Then([this, request] {
                             MarkOpen();
                             Notify(site_.handlers.onOpen, request);
                             ReadNext();
                         }));
    }

    template <class Handler, class Argument>
    void Notify(const Handler& handler, Argument argument) {
        if (!handler || site_.Guard([&] { handler(id_, std::move(argument)); })) return;
        Queue({FrameKind::Close, {}, CloseCode::ServerError});
    }

    void OnMessage(bool isText, std::string payload) override {
        Notify(isText ? site_.handlers.onText : site_.handlers.onBinary, std::move(payload));
    }

    void OnPong(std::string_view payload) override {
        if (!site_.stopping || payload != kFarewellPing) return;
        asio::post(ws_.get_executor(), Later([this] { Queue({FrameKind::Close, {}, CloseCode::Away}); }));
    }

    void OnEnded(CloseCode, const std::string&) override {
        // Beast's idle timer would otherwise keep the thread waiting for it.
        ws_.set_option(websocket::stream_base::timeout{websocket::stream_base::none(), websocket::stream_base::none(),
                                                       /*keep_alive_pings=*/false});
        asio::post(ws_.get_executor(), Later([this] {
                       site_.peers.erase(id_);
                       if (WasOpened() && site_.handlers.onClose) site_.Guard([this] { site_.handlers.onClose(id_); });
                   }));
    }

    std::function<void()> Later(std::function<void()> job) {
        return [self = shared_from_this(), job = std::move(job)] { job(); };
    }

    Site& site_;
    const ConnectionId id_;
    http::request_parser<http::string_body> parser_;
    http::response<http::string_body> response_;
};

asio::ssl::context LoadIdentity(const WebListenerOptions& options) {
    asio::ssl::context tls(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    ErrorCode error;
    if (tls.use_certificate_chain_file(options.certificateFile, error)) {
        throw std::runtime_error("cannot use the certificate '" + options.certificateFile + "': " + error.message());
    }
    if (tls.use_private_key_file(options.keyFile, asio::ssl::context::pem, error) ||
        SSL_CTX_check_private_key(tls.native_handle()) != 1) {
        throw std::runtime_error("cannot use the key '" + options.keyFile + "' with that certificate");
    }
    return tls;
}

}  // namespace

class WebListener::Core {
public:
    Core(WebListenerOptions options, WebListenerHandlers handlers) : site_{std::move(options), std::move(handlers)} {
        if (site_.options.addresses.empty()) throw std::runtime_error("no address to listen on");
        if (!site_.options.certificateFile.empty() || !site_.options.keyFile.empty()) {
            site_.tls = LoadIdentity(site_.options);
        }
        // A port that is free on the first address may be taken on another.
        for (int attemptsLeft = site_.options.port == 0 ? kFreePortAttempts : 1; attemptsLeft-- > 0;) {
            try {
                Bind();
                return;
            } catch (const std::runtime_error&) {
                if (attemptsLeft == 0) throw;
            }
        }
    }

    void Start() {
        if (thread_.IsRunning() || site_.stopping) return;
        for (Door& door : doors_) Accept(door);
        thread_.Start();
    }

    void Stop() {
        if (!thread_.IsRunning()) return;
        asio::post(context_, [this] {
            site_.stopping = true;
            for (Door& door : doors_) door.acceptor.close();
            for (const auto& [id, peer] : site_.peers) peer->SayFarewell();
        });
        thread_.Finish();
    }

    std::uint16_t Port() const { return port_; }

    void Post(std::function<void()> job) {
        asio::post(context_, [this, job = std::move(job)] { site_.Guard(job); });
    }

    void Call(const std::function<void()>& job) {
        if (IsOwnThread() || !thread_.IsRunning()) return job();
        const auto task = std::make_shared<std::packaged_task<void()>>(job);
        auto result = task->get_future();
        asio::post(context_, [task] { (*task)(); });
        result.get();
    }

    void WithPeer(ConnectionId id, std::function<void(Peer&)> action) {
        auto job = [this, id, action = std::move(action)] {
            if (const auto found = site_.peers.find(id); found != site_.peers.end()) action(*found->second);
        };
        // A handler's reply has to be in the queue before the handler returns, or the next frame would be read first.
        IsOwnThread() ? job() : Post(std::move(job));
    }

    void Queue(ConnectionId id, OutgoingFrame frame) {
        WithPeer(id, [frame = std::move(frame)](Peer& peer) mutable { peer.Queue(std::move(frame)); });
    }

private:
    struct Door {
        Tcp::acceptor acceptor;
        asio::steady_timer pause;
    };

    bool IsOwnThread() { return context_.get_executor().running_in_this_thread(); }

    void Bind() {
        doors_.clear();
        port_ = site_.options.port;
        for (const std::string& address : site_.options.addresses) {
            try {
                Tcp::acceptor acceptor(context_, Tcp::endpoint(asio::ip::make_address(address), port_));
                detail::CloseOnExec(acceptor);
                port_ = acceptor.local_endpoint().port();
                doors_.push_back({std::move(acceptor), asio::steady_timer(context_)});
            } catch (const boost::system::system_error& error) {
                throw std::runtime_error("cannot listen on " + address + " port " + std::to_string(port_) + ": " +
                                         error.code().message());
            }
        }
    }

    void Accept(Door& door) {
        if (site_.stopping) return;
        door.acceptor.async_accept([this, &door](ErrorCode error, Tcp::socket socket) {
            if (site_.stopping) return;
            if (error) {
                // Typically out of file descriptors; asking again at once would spin.
                door.pause.expires_after(kAcceptRetryDelay);
                return door.pause.async_wait([this, &door](ErrorCode) { Accept(door); });
            }
            if (site_.peers.size() < site_.options.maxConnections) {
                detail::CloseOnExec(socket);
                const auto peer = std::make_shared<Peer>(std::move(socket), site_, ++lastId_);
                site_.peers.emplace(lastId_, peer);
                peer->Serve();
            }
            Accept(door);
        });
    }

    asio::io_context context_;
    Site site_;
    std::list<Door> doors_;
    std::uint16_t port_ = 0;
    ConnectionId lastId_ = 0;
    detail::IoThread thread_{context_};
};

WebListener::WebListener(WebListenerOptions options, WebListenerHandlers handlers)
    : core_(std::make_unique<Core>(std::move(options), std::move(handlers))) {}

WebListener::~WebListener() {
    Stop();
}

void WebListener::Start() {
    core_->Start();
}

void WebListener::Stop() {
    core_->Stop();
}

std::uint16_t WebListener::Port() const {
    return core_->Port();
}

void WebListener::SendText(ConnectionId connection, std::string text) {
    core_->Queue(connection, {FrameKind::Text, std::move(text)});
}

void WebListener::SendBinary(ConnectionId connection, std::string bytes) {
    core_->Queue(connection, {FrameKind::Binary, std::move(bytes)});
}

void WebListener::Close(ConnectionId connection, CloseCode code) {
    core_->Queue(connection, {FrameKind::Close, {}, code});
}

void WebListener::Drop(ConnectionId connection) {
    core_->WithPeer(connection, [](Peer& peer) { peer.Abort("dropped"); });
}

void WebListener::Post(std::function<void()> job) {
    core_->Post(std::move(job));
}

void WebListener::Call(const std::function<void()>& job) {
    core_->Call(job);
}

}  // namespace tarvexo
