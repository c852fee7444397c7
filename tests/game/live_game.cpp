/*
 * Starts the whole game with the options a test has set, and shuts it down again after the test.
 */
#include "game/live_game.h"

#include "game/app/startup/game_start_ctrls.h"

namespace tarvexo {

void LiveGame::Launch() {
    Log::SetEcho(Log::Echo::Problems);
    GameStartConst::SetAll(startPopups);
    driver_ = std::make_unique<Driver>(GameOptions{.dataDir = folder_.Path(),
                                                   .serverUrl = serverUrl,
                                                   .giftSwitch = giftSwitch,
                                                   .tablesFolder = tables.Folder(),
                                                   .seed = seed,
                                                   .now = now});
}

void LiveGame::Start() {
    if (!driver_) Launch();
    WaitForStart();
}

void LiveGame::TearDown() {
    if (!driver_) return;
    // Quitting comes first so that errors raised while the game shuts down count too; the driver
    // goes last because the errors are read from it.
    driver_->Program().Quit();
    FailOnUnprovokedErrors(driver_->Errors());
    driver_.reset();
}

}  // namespace tarvexo
