// The server without sockets, on small tables of its own and a clock that the test moves.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/io/files.h"
#include "server/service/game_service.h"

namespace tarvexo::server {

class Database;

using Messages = std::vector<Envelope>;
using Names = std::vector<std::string>;

// Each message's name without "S2C_", followed by "!" when it carries an error.
Names NamesOf(const Messages& messages);

struct Player {
    SessionId session = 0;
    AccountId id = 0;
    std::string uid;
    std::string code;
    Json login;  // the data of the latest login reply
};

class ServiceFixture : public testing::Test {
protected:
    static constexpr Timestamp kNoon = 1'800'014'400;  // 2027-01-15 12:00 UTC
    static constexpr int kInviteReward = 200;

    ServiceFixture();

    // A new server process on the same database; every session is gone.
    void Restart(std::uint64_t seed = 7);
    // Another server process on the same database file, beside `service`.
    std::unique_ptr<GameService> OpenService(Store& on, std::uint64_t seed = 7);

    // Each connection comes from an address of its own unless `peer` names one.
    SessionId Connect(const std::string& peer = "");
    // Logs in on a new connection, as a new player unless `uid` is given.
    Player LogIn(const std::string& uid = "", bool relogin = false, const std::string& peer = "");
    // The same, and through the start-up info request.
    Player Start(const std::string& uid = "");

    // Sends "C2S_<name>" and returns what the sender has been sent since it last looked.
    Messages Send(SessionId session, const std::string& name, const std::string& json = "{}");
    Messages Send(const Player& player, const std::string& name, const std::string& json = "{}");
    Messages SendText(SessionId session, const std::string& text);
    // The data of the reply, which must carry no error.
    Json Ask(const Player& player, const std::string& name, const std::string& json = "{}");
    Json Block(const Player& player, const std::string& name);

    void Deliver(std::vector<Delivery> deliveries);
    Messages Received(SessionId session);

    // Expects an error as the only message, and the database untouched.
    void ExpectRefused(SessionId session, const std::string& name, const std::string& json);

    Account AccountOf(const Player& player) { return store->GetAccount(player.id); }
    // Adds a paid order of `amount` dollars of the player's straight to `database`, as a database written before
    // orders were bounded may hold it, and returns its id.
    int AddOrderDirectly(Database& database, const Player& player, double amount);

    TempFolder folder;
    Timestamp now = kNoon;
    // From the next Restart; empty for the server's own.
    std::optional<std::chrono::milliseconds> busyWait;
    // A fault that the server reports fails the test, unless the test collects them here.
    bool collectFaults = false;
    std::vector<std::string> faults;
    std::unique_ptr<Store> store;
    std::unique_ptr<GameService> service;

private:
    SessionId lastSession_ = 0;
    std::map<SessionId, Messages> inboxes_;
};

}  // namespace tarvexo::server
