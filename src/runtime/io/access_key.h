// The upgrade request's header in which a WebSocket client presents the key that a private server asks of its clients.
// A browser's page cannot set it. Both ends of a link name it.
#pragma once

namespace tarvexo {

inline constexpr const char* kAccessKeyHeader = "X-Access-Key";

}  // namespace tarvexo
