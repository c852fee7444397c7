// The parts of a ws:// or wss:// address.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvexo {

struct WebAddress {
    bool secure = false;
    std::string host;  // Lower case; an IPv6 address without its brackets.
    std::uint16_t port = 0;
    std::string authority;  // Host and port as written, for the Host header.
    std::string target;     // Path and query; at least "/".

    // Nothing for another scheme, a user name, a bad port or a control character.
    static std::optional<WebAddress> Parse(std::string_view url);

    // "localhost", 127.x.x.x or ::1.
    bool IsLoopback() const;
};

}  // namespace tarvexo
