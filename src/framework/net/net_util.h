// How this device can name itself on a network.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvexo {

struct NetUtil {
    static std::uint32_t GetVerificationCode() { return 0; }
    // The hardware addresses of the network interfaces, in the system's order.
    static std::vector<std::string> GetMacList();
    // The first of those, or the device's identifier when there is none.
    static std::string GetToServerdMac();
};

}  // namespace tarvexo
