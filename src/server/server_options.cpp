/*
 * Fills in the options for a server that runs inside the game, leaving the rest at their defaults.
 */
#include "server/server_options.h"

#include "runtime/io/crypto.h"

namespace tarvexo::server {
namespace {

constexpr std::size_t kKeyBytes = 16;

// Hex doubles the length: 16 random bytes become 32 characters.
std::string NewKey() {
    return HexEncode(SecureRandomBytes(kKeyBytes));
}

}  // namespace

ServerOptions ServerOptions::Embedded(std::filesystem::path databaseFile) {
    ServerOptions options;
    options.databaseFile = std::move(databaseFile);
    options.addresses = {"127.0.0.1", "127.0.0.2", "127.0.0.3"};
    options.accessKey = NewKey();
    options.ownPlayersFeedback = true;
    options.limits.perAddress = false;
    return options;
}

}  // namespace tarvexo::server
