/*
 * Accepts TCP connections on one or more addresses and serves each as a single HTTP exchange or as
 * a WebSocket, optionally under TLS. Core owns the io_context, its thread, the acceptors and one
 * Site, to which each Peer refers for options, handlers and shared counts. An accepted socket
 * becomes a Peer, which handshakes, reads one request and either replies and ends or upgrades and
 * reads messages; OnEnded gives back its counts and removes it. Other threads reach the peers by
 * jobs posted to the context, so the Site has no lock. After a running listener was stopped, Start
 * does nothing.
 */
#include "runtime/io/web_listener.h"

#include "runtime/io/access_key.h"
#include "runtime/io/detail/io_thread.h"
#include "runtime/io/detail/web_link.h"

#include <algorithm>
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
// Lets OnPong tell the answer to the farewell from other pongs.
constexpr char kFarewellPing[] = "bye";

class Peer;

constexpr char kLoopbackKey[] = "loopback";
using Clock = std::chrono::steady_clock;

// A client's address, by which the limits on unadmitted connections count. An IPv6 host usually has a whole /64, and
// any 127.x.y.z reaches the same machine as 127.0.0.1.
std::string AddressKey(const asio::ip::address& address, bool loopbackIsOne) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return AddressKey(asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()), loopbackIsOne);
    }
    if (loopbackIsOne && address.is_loopback()) return kLoopbackKey;
    if (!address.is_v6()) return address.to_string();
    asio::ip::address_v6::bytes_type bytes = address.to_v6().to_bytes();
    // Clears the lower 64 bits: 2001:db8::1 and 2001:db8::2 both count as "2001:db8::/64".
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::make_address_v6(bytes).to_string() + "/64";
}

// What a listener's connections share. Touched on the listener's thread only.
struct Site {
    // False if `handler` threw.
    bool Guard(const std::function<void()>& handler) const {
        // Keeps a handler's exception from unwinding into the event loop; it is reported by
        // onError instead.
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
    // Empty for plain connections.
    std::optional<asio::ssl::context> tls = {};
    // Ends connections of the address that holds the most input, the largest first, until all hold no more than the
    // limit: many small holders from one address weigh more than one honest large message.
    void CutLargestHolders();
    // For a newcomer from a crowded address.
    bool DisplaceOldestUnadmitted(const std::string& address);
    // Ends the connection with the most output waiting.
    void CutLongestQueue();

    // OnEnded removes an entry by a posted job, so a connection that has just ended can still be
    // found here for a moment.
    std::map<ConnectionId, std::shared_ptr<Peer>> peers = {};
    std::map<std::string, std::size_t> unadmitted = {};  // by AddressKey
    // The connections of each address in the second `second` of the steady clock.
    std::map<std::string, std::size_t> connectedThisSecond = {};
    std::int64_t second = 0;
    // Counts a new connection from `address`; false past the limit.
    bool TakeConnection(const std::string& address);
    // Gives back what a connection from `address`, taken in `taken`, counted against that second.
    void ReturnConnection(const std::string& address, std::int64_t taken);
    // The sum of held_ over the connections, kept up to date by Peer::SetHeld.
    std::size_t heldInput = 0;
    // The sum of queued_ over the connections, kept up to date by Peer::OnQueuedBytes.
    std::size_t queuedOutput = 0;
    // Set by Core::Stop and not cleared again.
    bool stopping = false;
};

// One accepted client: a single HTTP exchange, or a WebSocket after its upgrade.
class Peer final : public WebLink {
    using Clock = asio::steady_timer::clock_type;

public:
    Peer(Tcp::socket socket, Site& site, ConnectionId id, std::string address)
        : WebLink(std::move(socket), Reading::AfterWrites),
          site_(site),
          id_(id),
          address_(std::move(address)),
          takenIn_(site_.second),
          admitDeadline_(ws_.get_executor()),
          messageDeadline_(ws_.get_executor()) {
        // Given back exactly once by LeaveUnadmitted, at admission or at the end, whichever comes
        // first.
        ++site_.unadmitted[address_];
    }

    void Serve() {
        // Set before the TLS handshake, so the time a client spends there counts as well.
        AbortAfter(site_.options.requestTimeout, "the request took too long");
        if (site_.options.admitTimeout.count() > 0) {
            admitDeadline_.expires_after(site_.options.admitTimeout);
            // The captured pointer keeps the peer alive while the timer waits. `admitted_` is
            // tested as well, because a wait that has already expired can no longer be cancelled
            // when Admit runs.
            admitDeadline_.async_wait([this, self = shared_from_this()](ErrorCode cancelled) {
                if (!cancelled && !admitted_) Overstay();
            });
        }
        // The stream is a member, and reads only complete while this peer is kept alive by them.
        Stream().OnReceived([this](std::size_t bytes) { OnReceived(bytes); });
        if (site_.tls) Stream().UseTls(*site_.tls);
        Stream().Handshake(asio::ssl::stream_base::server, Then([this] { ReadRequest(); }));
    }

    void Admit() {
        // A second call does nothing, nor does one after OnEnded, which sets the flag too.
        // Otherwise the address would be counted down twice.
        if (std::exchange(admitted_, true)) return;
        admitDeadline_.cancel();
        LeaveUnadmitted();
        // Until now the smaller limit of FirstMessageLimit may have applied.
        ws_.read_message_max(site_.options.maxMessageBytes);
    }

    void Vouch() {
        // Happens once per connection, so that repeated calls cannot give back what other
        // connections counted.
        if (!std::exchange(vouched_, true)) site_.ReturnConnection(address_, takenIn_);
    }

    std::size_t Held() const { return held_; }
    std::size_t Queued() const { return queued_; }
    bool IsAdmitted() const { return admitted_; }
    const std::string& Address() const { return address_; }

    // Closing makes Beast discard whatever is still on its way, so the close waits for a pong behind those frames.
    void SayFarewell() {
        // Before the upgrade there is no WebSocket on which a ping could be sent.
        if (!IsOpen()) return Abort("the listener stops");
        // The pong to this ping makes OnPong queue the close frame; a client that does not answer
        // is cut off after kStopGrace.
        Queue({FrameKind::Ping, kFarewellPing});
        AbortAfter(kStopGrace, "the listener stops");
    }

private:
    void ReadRequest() {
        // A request body falls under the same limit as the messages of an unadmitted client.
        parser_.body_limit(FirstMessageLimit());
        http::async_read(Stream(), incoming_, parser_, [this, self = shared_from_this()](ErrorCode error, std::size_t) {
            // Caught ahead of the general error path so that the client gets a 413 reply.
            if (error == http::error::body_limit) return Refuse(http::status::payload_too_large);
            Then([this] { Route(); })(error);
        });
    }

    void Route() {
        const auto& message = parser_.get();
        // A header that the client did not send becomes an empty string.
        const WebRequest request{.method = std::string(message.method_string()),
                                 .target = std::string(message.target()),
                                 .host = std::string(message[http::field::host]),
                                 .body = message.body(),
                                 .peer = address_,
                                 .origin = std::string(message[http::field::origin]),
                                 .accessKey = std::string(message[kAccessKeyHeader]),
                                 .cookie = std::string(message[http::field::cookie])};
        const WebListenerHandlers& handlers = site_.handlers;
        // A throw from onRequest or onUpgrade comes before any reply was begun, so a 500 can still
        // be sent below.
        const bool handled = site_.Guard([&] {
            if (!websocket::is_upgrade(message)) {
                return handlers.onRequest ? Reply(handlers.onRequest(request)) : Refuse(http::status::not_found);
            }
            // Without an onUpgrade handler every upgrade is accepted. A refused one looks like an
            // unknown path.
            if (handlers.onUpgrade && !handlers.onUpgrade(request)) return Refuse(http::status::not_found);
            Upgrade(request);
        });
        if (!handled) Refuse(http::status::internal_server_error);
    }

    void Refuse(http::status status) { Reply({static_cast<int>(status), std::string(http::obsolete_reason(status))}); }

    void Reply(WebReply reply) {
        response_.result(reply.status);
        response_.set(http::field::content_type, reply.contentType);
        if (!reply.setCookie.empty()) response_.set(http::field::set_cookie, reply.setCookie);
        // One exchange per connection: the reply tells the client that the link will close.
        response_.keep_alive(false);
        response_.body() = std::move(reply.body);
        response_.prepare_payload();
        // Must follow prepare_payload, which takes Content-Length from the body: HEAD then reports
        // the length that GET would send, but without the content.
        if (parser_.get().method() == http::verb::head) response_.body().clear();

        // An orderly shutdown, because closing on unread input would reset the link and could destroy the reply.
        const auto written = Then([this] {
            async_teardown(beast::role_type::server, Stream(), Then([this] { Abort("the reply is complete"); }));
        });
        // async_write refers to the response until the write is done, hence a member and not a
        // local variable.
        http::async_write(Stream(), response_, [written](ErrorCode error, std::size_t) { written(error); });
    }

    void Upgrade(const WebRequest& request) {
        incoming_.clear();
        // The request has been parsed into `parser_`, so its bytes no longer count as held input.
        SetHeld(0);
        // Takes account of an admission that came before the upgrade; otherwise Admit raises the
        // limit later.
        ws_.read_message_max(admitted_ ? site_.options.maxMessageBytes : FirstMessageLimit());
        LimitQueue(site_.options.maxQueuedBytes);
        // Beast's own handshake timeout is off. With keep-alive pings, a quiet client that still
        // answers stays connected, while a dead one runs into the idle timeout.
        ws_.set_option(websocket::stream_base::timeout{websocket::stream_base::none(), site_.options.idleTimeout,
                                                       /*keep_alive_pings=*/true});
        // The request is captured by copy, because Route's local variable is gone by the time the
        // accept completes.
        ws_.async_accept(parser_.get(), Then([this, request] {
                             MarkOpen();
                             // Comes before the first ReadNext, so a connection's onOpen has run
                             // before any of its messages is handled.
                             Notify(site_.handlers.onOpen, request);
                             ReadNext();
                         }));
    }

    template <class Handler, class Argument>
    void Notify(const Handler& handler, Argument argument) {
        // A missing handler counts as success. One that throws costs just this connection, which
        // is closed with ServerError.
        if (!handler || site_.Guard([&] { handler(id_, std::move(argument)); })) return;
        Queue({FrameKind::Close, {}, CloseCode::ServerError});
    }

    std::size_t FirstMessageLimit() const {
        const std::size_t limit = site_.options.maxUnadmittedMessageBytes;
        // Zero means no separate limit. With 1000 as the general limit, 200 gives 200, while 0 and
        // 5000 both give 1000.
        return limit > 0 ? std::min(limit, site_.options.maxMessageBytes) : site_.options.maxMessageBytes;
    }

    void Overstay() {
        // A close frame needs an open WebSocket; during the handshake or the request the link is
        // simply aborted.
        if (!IsOpen()) return Abort("no admission in time");
        Queue({FrameKind::Close, {}, CloseCode::PolicyViolation});
    }

    void LeaveUnadmitted() {
        const auto entry = site_.unadmitted.find(address_);
        // The entry goes with its last connection, so the map does not grow with every address
        // ever seen.
        if (entry != site_.unadmitted.end() && --entry->second == 0) site_.unadmitted.erase(entry);
    }

    void SetHeld(std::size_t bytes) {
        // Exchanges this peer's old share for the new one: a total of 500 with a share going from
        // 100 to 150 becomes 550.
        site_.heldInput = site_.heldInput - held_ + bytes;
        const bool grew = bytes > held_;
        held_ = bytes;
        // Tested after `held_` is updated, so this peer is weighed with its new size and may
        // itself be cut. A shrinking share, as in OnEnded, starts no cut, so one cut does not set
        // off another.
        if (grew && site_.options.maxHeldInputBytes > 0 && site_.heldInput > site_.options.maxHeldInputBytes) {
            site_.CutLargestHolders();
        }
    }

    // Before Beast has seen the bytes: the ones of a message so far are in `incoming_`, the new ones on their way.
    void OnReceived(std::size_t bytes) {
        // OnEnded has already given back this peer's share, and late bytes must not add to it
        // again.
        if (HasEnded()) return;
        // The clock starts at the first bytes of a message and is not reset by later ones, so
        // sending slowly does not extend it. Bytes before the upgrade fall under requestTimeout.
        if (WasOpened() && !messageArriving_ && site_.options.messageTimeout.count() > 0) {
            messageArriving_ = true;
            messageBegan_ = Clock::now();
            if (!isWatchingMessage_) WatchMessage(messageBegan_ + site_.options.messageTimeout);
        }
        SetHeld(incoming_.size() + bytes);
    }

    // One wait serves many messages: it is not cancelled when a message arrives, only not renewed.
    void WatchMessage(Clock::time_point due) {
        isWatchingMessage_ = true;
        messageDeadline_.expires_at(due);
        messageDeadline_.async_wait([this, self = shared_from_this()](ErrorCode cancelled) {
            isWatchingMessage_ = false;
            if (cancelled || HasEnded() || !messageArriving_) return;
            // The message under way may be newer than the one the wait was set for. With a limit
            // of 10 s, a wait set at 0 s and a message begun at 7 s, the wait is renewed until 17
            // s.
            const Clock::time_point due = messageBegan_ + site_.options.messageTimeout;
            if (due <= Clock::now()) return Abort("a message took too long to arrive");
            WatchMessage(due);
        });
    }

    void OnQueuedBytes(std::size_t bytes) override {
        site_.queuedOutput = site_.queuedOutput - queued_ + bytes;
        const bool grew = bytes > queued_;
        queued_ = bytes;
        const std::size_t limit = site_.options.maxQueuedBytesInAll;
        // As with held input, just growth can lead to a cut, so the reset in OnEnded does not
        // start another.
        if (grew && limit > 0 && site_.queuedOutput > limit) site_.CutLongestQueue();
    }

    void MessageArrived() {
        messageArriving_ = false;
        SetHeld(0);
    }

    // A control frame may come in the middle of a message, which then is still arriving.
    void OnControlFrame() override {
        // An empty buffer means that the frame stood between messages: the bytes that started the
        // clock were its own.
        if (incoming_.size() == 0) MessageArrived();
    }

    void OnMessage(bool isText, std::string payload) override {
        // Done before the handler runs, so the handler's own time is not charged to the message.
        MessageArrived();
        Notify(isText ? site_.handlers.onText : site_.handlers.onBinary, std::move(payload));
    }

    void OnPong(std::string_view payload) override {
        // Pongs that do not answer the farewell need no action.
        if (!site_.stopping || payload != kFarewellPing) return;
        // Posted, so that the close is queued after this callback has returned to Beast.
        asio::post(ws_.get_executor(), Later([this] { Queue({FrameKind::Close, {}, CloseCode::Away}); }));
    }

    void OnEnded(CloseCode, const std::string&) override {
        // The pending waits hold pointers to this peer; cancelling them lets it be destroyed.
        admitDeadline_.cancel();
        messageDeadline_.cancel();
        // Marks even an unadmitted peer as admitted, so that neither a late Admit nor
        // DisplaceOldestUnadmitted takes it up again.
        if (!std::exchange(admitted_, true)) LeaveUnadmitted();
        SetHeld(0);
        OnQueuedBytes(0);
        // Beast's idle timer would otherwise keep the thread waiting for it.
        ws_.set_option(websocket::stream_base::timeout{websocket::stream_base::none(), websocket::stream_base::none(),
                                                       /*keep_alive_pings=*/false});
        // Posted because an abort can come from inside a loop over `peers`, as in Core::Stop,
        // where erasing at once would break the iteration.
        asio::post(ws_.get_executor(), Later([this] {
                       // Comes before onClose, so the handler no longer finds the connection by
                       // its id. The pointer held by Later keeps the peer alive until the job is
                       // done.
                       site_.peers.erase(id_);
                       // A connection that did not get past its HTTP request is not reported.
                       if (WasOpened() && site_.handlers.onClose) site_.Guard([this] { site_.handlers.onClose(id_); });
                   }));
    }

    std::function<void()> Later(std::function<void()> job) {
        // Holds the peer until the job has run, even if the Site has dropped it by then.
        return [self = shared_from_this(), job = std::move(job)] { job(); };
    }

    Site& site_;
    const ConnectionId id_;
    const std::string address_;
    const std::int64_t takenIn_;  // the second of the new connections that counted it
    http::request_parser<http::string_body> parser_;
    http::response<http::string_body> response_;
    asio::steady_timer admitDeadline_;
    asio::steady_timer messageDeadline_;
    // Meaningful while `messageArriving_` is set.
    Clock::time_point messageBegan_;
    // Also true once the connection has ended, whether or not it was admitted.
    bool admitted_ = false;
    bool vouched_ = false;
    bool messageArriving_ = false;
    bool isWatchingMessage_ = false;
    std::size_t held_ = 0;
    std::size_t queued_ = 0;
};

void Site::CutLargestHolders() {
    while (heldInput > options.maxHeldInputBytes) {
        // Summed anew in each round, because the last cut changed the shares.
        std::map<std::string, std::size_t> byAddress;
        for (const auto& [id, peer] : peers) byAddress[peer->Address()] += peer->Held();
        // With a limit of 100, three connections of 20 from one address and one of 50 from another
        // make 110. The first address weighs 60 and loses one connection, which leaves 90.
        const auto heaviest = std::ranges::max_element(byAddress, {}, [](const auto& entry) { return entry.second; });
        if (heaviest == byAddress.end() || heaviest->second == 0) return;
        std::shared_ptr<Peer> largest;
        for (const auto& [id, peer] : peers) {
            // Among equals the oldest is taken, since a later one must hold more to replace it.
            if (peer->Address() == heaviest->first && (!largest || peer->Held() > largest->Held())) largest = peer;
        }
        const std::size_t before = heldInput;
        largest->Abort("the listener holds too much input");
        if (heldInput >= before) return;  // the cut could not free what it held
    }
}

bool Site::TakeConnection(const std::string& address) {
    const std::size_t limit = options.maxConnectionsPerSecondPerAddress;
    if (limit == 0) return true;
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch()).count();
    // Counts by whole seconds of the clock, not over a sliding window: a limit of 5 lets five
    // through at 10.9 s and five more at 11.1 s. Clearing also drops addresses that are no longer
    // active.
    if (now != second) {
        second = now;
        connectedThisSecond.clear();
    }
    // A new address starts at 0. With a limit of 3 the fourth connection in the same second is the
    // first to be refused.
    return ++connectedThisSecond[address] <= limit;
}

void Site::ReturnConnection(const std::string& address, std::int64_t taken) {
    const auto counted = connectedThisSecond.find(address);
    // If another second has begun, the old count is gone, and subtracting would wrongly favour the
    // address in the new one.
    if (taken == second && counted != connectedThisSecond.end() && counted->second > 0) --counted->second;
}

bool Site::DisplaceOldestUnadmitted(const std::string& address) {
    // The map is in the order of connection.
    for (const auto& [id, peer] : peers) {
        // A peer that has ended but still awaits removal counts as admitted and is passed over.
        if (!peer->IsAdmitted() && peer->Address() == address) {
            peer->Abort("displaced by a newer connection");
            return true;
        }
    }
    return false;
}

void Site::CutLongestQueue() {
    // Cuts one connection per call, the oldest among equals.
    const auto longest = std::ranges::max_element(peers, {}, [](const auto& entry) { return entry.second->Queued(); });
    if (longest != peers.end()) longest->second->Abort("the listener holds too much output");
}

asio::ssl::context LoadIdentity(const WebListenerOptions& options) {
    asio::ssl::context tls(asio::ssl::context::tls_server);
    // Clients that offer nothing newer than TLS 1.1 fail the handshake.
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    ErrorCode error;
    if (tls.use_certificate_chain_file(options.certificateFile, error)) {
        throw std::runtime_error("cannot use the certificate '" + options.certificateFile + "': " + error.message());
    }
    // The certificate has to be loaded first, because the check compares the key with it.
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
        // Naming just one of the two files leads here as well, so half a configuration does not
        // fall back to plain connections.
        if (!site_.options.certificateFile.empty() || !site_.options.keyFile.empty()) {
            site_.tls = LoadIdentity(site_.options);
        }
        // A port that is free on the first address may be taken on another.
        for (int attemptsLeft = site_.options.port == 0 ? kFreePortAttempts : 1; attemptsLeft-- > 0;) {
            try {
                // Binding in the constructor reports a taken port to the creator at once and makes
                // Port() valid before Start.
                Bind();
                return;
            } catch (const std::runtime_error&) {
                // The loop condition has already counted this attempt, so 0 means that it was the
                // last. A fixed port gets a single attempt.
                if (attemptsLeft == 0) throw;
            }
        }
    }

    void Start() {
        if (thread_.IsRunning() || site_.stopping) return;
        // The accepts are under way before the thread starts, so its event loop finds work and the
        // doors are not touched by two threads.
        for (Door& door : doors_) Accept(door);
        thread_.Start();
    }

    void Stop() {
        if (!thread_.IsRunning()) return;
        asio::post(context_, [this] {
            site_.stopping = true;
            // Closing makes the pending accept complete with an error; its callback then sees
            // `stopping` and does not accept again.
            for (Door& door : doors_) door.acceptor.close();
            for (const auto& [id, peer] : site_.peers) peer->SayFarewell();
        });
        thread_.Finish();
    }

    std::uint16_t Port() const { return port_; }

    void Post(std::function<void()> job) {
        // Nobody waits for the job, so an exception from it goes to onError.
        asio::post(context_, [this, job = std::move(job)] { site_.Guard(job); });
    }

    void Call(const std::function<void()>& job) {
        // Waiting on the listener's own thread would block the very thread that has to run the
        // job, and without a running thread nobody would run it.
        if (IsOwnThread() || !thread_.IsRunning()) return job();
        const auto task = std::make_shared<std::packaged_task<void()>>(job);
        auto result = task->get_future();
        asio::post(context_, [task] { (*task)(); });
        // Blocks until the job has run and rethrows its exception here, unlike Post.
        result.get();
    }

    void WithPeer(ConnectionId id, std::function<void(Peer&)> action) {
        auto job = [this, id, action = std::move(action)] {
            // The connection may have ended by the time the job runs; the action is then dropped
            // silently.
            if (const auto found = site_.peers.find(id); found != site_.peers.end()) action(*found->second);
        };
        // A handler's reply has to be in the queue before the handler returns, or the next frame would be read first.
        IsOwnThread() ? job() : Post(std::move(job));
    }

    void Queue(ConnectionId id, OutgoingFrame frame) {
        // The lambda is mutable so that the frame can be moved out, which works because the action
        // runs at most once.
        WithPeer(id, [frame = std::move(frame)](Peer& peer) mutable { peer.Queue(std::move(frame)); });
    }

private:
    // One listening address with the timer that delays its next accept after an error.
    struct Door {
        Tcp::acceptor acceptor;
        asio::steady_timer pause;
    };

    bool IsOwnThread() { return context_.get_executor().running_in_this_thread(); }

    void Bind() {
        // Frees the ports that a failed attempt had already taken.
        doors_.clear();
        port_ = site_.options.port;
        for (const std::string& address : site_.options.addresses) {
            try {
                Tcp::acceptor acceptor(context_, Tcp::endpoint(asio::ip::make_address(address), port_));
                detail::CloseOnExec(acceptor);
                // With port 0 the system picks one for the first address, and the remaining
                // addresses then have to take the same.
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
                // The outcome of the wait does not matter, since Accept itself checks for a stop.
                return door.pause.async_wait([this, &door](ErrorCode) { Accept(door); });
            }
            ErrorCode unknown;
            const std::string address =
                AddressKey(socket.remote_endpoint(unknown).address(), site_.options.loopbackIsOneAddress);
            const std::size_t perAddress = site_.options.maxUnadmittedPerAddress;
            bool crowded =
                perAddress > 0 && site_.unadmitted.contains(address) && site_.unadmitted.at(address) >= perAddress;
            // If an older connection made room, the newcomer is no longer held back by the crowd.
            if (crowded && site_.options.newcomerDisplacesOldest) crowded = !site_.DisplaceOldestUnadmitted(address);
            // TakeConnection stands last because it counts: a connection refused for another
            // reason does not use up the address's allowance. A refused socket closes when it goes
            // out of scope.
            if (site_.peers.size() < site_.options.maxConnections && !unknown && !crowded &&
                site_.TakeConnection(address)) {
                detail::CloseOnExec(socket);
                if (const std::size_t buffer = site_.options.sendBufferBytes; buffer > 0) {
                    ErrorCode ignored;
                    // A buffer size that the system rejects is no reason to turn the client away.
                    socket.set_option(asio::socket_base::send_buffer_size(static_cast<int>(buffer)), ignored);
                }
                const auto peer = std::make_shared<Peer>(std::move(socket), site_, ++lastId_, address);
                // Entered before Serve, so that a peer that ends early finds its entry to remove.
                site_.peers.emplace(lastId_, peer);
                peer->Serve();
            }
            // Runs for refused connections too; otherwise this door would stop accepting.
            Accept(door);
        });
    }

    // Declared first and so destroyed last, because the acceptors, the timers and the thread use
    // it.
    asio::io_context context_;
    Site site_;
    // A list, because pending accepts hold references to the doors, which must not move.
    std::list<Door> doors_;
    std::uint16_t port_ = 0;
    // Ids start at 1 and grow, so `peers` is ordered by age and an id is not given out again.
    ConnectionId lastId_ = 0;
    detail::IoThread thread_{context_};
};

WebListener::WebListener(WebListenerOptions options, WebListenerHandlers handlers)
    : core_(std::make_unique<Core>(std::move(options), std::move(handlers))) {}

WebListener::~WebListener() {
    // Ends the thread before the Core that it works on is destroyed. After an earlier Stop this
    // does nothing.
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
    // Aborts directly, where Close queues a close frame.
    core_->WithPeer(connection, [](Peer& peer) { peer.Abort("dropped"); });
}

void WebListener::Admit(ConnectionId connection) {
    core_->WithPeer(connection, [](Peer& peer) { peer.Admit(); });
}

void WebListener::Vouch(ConnectionId connection) {
    core_->WithPeer(connection, [](Peer& peer) { peer.Vouch(); });
}

void WebListener::Post(std::function<void()> job) {
    core_->Post(std::move(job));
}

void WebListener::Call(const std::function<void()>& job) {
    core_->Call(job);
}

}  // namespace tarvexo
