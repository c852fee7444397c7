/*
 * Relays WebSocket connections between clients and a server on the loopback interface, so that a
 * test can hold requests back, lose answers or cut a client off. An accepting thread makes a Link
 * for each client, with one thread copying up to the server and one copying down. Bytes pass as
 * they come until Hold or LoseAnswersFrom marks the link; from then on the streams concerned are
 * split into frames and judged one by one. Those two act on the newest link, so a client must have
 * connected, and CutHeldClient and DeliverHeld need an earlier Hold. The relay's mutex guards the
 * marks and buffers that the test and the threads share.
 */
#include "support/holding_relay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace tarvexo {
namespace {

constexpr std::size_t kChunkBytes = 64 << 10;

sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// False once the peer is gone.
bool SendAll(int socket, std::string_view bytes) {
    // send may take only part of the bytes, so the rest is offered again. Empty input succeeds
    // without a call, as when a whole chunk has been held back.
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

struct Frame {
    std::size_t size = 0;  // header and payload
    bool isText = false;
    bool isControl = false;  // a ping, a pong or a close
    std::string text;        // unmasked
};

// The frame at the start of `bytes`, if it is whole. A client masks every frame, a server none.
std::optional<Frame> FirstFrame(std::string_view bytes) {
    constexpr std::uint8_t kOpcodeBits = 0x0F;
    constexpr std::uint8_t kText = 1;
    constexpr std::uint8_t kFirstControl = 8;
    constexpr std::uint8_t kMaskBit = 0x80;
    constexpr std::uint8_t kLengthBits = 0x7F;
    constexpr std::uint8_t kTwoByteLength = 126;
    constexpr std::uint8_t kEightByteLength = 127;
    constexpr std::size_t kMaskBytes = 4;
    const auto byte = [&](std::size_t index) { return static_cast<std::uint8_t>(bytes[index]); };
    if (bytes.size() < 2) return std::nullopt;
    // Up to 125 these bits are the length itself; 126 and 127 say that it follows in two or eight
    // bytes, highest first. The bytes 81 FE 01 2C start a masked text frame with a length of
    // 0x012C = 300 and a header of 2 + 2 + 4 = 8, so its size is 308.
    std::size_t length = byte(1) & kLengthBits;
    const std::size_t maskBytes = (byte(1) & kMaskBit) != 0 ? kMaskBytes : 0;
    const std::size_t extra = length == kTwoByteLength ? 2 : length == kEightByteLength ? 8 : 0;
    const std::size_t header = 2 + extra + maskBytes;
    // An incomplete frame is left to the caller, which keeps the bytes and asks again when more
    // have come.
    if (bytes.size() < header) return std::nullopt;
    if (extra > 0) {
        length = 0;
        for (std::size_t index = 0; index < extra; ++index) length = (length << 8) | byte(2 + index);
    }
    if (bytes.size() < header + length) return std::nullopt;
    const std::uint8_t opcode = byte(0) & kOpcodeBits;
    Frame frame{.size = header + length, .isText = opcode == kText, .isControl = opcode >= kFirstControl};
    if (frame.isText) {
        const std::size_t mask = header - maskBytes;
        frame.text = bytes.substr(header, length);
        for (std::size_t index = 0; maskBytes > 0 && index < length; ++index) {
            // The four mask bytes repeat, so payload byte 5 uses mask byte 1. Unmasking is needed
            // only for the search; the relay forwards the bytes as received.
            frame.text[index] = static_cast<char>(frame.text[index] ^ bytes[mask + index % kMaskBytes]);
        }
    }
    return frame;
}

// As the type appears in a request.
std::string Named(const std::string& type) {
    // The quotes keep "Move" from matching "MoveAll". The search is for this exact spelling, with
    // no space after the colon.
    return "\"type\":\"" + type + "\"";
}

}  // namespace

// One client's connection and its counterpart to the server. The threads only shut the sockets
// down; the destructor closes them after joining both, so that neither thread can use a descriptor
// number that has been given out again.
struct HoldingRelay::Link {
    int client = -1;
    int server = -1;
    // Under the relay's mutex: the type held, with its quotes; empty while the link is not held.
    std::string heldType;
    bool isClientCut = false;
    std::string losingFromType;  // with its quotes, like `heldType`
    bool isLosingAnswers = false;
    std::string held;
    int heldRequests = 0;
    std::string pending;      // the start of a frame, on a held link
    std::string downPending;  // the start of a frame from the server, on a link that loses answers
    std::thread up;
    std::thread down;
};

HoldingRelay::HoldingRelay(std::uint16_t serverPort) : serverPort_(serverPort) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose a free port, which getsockname reads back below.
    sockaddr_in address = Loopback(0);
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, SOMAXCONN) != 0) {
        throw std::runtime_error("the relay cannot listen");
    }
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
}

HoldingRelay::~HoldingRelay() {
    // The flag comes before the shutdown that wakes accept, so that the loop ends instead of
    // trying again on a dead listener. After the join no link can be added.
    isStopping_ = true;
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(listener_);
    std::vector<std::shared_ptr<Link>> links;
    {
        const std::lock_guard lock(mutex_);
        // Copied so that the lock is free during the joins below: the link threads take the mutex
        // on their way out and would otherwise never finish.
        links = links_;
    }
    for (const std::shared_ptr<Link>& link : links) {
        // Shutting down both sockets wakes whichever recv the two threads are waiting in.
        shutdown(link->client, SHUT_RDWR);
        shutdown(link->server, SHUT_RDWR);
        link->up.join();
        link->down.join();
        close(link->client);
        close(link->server);
    }
}

std::string HoldingRelay::Url() const {
    return "ws://127.0.0.1:" + std::to_string(port_);
}

void HoldingRelay::Accept() {
    while (!isStopping_) {
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        auto link = std::make_shared<Link>();
        link->client = client;
        link->server = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in server = Loopback(serverPort_);
        if (connect(link->server, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
            // The link still gets its threads and its place in the list. They soon end by
            // themselves, and the destructor can treat all links alike.
            shutdown(client, SHUT_RDWR);
        }
        // What the client sends goes on, but for the requests that the link holds; a held link keeps its server side
        // when its client goes, so that what it holds can still arrive.
        link->up = std::thread([this, raw = link.get()] {
            std::string chunk(kChunkBytes, '\0');
            for (;;) {
                const ssize_t got = recv(raw->client, chunk.data(), chunk.size(), 0);
                if (got <= 0) break;
                std::string passing;
                {
                    const std::lock_guard lock(mutex_);
                    // Splitting into frames starts with the first chunk after the link is marked,
                    // so that chunk has to begin at the start of a frame.
                    if (raw->heldType.empty() && raw->losingFromType.empty()) {
                        passing.assign(chunk.data(), static_cast<std::size_t>(got));
                    } else {
                        raw->pending.append(chunk.data(), static_cast<std::size_t>(got));
                        while (const std::optional<Frame> frame = FirstFrame(raw->pending)) {
                            const std::string bytes = raw->pending.substr(0, frame->size);
                            raw->pending.erase(0, frame->size);
                            const auto carries = [&](const std::string& type) {
                                return frame->isText && !type.empty() && frame->text.find(type) != std::string::npos;
                            };
                            // Lost before the server can have answered it.
                            if (carries(raw->losingFromType)) raw->isLosingAnswers = true;
                            // Other frames overtake a held one: A, held B, C reach the server as
                            // A, C and, after DeliverHeld, B.
                            if (carries(raw->heldType)) {
                                raw->held += bytes;
                                ++raw->heldRequests;
                            } else {
                                passing += bytes;
                            }
                        }
                    }
                }
                // Sent outside the lock, so that a slow receiver does not block the test or the
                // other links.
                if (!SendAll(raw->server, passing)) break;
            }
            const std::lock_guard lock(mutex_);
            // Closes only the sending side, so the server learns that the client has finished
            // while its answers can still come down.
            if (raw->heldType.empty()) shutdown(raw->server, SHUT_WR);
        });
        // The plain pointer stays valid because links_ owns the link until the destructor has
        // joined both threads.
        link->down = std::thread([this, raw = link.get()] {
            std::string chunk(kChunkBytes, '\0');
            for (;;) {
                const ssize_t got = recv(raw->server, chunk.data(), chunk.size(), 0);
                if (got <= 0) break;
                std::string passing;
                {
                    const std::lock_guard lock(mutex_);
                    // Reading goes on and the data is dropped, so the server neither stalls on a
                    // full buffer nor sees the connection close.
                    if (raw->isClientCut) continue;
                    if (raw->losingFromType.empty()) {
                        passing.assign(chunk.data(), static_cast<std::size_t>(got));
                    } else {
                        // Only the answers are lost: the link's pongs still come, so that it stays as alive as a link
                        // whose answer went astray.
                        raw->downPending.append(chunk.data(), static_cast<std::size_t>(got));
                        while (const std::optional<Frame> frame = FirstFrame(raw->downPending)) {
                            // isLosingAnswers is never reset: from the named request on, every
                            // data frame from the server is dropped, whichever request it answers.
                            if (!raw->isLosingAnswers || frame->isControl) {
                                passing.append(raw->downPending, 0, frame->size);
                            }
                            raw->downPending.erase(0, frame->size);
                        }
                    }
                }
                // A failed send does not end this loop, unlike the one going up, so the server is
                // read until its side ends.
                SendAll(raw->client, passing);
            }
            const std::lock_guard lock(mutex_);
            if (!raw->isClientCut) shutdown(raw->client, SHUT_WR);
        });
        const std::lock_guard lock(mutex_);
        links_.push_back(std::move(link));
    }
}

void HoldingRelay::Hold(const std::string& type) {
    const std::lock_guard lock(mutex_);
    if (links_.empty()) throw std::logic_error("no link to hold");
    held_ = links_.back();
    held_->heldType = Named(type);
}

int HoldingRelay::HeldRequests() {
    const std::lock_guard lock(mutex_);
    // Zero before any Hold, and again after each DeliverHeld.
    return held_ ? held_->heldRequests : 0;
}

void HoldingRelay::LoseAnswersFrom(const std::string& type) {
    const std::lock_guard lock(mutex_);
    if (links_.empty()) throw std::logic_error("no link to lose answers on");
    links_.back()->losingFromType = Named(type);
}

void HoldingRelay::CutHeldClient() {
    const std::lock_guard lock(mutex_);
    if (!held_) throw std::logic_error("no link is held");
    // Set before the shutdown and under the same lock, so that the thread going down discards what
    // comes from here on.
    held_->isClientCut = true;
    shutdown(held_->client, SHUT_RDWR);
}

void HoldingRelay::DeliverHeld() {
    const std::lock_guard lock(mutex_);
    if (!held_) throw std::logic_error("no link is held");
    // Goes out in the order of arrival. This works after CutHeldClient too, because a held link
    // leaves the sending side to the server open.
    SendAll(held_->server, held_->held);
    // The type stays marked, so later requests of that type are held again.
    held_->held.clear();
    held_->heldRequests = 0;
}

}  // namespace tarvexo
