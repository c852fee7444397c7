// A game server of the test's own, in this process, on a database, at the tests' fixed time. It can be stopped and
// started again, with other options or on another database, on the port that it had, so that the address that players
// were given still leads to it. Put a HoldingRelay in front of it for a journey that must lose or hold messages.
//
//     OwnServer server(folder / "server.db");
//     server.options.login.waitSeconds = 3;
//     server.Start();
//     player.serverUrl = server.Url();
//     server.Stop();                        // the player's link drops, and nothing answers there
//     server.Start(folder / "empty.db");    // back at the same address, as if its database were replaced
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "server/local_server.h"

namespace tarvexo {

class OwnServer {
public:
    // Not yet started, so that `options` can be set first.
    explicit OwnServer(std::filesystem::path database);

    // Starts it on `options`, or starts it again if it runs. Once it has started, `options.port` holds its port.
    void Start();
    void Start(std::filesystem::path database);
    void Stop();

    // Its first address, such as "ws://127.0.0.1:40123".
    std::string Url() const;
    std::uint16_t Port() const;
    // The running server.
    server::LocalServer* operator->();

    server::ServerOptions options;

private:
    std::optional<server::LocalServer> server_;
};

}  // namespace tarvexo
