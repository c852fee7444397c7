/*
 * Quits a game from the pause screen and checks that the board and its score of 250 are gone,
 * while the best score of 900 and the used hammer stay.
 */
#include <gtest/gtest.h>

#include "support/board_bot.h"
#include "support/board_picture.h"
#include "support/player.h"

namespace tarvexo {
namespace {

TEST(PauseJourney, QuittingForgetsTheGameButNotTheBestScoreOrASpentProp) {
    Player player;
    player.giftSwitch = false;
    Json::Object record = SavedGameRecord({"cc..d...", "aaa.bb.c", "bb.ddd.a"}, 250);
    record["max_score"] = 900;
    player.Arrange(record);
    player.StartGame();
    BoardBot bot(player);
    ASSERT_EQ(bot.Score(), 250);
    // Spends the hammer; its slot then offers btn_buy, which the last check looks for.
    player.Tap("BattleUI/com_hammer_3/btn_prop");
    ASSERT_TRUE(bot.WaitForTurn());

    player.Tap("BattleUI/btn_pause");
    EXPECT_EQ(player.Text("PauseUI/text_score"), "900");
    player.Tap("PauseUI/btn_quit");
    player.WaitFor("MainUI");
    EXPECT_FALSE(player.IsOpen("BattleUI"));
    EXPECT_FALSE(player.IsOpen("GameOverUI"));
    EXPECT_TRUE(player.State()["game"].IsNull());

    player.Quit();
    // Read after the quit, to show that the board is gone from the record as well.
    EXPECT_EQ(player.Record("blockEntities").Size(), 0u);
    player.Start();
    player.StartGame();
    EXPECT_LT(bot.Score(), 250) << "a fresh board may clear a row or two by itself";
    EXPECT_EQ(player.Text("BattleUI/text_scorenumber"), "900");
    EXPECT_TRUE(player.CanTap("BattleUI/com_hammer_3/btn_buy"));
}

}  // namespace
}  // namespace tarvexo
