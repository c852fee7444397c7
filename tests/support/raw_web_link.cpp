/*
 * Speaks HTTP and WebSocket over a plain blocking socket, with frames put together and taken apart
 * by hand. Upgrade comes first, then frames. Every read goes through ReadExactly, which polls
 * against a deadline; ReadFrame builds a frame from such reads, and Receive and WaitForEnd keep
 * what they need of the frames. The end of the link and the first close code are remembered as
 * they are met, so that WaitForEnd can still report an end that an earlier read ran into.
 */
#include "support/raw_web_link.h"

#include "support/patience.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace tarvexo {
namespace {

using Clock = std::chrono::steady_clock;

// Top bit of a frame's first byte: no continuation follows. The same bit of the second byte says
// that the payload is masked.
constexpr std::uint8_t kFinal = 0x80;
constexpr std::uint8_t kMasked = 0x80;
// The standard reserves this code for a link that ended without a close frame, so it never arrives
// in one.
constexpr int kAbnormal = 1006;
// Any four bytes do: the server unmasks with the key that the header carries.
constexpr char kMask[] = {0x1f, 0x2e, 0x3d, 0x4c};

sockaddr_in Address(const std::string& address, std::uint16_t port) {
    sockaddr_in result{};
    result.sin_family = AF_INET;
    result.sin_port = htons(port);
    if (inet_pton(AF_INET, address.c_str(), &result.sin_addr) != 1) throw std::invalid_argument(address);
    return result;
}

}  // namespace

RawWebLink::RawWebLink(std::uint16_t port, const std::string& from, int receiveBuffer)
    : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int noDelay = 1;
    // Without this, a small piece could be held back until the one before it is acknowledged.
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    // Must precede connect, since the handshake settles how large a window can be offered.
    if (receiveBuffer > 0) setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    // Port 0 leaves the choice of the port to the system.
    const sockaddr_in local = Address(from, 0);
    const sockaddr_in remote = Address("127.0.0.1", port);
    if (::bind(socket_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(socket_, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0) {
        throw std::runtime_error("cannot connect from " + from + ": " + std::strerror(errno));
    }
}

RawWebLink::~RawWebLink() {
    ::close(socket_);
}

bool RawWebLink::Upgrade(const std::string& path, const std::string& headers, const std::string& host) {
    SendPayload("GET " + path + " HTTP/1.1\r\nHost: " + host +
                "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n" +
                headers + "\r\n");
    std::string answer;
    const auto deadline = Clock::now() + kHangPatience;
    while (!answer.ends_with("\r\n\r\n")) {
        // One byte at a time, so that frames sent right behind the answer stay in the socket for
        // ReadFrame.
        if (!ReadExactly(answer, 1, deadline)) return false;
    }
    return answer.starts_with("HTTP/1.1 101");
}

void RawWebLink::SendHeader(Opcode opcode, std::size_t size) {
    std::string header(1, static_cast<char>(kFinal | opcode));
    // Up to 125 the size stands in the second byte itself; 126 there announces two more bytes and
    // 127 eight, highest first. A size of 300 gives 0xFE, 0x01, 0x2C.
    if (size < 126) {
        header += static_cast<char>(kMasked | size);
    } else if (size <= 0xffff) {
        header += static_cast<char>(kMasked | 126);
        for (int shift = 8; shift >= 0; shift -= 8) header += static_cast<char>(size >> shift);
    } else {
        header += static_cast<char>(kMasked | 127);
        for (int shift = 56; shift >= 0; shift -= 8) header += static_cast<char>(size >> shift);
    }
    header.append(kMask, sizeof kMask);
    SendPayload(header);
}

void RawWebLink::SendFrame(Opcode opcode, std::string_view payload) {
    SendHeader(opcode, payload.size());
    std::string masked(payload);
    // The key repeats every four bytes: "Hi", 0x48 0x69, goes out as 0x57 0x47.
    for (std::size_t i = 0; i < masked.size(); ++i) masked[i] ^= kMask[i % sizeof kMask];
    SendPayload(masked);
}

void RawWebLink::SendPayload(std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes. MSG_NOSIGNAL turns a write to a closed link
        // into an error, where SIGPIPE would kill the test program.
        const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

// The descriptor stays open until the destructor, so later reads still work and find the end.
void RawWebLink::Disconnect() {
    ::shutdown(socket_, SHUT_RDWR);
}

std::string RawWebLink::ExchangeHttp(std::string_view request) {
    SendPayload(request);
    std::string answer;
    const auto deadline = Clock::now() + kHangPatience;
    // Lengths in the answer are not looked at, so a server that keeps the connection open costs
    // the whole patience.
    while (ReadExactly(answer, 1, deadline)) {
    }
    return answer;
}

bool RawWebLink::LogIn(const std::string& uid) {
    SendFrame(kText, R"({"type":"C2S_reg_login","data":{"crypt_info":{"uid":)" +
                         (uid.empty() ? std::string("null") : '"' + uid + '"') + "}}}");
    // The reply is encrypted whether or not it refuses, so a heartbeat tells.
    if (!Receive(kHangPatience)) return false;
    SendFrame(kText, R"({"type":"C2S_heartbeat","data":{}})");
    const auto deadline = Clock::now() + kHangPatience;
    // One deadline covers all frames, so a stream of other messages cannot prolong the wait.
    while (const auto frame = Receive(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()))) {
        if (frame->find(R"("type":"S2C_heartbeat")") != std::string::npos)
            return frame->find(R"("err":"")") != std::string::npos;
    }
    return false;
}

std::optional<std::string> RawWebLink::Receive(std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    std::uint8_t opcode = 0;
    std::string payload;
    while (ReadFrame(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()), opcode, payload)) {
        // Pings and close frames are read and dropped here; ReadFrame has noted a close code by
        // then.
        if (opcode == 1 || opcode == 2) return payload;
    }
    return std::nullopt;
}

std::optional<int> RawWebLink::WaitForEnd(std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    std::uint8_t opcode = 0;
    std::string payload;
    do {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Runs at least once, so that even without patience an end that has already come is seen.
        // A close frame alone does not stop the loop; the socket has to end too.
        ReadFrame(std::max(left, std::chrono::milliseconds(0)), opcode, payload);
    } while (!ended_ && Clock::now() < deadline);
    if (!ended_) return std::nullopt;
    return closeCode_.value_or(kAbnormal);
}

bool RawWebLink::HasEnded() {
    // Looking takes a waiting frame off the link, which Receive then no longer gets.
    return WaitForEnd(std::chrono::milliseconds(0)).has_value();
}

bool RawWebLink::ReadFrame(std::chrono::milliseconds patience, std::uint8_t& opcode, std::string& payload) {
    const auto deadline = Clock::now() + patience;
    std::string header;
    if (!ReadExactly(header, 2, deadline)) return false;
    std::uint64_t size = header[1] & 0x7f;
    const int extra = size == 126 ? 2 : size == 127 ? 8 : 0;
    if (extra > 0) {
        std::string length;
        if (!ReadExactly(length, extra, deadline)) return false;
        size = 0;
        // The cast matters where char is signed: 0xC8 would otherwise spread ones over the higher
        // bits.
        for (const char byte : length) size = size << 8 | static_cast<unsigned char>(byte);
    }
    payload.clear();
    if (!ReadExactly(payload, size, deadline)) return false;
    opcode = header[0] & 0x0f;
    if (opcode == kClose && !closeCode_) {
        // The code is the first two bytes, highest first: 0x03 0xE8 is 1000. 1005 is the
        // standard's code for a close frame that gives none.
        closeCode_ = payload.size() >= 2
                         ? (static_cast<unsigned char>(payload[0]) << 8 | static_cast<unsigned char>(payload[1]))
                         : 1005;
    }
    return true;
}

bool RawWebLink::ReadExactly(std::string& into, std::size_t count, Clock::time_point deadline) {
    const std::size_t goal = into.size() + count;
    while (into.size() < goal && !ended_) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd wanted{socket_, POLLIN, 0};
        // A negative timeout would make poll wait without limit. With zero, bytes that are already
        // there are still read after the deadline.
        if (::poll(&wanted, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0) return false;
        char buffer[16 << 10];
        // Never asks for more than is missing, as surplus bytes would belong to the next frame and
        // be lost.
        const ssize_t got = ::recv(socket_, buffer, std::min(sizeof buffer, goal - into.size()), 0);
        if (got <= 0) {
            ended_ = true;
            return false;
        }
        into.append(buffer, static_cast<std::size_t>(got));
    }
    // A count of zero succeeds at once, as an empty payload needs.
    return into.size() >= goal;
}

}  // namespace tarvexo
