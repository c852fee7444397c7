// Journeys through the home screen, with real restarts.
#include <gtest/gtest.h>

#include "support/board_bot.h"
#include "support/board_picture.h"
#include "support/player.h"

namespace tarvexo {
namespace {

constexpr const char* kBarDiamonds = "BasicInfoUI/com_Info/text_diamond";

TEST(HomeJourney, OnlyTheFirstStartShowsTheHomeScreen) {
    Player player;
    player.Start();
    player.WaitFor("MainUI");
    EXPECT_TRUE(player.IsOpen("BasicInfoUI"));
    EXPECT_EQ(player.HostCalls("showBannerAdView").size(), 1u);
    EXPECT_EQ(player.Messages("C2S_clear_push").size(), 1u);

    // From the second start on, the game goes straight to the board.
    player.Restart();
    player.WaitFor("BattleUI");
    EXPECT_FALSE(player.IsOpen("MainUI"));
    EXPECT_FALSE(player.IsOpen("BasicInfoUI"));
}

TEST(HomeJourney, TheStartUpPopupsCanAllBeClosedOnTheWayHome) {
    Player player;
    player.startPopups = true;
    player.Start();
    player.GoHome();
    // A day later the daily popups are due again, so the way home is cleared twice.
    player.Restart(kSecondsPerDay);
    player.GoHome();
    // Time for a late popup to open, which would cover the button.
    player.Wait(2);
    EXPECT_TRUE(player.CanTap("MainUI/btn_play"));
}

TEST(HomeJourney, ASavedGameResumesAndGoingHomeForgetsIt) {
    // Neither row is full, so nothing clears before the picture is compared.
    const BoardPicture board{"aa......", "bbbc..dd"};
    Player player;
    player.Arrange(SavedGameRecord(board));
    BoardBot bot(player);
    ASSERT_TRUE(bot.WaitForTurn());
    EXPECT_EQ(DrawBoard(bot.Blocks()), board);
    player.Quit();
    // The record is written by the time Quit returns. A missing value passes too; it just must not
    // be true.
    EXPECT_NE(player.Record("isFirstToMain"), true);

    player.Start();
    player.GoHome();
    EXPECT_TRUE(player.IsOpen("BasicInfoUI"));
    player.Quit();
    // Going home has emptied the saved board, so there is nothing left to resume.
    EXPECT_TRUE(player.Record("blockEntities").AsArray().empty());
}

TEST(HomeJourney, ARewardReachesTheServerAndTheBarAndIsThereAfterARestart) {
    Player player;
    player.giftSwitch = false;
    player.Arrange([](server::Account& account) { account.credit = 500; });
    player.GoHome();
    EXPECT_EQ(player.Text(kBarDiamonds), "500");

    player.Open("CommonCongratulationUI");
    player.WaitForText("You've got 120 Diamonds");
    player.Tap("CommonCongratulationUI/btn_get");
    // The tap alone credits nothing. The 120 diamonds arrive when the fly-in closes, and 500
    // becomes 620 on the server and in the bar.
    EXPECT_EQ(player.Account().credit, 500);
    player.WaitForClosed("RewardTransitionUI");
    // Gives the request a moment to reach the server after the screen has closed.
    player.Wait(0.2);
    EXPECT_EQ(player.Account().credit, 620);
    EXPECT_EQ(player.Text(kBarDiamonds), "620");

    player.Restart();
    player.GoHome();
    EXPECT_EQ(player.Text(kBarDiamonds), "620");
}

TEST(HomeJourney, QuittingInTheMiddleOfAFlyInIsClean) {
    Player player;
    player.Start();
    player.GoHome();
    player.Open("CommonCongratulationUI");
    player.Tap("CommonCongratulationUI/btn_get");
    // Long enough for the fly-in to be under way, too short for it to end.
    player.Wait(0.7);
    player.Quit();
    EXPECT_EQ(player.Log().find("[error"), std::string::npos);
    EXPECT_EQ(player.Log().find("[exception"), std::string::npos);
}

TEST(HomeJourney, AWholeGameWithoutGiftsEndsInALevelUpAndAtHome) {
    Player player;
    player.giftSwitch = false;
    // Any score at all is worth exactly one level.
    player.tables.Edit("Grade", [](Json& rows) {
        // Id 1 asks for 1 and id 2 for 2000000, so a score of 5000, say, reaches level 2 and stays
        // there.
        for (Json& row : rows.AsArray()) row["experienceValue"] = row["id"] == 1 ? 1 : 1000000 * row["id"].AsInt();
    });
    player.Start();
    player.StartGame();
    EXPECT_FALSE(player.IsOpen("MainUI"));
    EXPECT_FALSE(player.IsOpen("BasicInfoUI"));

    BoardBot bot(player);
    bot.Play(3);
    bot.PlayToGameOver();
    // Read while the game-over screen is open, to be compared with the home screen later.
    const int score = std::stoi(player.Text("GameOverUI/text_number"));
    EXPECT_GT(score, 0);

    // The level-up, its reward and the skin come one after another and cover the home button until
    // each is taken.
    player.WaitForText("Congratulations on unlocking the new level");
    player.Tap("CommonCongratulationUI/btn_get");
    player.Tap("ReceiveUI/btn_receive");
    player.Tap("ReceiveSkinUI/btn_receive2");
    player.Tap("GameOverUI/btn_home");
    player.GoHome();
    player.Wait(2);
    EXPECT_EQ(player.Text("MainUI/text_number"), std::to_string(score));
    EXPECT_EQ(player.Text("BasicInfoUI/com_Info/com_user/text_level"), "2");
    EXPECT_GT(player.Account().credit, 0);
    // The amount depends on how the game went, so the bar is compared with the server and not with
    // a fixed number.
    EXPECT_EQ(player.Text(kBarDiamonds), std::to_string(player.Account().credit));

    player.StartGame();
    // The same bot reads the second game, which must not carry over the first one's score.
    EXPECT_EQ(bot.Score(), 0);
}

}  // namespace
}  // namespace tarvexo
