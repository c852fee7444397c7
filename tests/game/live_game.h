// The whole game inside the test's own process, for tests that need its classes: send a message, read a model. There
// is one run per test; a journey with a restart belongs under tests/scenarios/.
#pragma once

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "support/game_controls.h"
#include "support/table_overrides.h"

namespace tarvexo {

class LiveGame : public testing::Test, public GameControls {
public:
    Json Try(const std::string& command) override { return driver_->Execute(command); }

protected:
    // These apply to Start.
    int seed = 1;
    int64_t now = kTestStartTime;
    bool giftSwitch = true;
    // Whether the check-in and the other popups of a start show.
    bool startPopups = false;
    // Empty for the embedded server.
    std::string serverUrl;
    TableOverrides tables;

    // Starts the game; no frame has run yet.
    void Launch();
    // Launches if need be, and returns when loading is over.
    void Start();
    const std::filesystem::path& DataDir() const { return folder_.Path(); }
    GameProgram& Program() { return driver_->Program(); }

    void TearDown() override;

private:
    TempFolder folder_;
    std::unique_ptr<Driver> driver_;
};

}  // namespace tarvexo
