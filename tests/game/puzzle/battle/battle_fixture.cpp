/*
 * Puts the running game into a battle with a known board and score. The constructor edits the
 * tables so that levels and rewards stay out of the way, and a test may edit them again until the
 * game starts. Play then writes the board and score into the saved record and starts a game from
 * it.
 */
#include "game/puzzle/battle/battle_fixture.h"

#include <algorithm>
#include <utility>

#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/info_model.h"
#include "game/puzzle/world/game_play_world.h"

namespace tarvexo {

BattleFixture::BattleFixture() {
    tables.SetColumn("Level", "passCondition", kOutOfReach);
    tables.SetColumn("Level", "paddedNumber", 3);
    tables.SetColumn("Level", "createMinValue", 5);
    tables.SetColumn("Level", "createMaxValue", 7);
    tables.SetColumn("Level", "experienceCoefficient", 0);
    tables.Edit("LongTermReward", [](Json& rows) {
        // Adding the row number keeps the scores rising: 1000000, 1000001 and so on.
        for (std::size_t row = 0; row < rows.Size(); ++row) rows[row]["topScore"] = kOutOfReach + static_cast<int>(row);
    });
    tables.SetCommon("randomGiftDiamondCoolTime", kOutOfReach);
    tables.SetCommon("InterstitialLimit", 0);
    tables.SetColumn("SpecialBlockCreate", "functionBlockCount", 0);
    for (const char* limit :
         {"paypalBlockMax", "awsBlockMax", "flopBlockMax", "slotBlockMax", "diamondBlockMax", "giftBlockMax"}) {
        tables.SetCommon(limit, 0);
    }
}

void BattleFixture::StartAtHome() {
    if (std::exchange(hasStarted_, true)) return;
    Start();
    GoHome();
}

void BattleFixture::Play(const BoardPicture& board, int score, GameType mode) {
    StartAtHome();
    const Json saved = SavedGameRecord(board);
    Prefs().SetBlockEntities(FromJson<std::vector<SaveBlockData>>(saved["blockEntities"]));
    Prefs().SetCustomsScore(score);
    // A higher best score that a test has set stays: with 500 recorded, a score of 250 leaves it
    // at 500.
    Prefs().SetMax_score(std::max<double>(Prefs().Max_score(), score));
    Prefs().SetIsNewPlayer(false);
    SendToScreens(UICtrlMsg_Logic::MainUI_Close);
    GamePlayWorld::StartGame(mode);
    Wait(0.1);
    ASSERT_TRUE(bot.WaitForTurn());
}

void BattleFixture::PlayAndLose(int score) {
    BoardPicture tower;
    // The tower fills columns 0 to 3 and only the last row reaches column 4, so no row is complete
    // and nothing clears.
    for (int row = 8; row > 0; --row) tower.push_back(row % 2 == 0 ? "aaaa...." : "bbbb....");
    tower.push_back("ccccd...");
    Play(tower, score);
    // A new row has at least five cells, so one of them is under the tower.
    bot.Slide(4, 0, 1);
}

void BattleFixture::SetGiftSwitch(bool on) {
    // The model changes first, so that whoever gets the message already reads the new value.
    InfoModel::Instance().EditBasic().gifts_switch = on;
    SendToControllers(CtrlMsg::Module_GiftSwitchChange);
}

int BattleFixture::Reports(const std::string& event) {
    return static_cast<int>(
        std::ranges::count_if(HostCalls("onEvent"), [&](const Json& args) { return args[0] == event; }));
}

}  // namespace tarvexo
