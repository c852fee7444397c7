// A player whose current run can be played again outside the test.
#pragma once

#include "support/player.h"

namespace tarvexo {

class RecordedPlayer : public Player {
public:
    // Restarts, and records from there.
    void BeginRun(int64_t secondsAway = 0);
    Json Try(const std::string& command) override;

    // Fills `folder` with the data and tables that the run began on, its commands, and a script that feeds them to the
    // driver, followed by its own standard input. Returns the script.
    std::filesystem::path WriteReplay(const std::filesystem::path& folder) const;

private:
    TempFolder snapshot_;
    std::vector<std::string> options_;
    std::string commands_;
    // Looking costs more than most commands, and nothing changes between two of them.
    Json state_;
};

}  // namespace tarvexo
