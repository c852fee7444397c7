// One player's installation, for whole journeys: a data folder, and `tarvexo-drive` running on it as a child process,
// so that a restart is a real one. The calendar runs on across restarts. An error that the game logs without
// AllowError, a crash or a sanitizer's finding fails the test.
//
//     Player player;
//     player.tables.SetCommon("MaxNumberOfLives", 0);
//     player.Start();
//     player.Tap("MainUI/btn_play");
//     player.Arrange([](server::Account& account) { account.credit = 500; }, {{"level", 3}});
//     EXPECT_EQ(player.Account().credit, 500);
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "runtime/io/files.h"
#include "server/store/store.h"
#include "support/child_process.h"
#include "support/game_controls.h"
#include "support/table_overrides.h"

namespace tarvexo {

// A version under which a test writes into an account, new at each call: newer than any write that a run left
// unanswered, which then cannot go over it.
std::string ArrangedVersion();

class Player : public GameControls {
public:
    using AccountChange = std::function<void(server::Account&)>;

    ~Player() override;

    // These apply from the next start.
    int seed = 1;
    int64_t now = kTestStartTime;
    bool giftSwitch = true;
    // Whether the check-in and the other popups of a start show.
    bool startPopups = false;
    // Empty for the embedded server.
    std::string serverUrl;
    std::vector<std::string> moreArguments;
    TableOverrides tables;

    // Starts the program; no frame has run yet.
    void Launch();
    // Launches, and waits until loading is over.
    void Start();
    void Quit();
    // Quits, stays away that long, and starts.
    void Restart(int64_t secondsAway = 0);
    // SIGKILL.
    void Kill();
    // SIGKILL, that long after the command was given.
    void KillDuring(const std::string& command, std::chrono::nanoseconds delay);
    // SIGKILL, as soon as `isTime` holds after the command was given; `isTime` is asked from this thread, while the
    // game runs on. Fails the test when that takes more than a minute.
    void KillOnce(const std::string& command, const std::function<bool()>& isTime, const std::string& what);
    bool IsRunning() const { return driver_ != nullptr; }

    Json Try(const std::string& command) override;

    // The embedded server's view. It may be read while the game runs.
    server::Store& Store();
    server::Account Account();
    // A key of the player record as the server has it; the game sends its changes every five seconds and at quit.
    Json Record(const std::string& key);
    // Makes the account if there is none yet, changes it and its record while the game is closed, and starts.
    void Arrange(const AccountChange& change, const Json::Object& record = {});
    void Arrange(const Json::Object& record) { Arrange(AccountChange(), record); }

    std::filesystem::path DataDir() const { return folder_ / "data"; }
    // What the game has written to standard error, in all runs.
    std::string Log() const;

protected:
    // The driver's options for the next start, without the two folders.
    std::vector<std::string> Options() const;

private:
    std::string EndOfLog() const;
    void NoteStateBeforeLeaving();

    TempFolder folder_;
    std::unique_ptr<ChildProcess> driver_;
    std::unique_ptr<server::Store> store_;
};

}  // namespace tarvexo
