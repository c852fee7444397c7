// The game server on the network: WebSocket for the game's messages and HTTP for the table bundle, on a thread of its
// own. It serves from its construction to its destruction, and its operations may be called from any other thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/server_options.h"
#include "server/store/account.h"

namespace tarvexo::server {

class Store;

class LocalServer {
public:
    // Throws std::runtime_error, naming the cause, when a file or an address cannot be used.
    explicit LocalServer(ServerOptions options);
    // Handles what connected players have already sent, then closes their links.
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    std::uint16_t Port() const;
    // One base address for each bound address, such as "ws://127.0.0.1:40123", to which the client adds its path.
    std::vector<std::string> Urls() const;
    // What a client must present to connect (see ServerOptions::accessKey); empty for anyone.
    const std::string& AccessKey() const;
    // The address `feedbackPage` of this server's feedback page as its own game opens it, with a new one-time code
    // that the page's first load exchanges for the cookie that spares its player's feedback the count of its address
    // (see ServerOptions::ownPlayersFeedback); unchanged without it.
    std::string OwnPlayersFeedbackPage(const std::string& feedbackPage);

    // Sets one player's gift switch for good and tells the player at once when connected.
    void SetGiftSwitch(AccountId account, bool on);
    // The same for every existing player; new players follow suit for as long as this server runs.
    void SetGiftSwitchForAll(bool on);

    void SetLoginPolicy(LoginPolicy policy);

    // Cuts every link without a closing handshake, as a failing network would.
    void DropConnections();

    // Runs `job` between two requests and waits for it.
    void WithStore(const std::function<void(Store&)>& job);

private:
    class Core;
    std::unique_ptr<Core> core_;
};

}  // namespace tarvexo::server
