// Whole games on the board, played through the pointer alone.
#include <gmock/gmock.h>

#include "support/board_bot.h"
#include "support/board_picture.h"
#include "support/player.h"

namespace tarvexo {
namespace {

using testing::HasSubstr;

TEST(BoardJourney, ANewPlayerCanOnlyMoveTheHintedBlockAndItClearsARow) {
    Player player;
    player.Start();
    player.StartGame();
    BoardBot bot(player);
    const BoardLayout first = bot.Blocks();
    const Json fixedBlocks = ShippedTable("FiexdBlock");
    for (const Json& block : fixedBlocks.AsArray()) {
        // The blocks that may not move are pushed one step each way, and the layout must be
        // unchanged afterwards. Movable ones are skipped because a slide would alter it.
        if (block["isCanMove"] == true) continue;
        for (const int step : {-1, 1}) bot.Slide(block["positionX"].AsInt(), block["positionY"].AsInt(), step);
    }
    ASSERT_EQ(bot.Blocks(), first);

    // The bot halts at this window, so Move returns false although the move was made; the score
    // above zero shows that it counted.
    bot.stopAt.insert("PPCardUI");
    EXPECT_FALSE(bot.Move()) << "the first move is rewarded";
    EXPECT_GT(bot.Score(), 0);
}

TEST(BoardJourney, AGameIsResumedAfterARestart) {
    Player player;
    // Makes levels pass quickly. Without a level above 1 before the restart, a game begun afresh
    // could not be told from a resumed one by its level.
    player.tables.SetColumn("Level", "passCondition", 1);
    player.Start();
    player.StartGame();
    BoardBot bot(player);
    ASSERT_EQ(bot.Play(5), 5);
    const BoardLayout blocks = bot.Blocks();
    const int score = bot.Score();
    const int level = bot.Level();
    ASSERT_GT(level, 1);

    player.Restart();
    ASSERT_TRUE(bot.WaitForTurn());
    EXPECT_EQ(bot.Blocks(), blocks);
    EXPECT_EQ(bot.Score(), score);
    EXPECT_EQ(bot.Level(), level);
    // The number must also appear on the screen, not just in the game's state.
    player.WaitForText(std::to_string(score));
    EXPECT_FALSE(bot.Preview().empty());
    EXPECT_TRUE(bot.Move());
}

TEST(BoardJourney, ACorruptSaveGivesAFreshGameAndAWarning) {
    const std::pair<const char*, Json> faults[] = {{"x", 7}, {"prefabPtah", "Prefabs/lihe"}, {"y", "low"}};
    for (const auto& [key, value] : faults) {
        Player player;
        // The saved score of 1250 and level 4 are far from a new game's, so a partly restored
        // record would show.
        Json record = SavedGameRecord({"..aa....", "bbbc..dd"}, 1250, 4);
        // One bad field in the first block is enough to drop the whole record.
        record["blockEntities"][size_t{0}][key] = value;
        player.Arrange(record.AsObject());
        player.StartGame();
        BoardBot bot(player);
        ASSERT_TRUE(bot.WaitForTurn());
        EXPECT_EQ(bot.Level(), 1) << key;
        EXPECT_LT(bot.Score(), 1250) << key;
        EXPECT_THAT(player.Log(), HasSubstr("The saved board is dropped")) << key;
        EXPECT_TRUE(bot.Move());
    }
}

// The board and the score at every turn of a game that begins well and is then thrown away. The bot itself checks the
// rules at each of them.
std::vector<std::pair<BoardPicture, int>> PlayWholeGame(int seed, int goodMoves) {
    Player player;
    player.seed = seed;
    // Odd seeds play with the switch on and even seeds with it off.
    player.giftSwitch = seed % 2 == 1;
    // Enough lightning for chains in every game.
    player.tables.SetColumn("SpecialBlockCreate", "functionBlockProbability", 0.15);
    player.Start();
    player.StartGame();
    BoardBot bot(player);
    std::vector<std::pair<BoardPicture, int>> turns;
    // A turn is added after a successful move, so the size counts the moves made: with goodMoves
    // at 4, the moves at sizes 0 to 3 are good and the rest bad. The loop ends when the bot cannot
    // move.
    while (bot.Move(std::ssize(turns) < goodMoves ? BoardBot::Skill::Good : BoardBot::Skill::Bad)) {
        turns.emplace_back(DrawBoard(bot.Blocks()), bot.Score());
    }
    EXPECT_TRUE(player.IsOpen("GameOverUI"));
    return turns;
}

class WholeGames : public testing::TestWithParam<int> {};

TEST_P(WholeGames, KeepToTheRulesAtEveryTurn) {
    const auto turns = PlayWholeGame(GetParam(), 20);
    ASSERT_FALSE(turns.empty());
    EXPECT_GT(turns.back().second, 0);
}

// The end of the range is excluded, which gives seeds 1 to 8, half of them with the gift switch
// on.
INSTANTIATE_TEST_SUITE_P(Seeds, WholeGames, testing::Range(1, 9));

TEST(BoardJourney, TheSameSeedGivesTheSameGame) {
    const auto game = PlayWholeGame(11, 4);
    EXPECT_EQ(PlayWholeGame(11, 4), game);
    // 13 is odd like 11, so the gift switch is the same and the seed alone makes the difference.
    EXPECT_NE(PlayWholeGame(13, 4), game);
}

}  // namespace
}  // namespace tarvexo
