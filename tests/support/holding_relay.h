// A TCP relay on loopback between the game and its server, for journeys in which a request reaches the server late:
// after another link has logged in and been told the state. It can keep back the requests of one type that the client
// of a link sends, while everything else passes; cut that client off while the link's server side stays open; and
// pass on what it kept later. It can also lose the server's messages. Hold a link only while it is quiet, once its
// handshake is over.
//
//     HoldingRelay relay(server.Port());
//     player.serverUrl = relay.Url();
//     relay.Hold("C2S_daily_check_in");  // on the latest link
//     ...                                // the game sends one; the server never sees it
//     relay.CutHeldClient();             // the game sees its link drop, and logs in again
//     relay.DeliverHeld();               // the server reads it now, on the old link
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tarvexo {

class HoldingRelay {
public:
    explicit HoldingRelay(std::uint16_t serverPort);
    ~HoldingRelay();
    HoldingRelay(const HoldingRelay&) = delete;
    HoldingRelay& operator=(const HoldingRelay&) = delete;

    std::string Url() const;

    // From now on, a request of that type that the client of the latest link sends is kept here. The game's requests
    // are JSON text frames.
    void Hold(const std::string& type);
    // How many are kept.
    int HeldRequests();
    // From the request of that type on, the messages that the server sends on the latest link are lost on the way; its
    // pongs still come. Call it while the link is quiet.
    void LoseAnswersFrom(const std::string& type);
    // Closes the held link's client side, as a dropped network would; its server side stays open.
    void CutHeldClient();
    // Sends what was kept to the server, on the held link, and returns once it is written.
    void DeliverHeld();

private:
    struct Link;
    void Accept();

    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::uint16_t serverPort_ = 0;
    std::mutex mutex_;
    std::vector<std::shared_ptr<Link>> links_;
    std::shared_ptr<Link> held_;
    std::atomic<bool> isStopping_{false};
    std::thread acceptor_;
};

}  // namespace tarvexo
