// The live game with a battle in progress on a board of the test's choice. Nothing pays a reward unless the test
// arranges it.
#pragma once

#include <string>
#include <vector>

#include "game/app/app_fixture.h"
#include "game/puzzle/board/block_types.h"
#include "support/board_bot.h"
#include "support/board_picture.h"

namespace tarvexo {

class BattleFixture : public AppFixture {
protected:
    static inline const BoardPicture kCalmBoard{"cc..d...", "aaa.bb.c", "bb.ddd.a"};
    static constexpr int kOutOfReach = 1'000'000;

    BattleFixture();

    // Starts the application and stops at home, so that the test can change the record before Play.
    void StartAtHome();
    // Returns at the player's first turn.
    void Play(const BoardPicture& board = kCalmBoard, int score = 0, GameType mode = GameType::Common);
    // Makes a move that takes a tower into the top row; the game is lost a moment later.
    void PlayAndLose(int score = 0);

    // As if the server had changed it.
    static void SetGiftSwitch(bool on);
    // How often that statistic has been reported.
    int Reports(const std::string& event);

    BoardBot bot{*this};

private:
    bool hasStarted_ = false;
};

}  // namespace tarvexo
