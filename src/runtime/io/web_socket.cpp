/*
 * Runs client WebSockets in two halves: a state object that calls the user's handlers from events
 * posted through the hub, and a link that does the network work on one background thread shared by
 * all sockets. Calls go down as jobs posted to that thread's io_context, and events come back
 * through NetworkHub, reaching the state by a weak pointer so that a destroyed socket hears
 * nothing. A link checks the address, resolves it, connects, shakes hands over TLS if asked,
 * upgrades, and only then reads. Phase and handlers belong to the socket's thread and carry no
 * lock.
 */
#include "runtime/io/web_socket.h"

#include "runtime/io/detail/io_thread.h"
#include "runtime/io/detail/web_link.h"

#include <algorithm>
#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <map>
#include <set>

#include "runtime/io/access_key.h"
#include "runtime/io/detail/network_hub.h"
#include "runtime/io/web_address.h"

namespace tarvexo {
namespace {

using namespace detail;
using FrameKind = OutgoingFrame::Kind;

// Limits an incoming message: 16 << 20 is 16,777,216 bytes. Sending is not checked against it.
constexpr std::size_t kMaxMessageBytes = 16 << 20;

// The main-thread half of a socket, as its link sees it.
class LinkListener {
public:
    virtual ~LinkListener() = default;
    virtual void Opened() = 0;
    virtual void Received(bool isText, const std::string& payload) = 0;
    virtual void Ended(CloseCode code, const std::string& reason) = 0;
};

// Declared ahead for the set in ClientThread, whose destructor calls into links and so is defined
// after the class is complete.
class ClientLink;

// The thread that all client sockets share. When the process ends it closes them, which sends what they still hold.
class ClientThread {
public:
    static ClientThread& Instance() {
        // Made first so that they end last.
        NetworkHub::Instance();
        // OpenSSL registers its cleanup to run at exit when it is initialised, so doing that
        // before the static below is built puts the cleanup after ~ClientThread, which may still
        // be writing over TLS.
        OPENSSL_init_ssl(0, nullptr);
        static ClientThread thread;
        return thread;
    }

    ClientThread() { thread_.Start(); }
    ~ClientThread();

    asio::io_context& Context() { return context_; }
    void Add(std::shared_ptr<ClientLink> link) { links_.insert(std::move(link)); }
    void Remove(const std::shared_ptr<ClientLink>& link) { links_.erase(link); }

    // Reading the system's certificates is slow, so each set of trust is loaded once.
    asio::ssl::context& TlsContext(const std::string& trustedFile) {
        // Map entries do not move, so a returned reference stays valid as other files are added. A
        // file that fails to load throws before the emplace; it is not cached, and the next
        // connect tries it again.
        if (const auto found = tlsContexts_.find(trustedFile); found != tlsContexts_.end()) return found->second;
        asio::ssl::context tls(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
        tls.set_verify_mode(asio::ssl::verify_peer);
        tls.set_default_verify_paths();
        // Adds to the system's certificates instead of replacing them.
        if (!trustedFile.empty()) tls.load_verify_file(trustedFile);
        return tlsContexts_.emplace(trustedFile, std::move(tls)).first->second;
    }

private:
    std::map<std::string, asio::ssl::context> tlsContexts_;
    asio::io_context context_;
    // Owns each link from the first job of its Connect until OnEnded, since the socket itself
    // holds only a weak pointer. It has no lock, so touch it on the background thread only.
    std::set<std::shared_ptr<ClientLink>> links_;
    // Declared last, so the thread starts after the context and the set exist and is destroyed
    // before them.
    detail::IoThread thread_{context_};
};

// The background half of a socket. Its public operations may be called from any thread.
class ClientLink final : public WebLink, public Traffic {
public:
    ClientLink(ClientThread& thread, NetworkHub::Source source, std::weak_ptr<LinkListener> listener)
        : WebLink(Tcp::socket(thread.Context()), Reading::Freely),
          thread_(thread),
          resolver_(thread.Context()),
          source_(source),
          listener_(std::move(listener)) {}

    void Connect(std::string url, std::string accessKey, std::string from, std::chrono::milliseconds timeout) {
        // The captures are evaluated on the calling thread, so the busy token is held from the
        // moment of the call, not from when the job gets its turn.
        Run([this, url = std::move(url), accessKey = std::move(accessKey), from = std::move(from), timeout,
             online = hub_.IsOnline(), busy = hub_.BeginWork()] {
            accessKey_ = accessKey;
            from_ = from;
            // Comes before anything that can abort, so that OnEnded finds an entry to erase and a
            // failed link does not stay in the set.
            thread_.Add(Self());
            untilOpen_ = busy;
            if (!online) return Abort(kOfflineError);
            try {
                Begin(url, timeout);
            } catch (const std::exception& error) {
                Abort(error.what());
            }
        });
    }

    void Send(OutgoingFrame frame) {
        // Set on the caller's thread before the job is posted, so an AwaitAnswers() that follows
        // at once already sees it.
        unanswered_ = true;
        Run([this, frame = std::move(frame)]() mutable { Queue(std::move(frame)); });
    }

    void Close() {
        Run([this, busy = hub_.BeginWork()] {
            // Before the upgrade there is no WebSocket to close, so the attempt is aborted. An
            // open link queues a close frame instead, after the frames sent earlier.
            if (!IsOpen()) return Abort(WebSocket::kConnectCancelled);
            untilClosed_ = busy;
            Queue({FrameKind::Close});
        });
    }

    void Cut() override {
        // The token is captured only to live as long as the job. The reason given here is not
        // shown when a throwing handler caused the cut, as State::Ended then reports the handler's
        // own error.
        Run([this, busy = hub_.BeginWork()] { Abort(kOfflineError); });
    }

    void AwaitAnswers(bool always) override {
        // The exchange stands first so that the flag is cleared even when `always` is true.
        // Without it, a link that has sent nothing since the last call is not pinged.
        if (!unanswered_.exchange(false) && !always) return;
        Run([this, busy = hub_.BeginWork()] {
            if (!IsOpen()) return;
            untilPong_ = busy;
            // Numbered so that only the newest ping counts: with pings 1 and 2 in flight, the pong
            // for 1 is ignored and the pong for 2 releases the token.
            Queue({FrameKind::Ping, std::to_string(++lastPing_)});
        });
    }

private:
    std::shared_ptr<ClientLink> Self() { return std::static_pointer_cast<ClientLink>(shared_from_this()); }

    // Posts even when called on the background thread, so jobs keep the order of the calls, and
    // holds the link alive until its job has run.
    void Run(std::function<void()> job) {
        asio::post(thread_.Context(), [self = Self(), job = std::move(job)] { job(); });
    }

    void Report(std::function<void(LinkListener&)> event) {
        // The weak pointer is locked when the event runs, not when it is posted, so events still
        // waiting when the socket goes away are dropped. Locking also keeps the state alive while
        // a handler runs.
        hub_.Post(source_, [listener = listener_, event = std::move(event)] {
            if (const auto alive = listener.lock()) event(*alive);
        });
    }

    void Begin(const std::string& url, std::chrono::milliseconds timeout) {
        const auto address = WebAddress::Parse(url);
        if (!address) return Abort("not a WebSocket address: " + url);
        if (!address->secure && !address->IsLoopback()) return Abort("ws:// is allowed on loopback only: " + url);
        address_ = *address;

        // Armed before the name lookup, so that a slow resolver uses up the same allowance.
        AbortAfter(timeout, "the connect timed out");
        if (address_.secure) PrepareTls();

        // A numeric address must not queue behind another socket's slow name lookup.
        ErrorCode isName;
        const auto numeric = asio::ip::make_address(address_.host, isName);
        if (!isName) return Dial({Tcp::endpoint(numeric, address_.port)});
        // The one name taken for loopback, and so allowed ws://, must not depend on what a resolver says of it.
        if (address_.IsLoopback()) {
            return Dial({Tcp::endpoint(asio::ip::address_v4::loopback(), address_.port),
                         Tcp::endpoint(asio::ip::address_v6::loopback(), address_.port)});
        }
        resolver_.async_resolve(address_.host, std::to_string(address_.port),
                                [self = Self()](ErrorCode error, const Tcp::resolver::results_type& found) {
                                    // Capturing by reference works only because the wrapper is
                                    // called on the spot, while `found` still exists.
                                    self->Then([&] { self->Dial({found.begin(), found.end()}); })(error);
                                });
    }

    void PrepareTls() {
        SSL* session = tls_ = Stream().UseTls(thread_.TlsContext(hub_.TrustedFile()));
        const char* host = address_.host.c_str();
        // Succeeds only for a numeric address, which the certificate must then list as an IP;
        // server name indication does not allow addresses. A name such as example.org goes on to
        // the next check, without which a trusted certificate for any other host would pass.
        if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session), host) == 1) return;
        if (SSL_set1_host(session, host) != 1 || SSL_set_tlsext_host_name(session, host) != 1) {
            throw std::runtime_error("not a host name: " + address_.host);
        }
    }

    void Dial(const std::vector<Tcp::endpoint>& endpoints) {
        const auto connected = Then([this] {
            // Done once connected, because connecting to a list reopens the socket for each
            // endpoint and would lose a flag set earlier.
            detail::CloseOnExec(Stream().Socket());
            const auto upgrade = Then([this] { Upgrade(); });
            Stream().Handshake(asio::ssl::stream_base::client, [this, upgrade](ErrorCode error) {
                // The handshake's own error says only that the verification failed, not why.
                const long verdict = error && tls_ ? SSL_get_verify_result(tls_) : X509_V_OK;
                if (verdict != X509_V_OK) {
                    return Abort(std::string(WebSocket::kUntrustedCertificate) + ": " +
                                 X509_verify_cert_error_string(verdict));
                }
                upgrade(error);
            });
        });
        if (from_.empty()) {
            return asio::async_connect(Stream().Socket(), endpoints,
                                       [connected](ErrorCode error, const Tcp::endpoint&) { connected(error); });
        }
        // Connecting to a list would reopen the socket for each, losing the binding.
        ErrorCode error;
        const Tcp::endpoint local(asio::ip::make_address(from_, error), 0);
        const auto sameFamily = [&](const Tcp::endpoint& target) { return target.protocol() == local.protocol(); };
        // Only the first endpoint of the local address's family is tried, with no fallback: from
        // ::1, the loopback pair yields its IPv6 entry. An unparsable `from_` is caught by the
        // error test below, before the target is used.
        const auto target = std::ranges::find_if(endpoints, sameFamily);
        if (error || target == endpoints.end()) return Abort("cannot connect from " + from_);
        Tcp::socket& socket = Stream().Socket();
        if (socket.open(local.protocol(), error) || socket.bind(local, error)) return Abort(error.message());
        socket.async_connect(*target, connected);
    }

    void Upgrade() {
        ws_.read_message_max(kMaxMessageBytes);
        if (!accessKey_.empty()) {
            ws_.set_option(websocket::stream_base::decorator(
                [key = accessKey_](websocket::request_type& request) { request.set(kAccessKeyHeader, key); }));
        }
        ws_.async_handshake(address_.authority, address_.target, Then([this] {
                                MarkOpen();
                                unanswered_ = true;  // The server may greet us.
                                // Posted before the first read starts, so that Opened is queued
                                // ahead of any message; State::Received discards what comes before
                                // the phase is Open.
                                Report([](LinkListener& listener) { listener.Opened(); });
                                untilOpen_.reset();
                                ReadNext();
                            }));
    }

    void OnMessage(bool isText, std::string payload) override {
        Report([isText, payload = std::move(payload)](LinkListener& listener) { listener.Received(isText, payload); });
    }

    void OnPong(std::string_view payload) override {
        if (payload == std::to_string(lastPing_)) untilPong_.reset();
    }

    void OnEnded(CloseCode code, const std::string& reason) override {
        // A pending lookup's callback holds the link, so cancelling lets it go early.
        resolver_.cancel();
        // The event is posted before the tokens are released, so the hub has it in hand by the
        // time this link stops being busy.
        Report([code, reason](LinkListener& listener) { listener.Ended(code, reason); });
        untilOpen_.reset();
        untilPong_.reset();
        untilClosed_.reset();
        thread_.Remove(Self());
    }

    NetworkHub& hub_ = NetworkHub::Instance();
    ClientThread& thread_;
    Tcp::resolver resolver_;
    const NetworkHub::Source source_;
    const std::weak_ptr<LinkListener> listener_;
    WebAddress address_;
    std::string accessKey_;
    std::string from_;
    SSL* tls_ = nullptr;  // the session of a wss:// link, which the stream owns
    // Atomic because Send() sets it on the caller's thread and Upgrade() on the background one.
    std::atomic<bool> unanswered_ = false;
    std::uint64_t lastPing_ = 0;
    // Each token is held for one stretch: from Connect() to open, from a ping to its pong, from
    // Close() to the end. OnEnded releases whichever remain.
    NetworkHub::Busy untilOpen_;
    NetworkHub::Busy untilPong_;
    NetworkHub::Busy untilClosed_;
};

ClientThread::~ClientThread() {
    asio::post(context_, [this] {
        // Close() only posts a job, so no link leaves the set during this loop.
        for (const auto& link : links_) link->Close();
    });
    thread_.Finish();
}

}  // namespace

struct WebSocket::State final : LinkListener {
    // The usual path is Idle, Connecting, Open, Closing, Finished. Cancelled replaces Open when
    // the caller gives up early, and Broken follows a handler that threw. Nothing returns to Idle,
    // so a socket connects once.
    enum class Phase { Idle, Connecting, Cancelled, Open, Closing, Broken, Finished, Destroyed };

    State(std::string address, WebSocketEvents handlers, std::string key)
        : url(std::move(address)), events(std::move(handlers)), accessKey(std::move(key)) {}

    void Opened() override {
        // The link may have opened just before a cancel, with this event still queued; onOpen must
        // not follow the cancel.
        if (phase != Phase::Connecting) return;
        phase = Phase::Open;
        if (events.onOpen) events.onOpen();
    }

    void Received(bool isText, const std::string& payload) override {
        const auto& handler = isText ? events.onText : events.onBinary;
        if (phase != Phase::Open || !handler) return;
        try {
            handler(payload);
        } catch (const std::exception& error) {
            // The handler may have destroyed the WebSocket before throwing. This object survives
            // until the event returns, but must report nothing more.
            if (phase == Phase::Destroyed) return;
            phase = Phase::Broken;
            handlerFault = error.what();
            if (const auto live = link.lock()) live->Cut();
        }
    }

    void Ended(CloseCode code, const std::string& reason) override {
        const Phase before = std::exchange(phase, Phase::Finished);
        if (before == Phase::Broken) return ReportClose(CloseCode::Abnormal, handlerFault);
        if (before == Phase::Open || before == Phase::Closing) return ReportClose(code, reason);

        // A cancelled attempt reports the cancel however the link really ended, even if it had
        // opened in the meantime. A failed or cancelled connect calls onError and then onClose.
        const std::string error = before == Phase::Cancelled ? WebSocket::kConnectCancelled : reason;
        if (events.onError) events.onError(error);
        ReportClose(CloseCode::Abnormal, error);
    }

    void ReportClose(CloseCode code, const std::string& reason) const {
        // Tested again here because onError may have destroyed the socket just before.
        if (phase != Phase::Destroyed && events.onClose) events.onClose(code, reason);
    }

    void Send(FrameKind kind, std::string payload) const {
        // Outside the Open phase the payload is dropped without an error.
        if (const auto live = link.lock(); live && phase == Phase::Open) live->Send({kind, std::move(payload)});
    }

    void CloseAs(Phase next) {
        phase = next;
        if (const auto live = link.lock()) live->Close();
    }

    const std::string url;
    const WebSocketEvents events;
    const std::string accessKey;
    std::string localAddress;
    Phase phase = Phase::Idle;
    std::string handlerFault;
    std::weak_ptr<ClientLink> link;
};

WebSocket::WebSocket(std::string url, WebSocketEvents events, std::string accessKey)
    : state_(std::make_shared<State>(std::move(url), std::move(events), std::move(accessKey))) {}

WebSocket::~WebSocket() {
    Close();
    // Set after Close(), which would overwrite it. A handler that is destroying its own socket
    // finds this phase when it returns to the state.
    state_->phase = State::Phase::Destroyed;
}

void WebSocket::Connect(std::chrono::milliseconds timeout) {
    if (state_->phase != State::Phase::Idle) return;
    state_->phase = State::Phase::Connecting;

    NetworkHub& hub = NetworkHub::Instance();
    const auto link = std::make_shared<ClientLink>(ClientThread::Instance(), hub.NewSource(), state_);
    // Weak, as is the link's pointer back to the state, so neither half keeps the other alive.
    state_->link = link;
    hub.Watch(link);
    link->Connect(state_->url, state_->accessKey, state_->localAddress, timeout);
}

void WebSocket::BindTo(std::string localAddress) {
    // Read once, in Connect(); a later call changes nothing.
    state_->localAddress = std::move(localAddress);
}

void WebSocket::CancelConnect() {
    // The phase changes at once, while onError and onClose come later, when the link reports its
    // end.
    if (state_->phase == State::Phase::Connecting) state_->CloseAs(State::Phase::Cancelled);
}

void WebSocket::SendText(std::string text) {
    state_->Send(FrameKind::Text, std::move(text));
}

void WebSocket::SendBinary(std::string bytes) {
    state_->Send(FrameKind::Binary, std::move(bytes));
}

void WebSocket::Close() {
    // At most one of these two steps acts, since a cancelled socket is not open. On an idle socket
    // neither does, and it can still connect.
    CancelConnect();
    if (IsOpen()) state_->CloseAs(State::Phase::Closing);
}

bool WebSocket::IsOpen() const {
    return state_->phase == State::Phase::Open;
}

bool WebSocket::IsFinished() const {
    // Already true inside onError and the final onClose, but still false right after Close(),
    // until the link's end has been reported.
    return state_->phase == State::Phase::Finished;
}

}  // namespace tarvexo
