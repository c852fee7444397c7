/*
 * Splits a WebSocket address from left to right into scheme, authority and target, then takes the
 * port off the authority from its right end. IsLoopback compares the host as Parse leaves it, in
 * lower case and without brackets.
 */
#include "runtime/io/web_address.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tarvexo {
namespace {

constexpr std::string_view kPlainScheme = "ws://";
constexpr std::string_view kSecureScheme = "wss://";
constexpr std::uint16_t kPlainPort = 80;
constexpr std::uint16_t kSecurePort = 443;

std::optional<std::uint16_t> ParsePort(std::string_view text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // from_chars reports 65536 as out of range for this type. Text behind the digits, as in "80a",
    // leaves `end` short.
    if (error != std::errc() || end != text.data() + text.size() || port == 0) return std::nullopt;
    return port;
}

}  // namespace

std::optional<WebAddress> WebAddress::Parse(std::string_view url) {
    // Also keeps spaces and line breaks out of the authority and the target.
    if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) return std::nullopt;

    WebAddress address;
    address.secure = url.starts_with(kSecureScheme);
    if (!address.secure && !url.starts_with(kPlainScheme)) return std::nullopt;
    url.remove_prefix(address.secure ? kSecureScheme.size() : kPlainScheme.size());

    std::string_view host = url.substr(0, url.find_first_of("/?"));
    address.authority = host;
    address.target = url.substr(host.size());
    if (!address.target.starts_with('/')) address.target.insert(0, 1, '/');

    address.port = address.secure ? kSecurePort : kPlainPort;
    // In "[::1]" the last colon belongs to the address; in "[::1]:8080" it starts the port.
    if (const auto colon = host.rfind(':'); colon != std::string_view::npos && !host.ends_with(']')) {
        const auto port = ParsePort(host.substr(colon + 1));
        if (!port) return std::nullopt;
        address.port = *port;
        host = host.substr(0, colon);
    }
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    // Checked after the outer brackets are gone, so any bracket that is left is misplaced.
    if (host.empty() || host.find_first_of("@[]#") != std::string_view::npos) return std::nullopt;

    for (const unsigned char c : host) address.host += static_cast<char>(std::tolower(c));
    return address;
}

bool WebAddress::IsLoopback() const {
    if (in_addr v4{}; inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        // inet_pton stores network byte order. Once converted, the top byte is the first number,
        // which must be 127.
        return ntohl(v4.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    if (in6_addr v6{}; inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return host == "localhost";
}

}  // namespace tarvexo
