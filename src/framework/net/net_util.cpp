/*
 * Picks one identifier for the device: its first hardware address, or its unique id when the list
 * is empty.
 */
#include "framework/net/net_util.h"

#include "runtime/engine/device.h"

namespace tarvexo {

std::vector<std::string> NetUtil::GetMacList() {
    return Device::HardwareAddresses();
}

std::string NetUtil::GetToServerdMac() {
    const std::vector<std::string> addresses = GetMacList();
    return addresses.empty() ? Device::UniqueId() : addresses.front();
}

}  // namespace tarvexo
