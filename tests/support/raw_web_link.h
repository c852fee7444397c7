// A WebSocket client that does what the game's never would: it picks the address it comes from, sends frames in
// pieces, stops reading, and sees exactly how the server ends the link. Blocking, with a time limit on every wait.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvexo {

class RawWebLink {
public:
    enum Opcode : std::uint8_t { kText = 1, kBinary = 2, kClose = 8, kPing = 9 };

    // Connects from `from`, any address of 127.0.0.0/8. A small `receiveBuffer` makes a link that stops reading
    // fall behind sooner.
    RawWebLink(std::uint16_t port, const std::string& from, int receiveBuffer = 0);
    ~RawWebLink();
    RawWebLink(const RawWebLink&) = delete;
    RawWebLink& operator=(const RawWebLink&) = delete;

    // Sends the upgrade request to `path` of `host`, with `headers` ("Name: value\r\n" each) added, and reads the
    // answer; true for 101.
    bool Upgrade(const std::string& path = "/8006/", const std::string& headers = {},
                 const std::string& host = "127.0.0.1");

    // Masked, as a client must. A header alone announces `size` bytes that the caller sends with SendPayload, unmasked:
    // fit for binary frames only.
    void SendFrame(Opcode opcode, std::string_view payload);
    void SendHeader(Opcode opcode, std::size_t size);
    void SendPayload(std::string_view bytes);
    // Sends a whole HTTP request instead of an upgrade, and returns what came back until the server closed.
    std::string ExchangeHttp(std::string_view request);

    // Logs in, as a new player when `uid` is empty, and waits for the reply; true when it came without an error.
    bool LogIn(const std::string& uid = {});

    // The next data frame's payload, answering no ping; empty once the link has ended or nothing came in time.
    std::optional<std::string> Receive(std::chrono::milliseconds patience);
    // Reads until the link ends; empty when it outlives `patience`. A close frame gives its code, otherwise 1006.
    std::optional<int> WaitForEnd(std::chrono::milliseconds patience);
    bool HasEnded();
    // Goes away without a closing handshake, as a lost network would.
    void Disconnect();

private:
    // False when the link has ended or nothing came in time.
    bool ReadFrame(std::chrono::milliseconds patience, std::uint8_t& opcode, std::string& payload);
    bool ReadExactly(std::string& into, std::size_t count, std::chrono::steady_clock::time_point deadline);

    int socket_ = -1;
    std::optional<int> closeCode_;
    bool ended_ = false;
};

}  // namespace tarvexo
