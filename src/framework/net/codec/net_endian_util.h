// Between the processor's byte order and the network's, which is big-endian.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <span>

#include "framework/net/net_const.h"

namespace tarvexo {

// Reverses the bytes on a little-endian processor and leaves them alone on a big-endian one.
// Reversal undoes itself, so both directions share one implementation.
struct NetEndianUtil {
    static void HostToNetworkOrder(std::span<std::uint8_t> bytes) {
        if (NetConst::IsLittleEndian) std::ranges::reverse(bytes);
    }
    static void NetworkToHostOrder(std::span<std::uint8_t> bytes) { HostToNetworkOrder(bytes); }

    template <std::integral Integer>
    static Integer HostToNetworkOrder(Integer value) {
        auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(Integer)>>(value);
        // The array converts to a span and so picks the overload above; on a little-endian
        // processor a 16-bit 0x1234 becomes 0x3412.
        HostToNetworkOrder(bytes);
        return std::bit_cast<Integer>(bytes);
    }
    template <std::integral Integer>
    static Integer NetworkToHostOrder(Integer value) {
        return HostToNetworkOrder(value);
    }
};

}  // namespace tarvexo
