/*
 * Keeps what a run began on, its data folder and start options, and then each command sent except
 * "state", so that the run can be written out as a folder with a script. BeginRun quits the game
 * before it copies the data, and WriteReplay exports that copy, not the data as the run has since
 * changed it.
 */
#include "scenarios/robustness/recorded_player.h"

#include <fmt/format.h>

#include "runtime/io/asset_paths.h"

namespace tarvexo {
namespace {

namespace fs = std::filesystem;

// A format string: doubled braces come out single, and the two empty pairs take the driver's path
// and the options.
constexpr const char* kReplayScript = R"(#!/bin/sh
here=$(dirname "$0")
rm -rf "$here/played" && cp -r "$here/data" "$here/played"
cat "$here/commands.txt" - | TZ=UTC "${{DRIVER:-{}}}" --data-dir "$here/played" --tables "$here/tables" {}
)";

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    if (exists(from)) fs::copy(from, to, fs::copy_options::recursive);
}

}  // namespace

void RecordedPlayer::BeginRun(int64_t secondsAway) {
    Quit();
    now += secondsAway;
    CopyFolder(DataDir(), snapshot_.Path());
    options_ = Options();
    commands_.clear();
    Start();
}

Json RecordedPlayer::Try(const std::string& command) {
    if (command == "state") {
        if (state_.IsNull()) state_ = Player::Try(command);
        return state_;
    }
    // Forgotten and recorded before sending, so a command that throws is still in the replay.
    state_ = nullptr;
    commands_ += command + '\n';
    return Player::Try(command);
}

fs::path RecordedPlayer::WriteReplay(const fs::path& folder) const {
    CopyFolder(snapshot_.Path(), folder / "data");
    CopyFolder(tables.Folder(), folder / "tables");
    WriteFileAtomic(folder / "commands.txt", commands_);
    const fs::path script = folder / "replay";
    WriteFileAtomic(script,
                    fmt::format(kReplayScript, (ProgramDir() / "tarvexo-drive").string(), fmt::join(options_, " ")));
    fs::permissions(script, fs::perms::owner_exec, fs::perm_options::add);
    return script;
}

}  // namespace tarvexo
