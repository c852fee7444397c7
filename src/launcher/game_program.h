// The whole game in one object: the engine, the embedded server, the desktop host and the application. The player's
// program and the driver differ only in their options. The game's modules are process-wide, so a process runs one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/desktop_host.h"
#include "runtime/engine/engine.h"
#include "runtime/io/files.h"
#include "server/local_server.h"
#include "server/server_options.h"

namespace tarvexo {

struct GameOptions {
    // Empty for $XDG_DATA_HOME/tarvexo.
    std::filesystem::path dataDir;
    // Empty for the addresses of the deployment settings or, when those name none, the embedded server.
    std::string serverUrl;
    // A PEM file of certificates to trust besides the system's.
    std::filesystem::path caFile;

    // For the embedded server.
    bool giftSwitch = true;
    server::LoginPolicy login;

    // NAME.json files that replace the built-in tables of the same name.
    std::filesystem::path tablesFolder;
    // No window and no sound; time moves only with the frames, and the network is waited for before each of them.
    bool headless = false;
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> now;  // Unix seconds
};

// Why `url` cannot be a game server's address; empty when it can.
std::string CheckServerUrl(const std::string& url);

class GameProgram {
public:
    // Starts everything, up to the loading screen; no frame has run yet. Throws, with one line for the player, when
    // something cannot be started, as when another copy of the game has the data folder.
    explicit GameProgram(const GameOptions& options);
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;
    ~GameProgram();

    // Paced frames until the player quits.
    void Run();
    // One frame, or that many seconds of them.
    void Step() { engine_->Step(); }
    void StepFor(double seconds) { engine_->StepFor(seconds); }
    // The focus is lost, the player record is sent and the server has stored it before this returns. The destructor
    // does it if nobody has.
    void Quit();

    // As if the cable were pulled or put back: the host reports it, links drop and connections fail.
    void SetNetworkAvailable(bool available);

    const std::filesystem::path& DataDir() const { return dataDir_; }
    host::DesktopHost& Host() { return *host_; }
    // Null when playing against another server. Its clock is the engine's Calendar.
    server::LocalServer* Server() { return server_.get(); }

private:
    void ChooseServer(const GameOptions& options);
    std::function<std::string()> OwnFeedbackPage();

    // In the order of starting; they go in reverse.
    std::filesystem::path dataDir_;
    FolderLock lock_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<server::LocalServer> server_;
    std::unique_ptr<host::DesktopHost> host_;
    bool hasQuit_ = false;
};

}  // namespace tarvexo
