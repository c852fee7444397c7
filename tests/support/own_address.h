// A loopback address that no other test uses, for a server that stops and comes back: while it is down, no other
// test's server can take its port and answer in its place.
#pragma once

#include <fmt/format.h>
#include <unistd.h>

#include <string>

namespace tarvexo {

inline std::string OwnLoopbackAddress() {
    return fmt::format("127.{}.{}.{}", 1 + (getpid() >> 16), (getpid() >> 8) & 255, getpid() & 255);
}

}  // namespace tarvexo
