// Diamond rewards, skins, the sound switches and the ranking, as a player meets them.
#include <gtest/gtest.h>

#include <utility>

#include "server/local_server.h"
#include "server/store/store.h"
#include "support/player.h"

namespace tarvexo {
namespace {

// Tries to get the reward wrongly in both directions: by videos that were not watched to the end,
// and by repeated taps during one that was.
TEST(DiamondReward, IsPaidOnceAfterAWholeVideoAndItsFlyIn) {
    constexpr const char* kCollect = "DiamonsUI/btn_coliect";
    Player player;
    player.giftSwitch = false;
    // A range with equal ends fixes the amount at 37.
    player.tables.SetColumn("DiamondOutput", "diamondBlockReward", Json::Parse("[37, 37]"));
    player.Start();
    const int before = player.Account().credit;
    player.Open("DiamonsUI");
    EXPECT_EQ(player.Text("DiamonsUI/text_diamon"), "+37");
    EXPECT_FALSE(player.Shows("gift cards"));

    // None of these outcomes may pay, and after each the button must still work, as the next round
    // taps it again.
    for (const char* outcome : {"skip", "fail", "unloaded"}) {
        player.Videos(outcome);
        player.Tap(kCollect);
        player.Wait(5);
        EXPECT_EQ(player.Account().credit, before) << outcome;
    }

    player.Videos("complete");
    player.Wait(3);
    player.Tap(kCollect);
    // Extra taps, here and again during the fly-in, must not start a second reward. Try is used
    // because the button may no longer accept a tap.
    player.Try(std::string("tap ") + kCollect);
    player.WaitFor("RewardTransitionUI");
    // The video is over but the fly-in is not, so nothing is booked yet. The 37 arrive once it has
    // ended.
    EXPECT_EQ(player.Account().credit, before);
    player.Try(std::string("tap ") + kCollect);
    player.WaitForClosed("DiamonsUI");
    player.Wait(6);
    EXPECT_EQ(player.Account().credit, before + 37);
    EXPECT_TRUE(player.Shows(std::to_string(before + 37)));
    // Counts one reward, so the three failed videos used up nothing of the limit.
    EXPECT_EQ(player.Record("diamondBlockLimit"), 1);
    EXPECT_EQ(player.Record("receiveCoinTime"), 1);
}

// List rows count from 0 and skin ids from 1, so the dog in row 1 is skin 2 and row 2 is skin 3.
TEST(Skins, AreUnlockedByAVideoAndKeptOverARestart) {
    constexpr const char* kUnlockDog = "SkinUI/list_skin/1/btn_number";
    Player player;
    player.Start();
    player.Tap("MainUI/btn_skin");
    player.Tap("SkinUI/list_skin/2");
    player.Videos("skip");
    player.Tap(kUnlockDog);
    player.Wait(6);
    // Tapping a locked skin does not put it on, and a skipped video unlocks nothing.
    EXPECT_NE(player.Record("curSkinID"), 3);
    EXPECT_EQ(player.Record("skins"), Json::Parse("[1]"));

    player.Videos("complete");
    player.Tap(kUnlockDog);
    player.WaitUntil([&] { return player.CanTap("SkinUI/btn_exit") && !player.CanTap(kUnlockDog); }, "the unlock");
    player.Restart();
    // The unlock also put the skin on, and both were stored before the restart.
    EXPECT_EQ(player.Record("curSkinID"), 2);

    // The same skin as a level's reward is not listed twice.
    player.Open("ReceiveSkinUI");
    player.Tap("ReceiveSkinUI/btn_receive2");
    player.Open("SkinUI");
    player.Tap("SkinUI/list_skin/0");
    EXPECT_FALSE(player.CanTap(kUnlockDog));
    player.Quit();
    EXPECT_EQ(player.Record("curSkinID"), 1);
    EXPECT_EQ(player.Record("skins"), Json::Parse("[1, 2]"));
}

// Flips the switches over three runs. Starting from on and on, the stored pairs are off and off,
// then on and off, then off and on. A run that forgot the stored values and began with both on
// would store off for the sound in the second run.
TEST(SoundSwitches, HoldOverARestart) {
    constexpr int kOn = 1;
    constexpr int kOff = 2;
    Player player;
    // A tap flips what the screen shows, so what it stores tells what the run began with.
    const auto flipInANewRun = [&](std::initializer_list<const char*> switches) {
        player.Start();
        player.GoHome();
        player.Tap("BasicInfoUI/com_Info/com_user/btn_lv");
        for (const char* name : switches) player.Tap(std::string("CareerUI/") + name);
        player.Quit();
        // Read after Quit, from the settings file on the device instead of the account's record.
        const Json stored = Json::Parse(ReadFile(player.DataDir() / "device_settings.json"))["ints"];
        return std::pair{stored["AudioMgr_isOpenEffect"].AsInt(), stored["AudioMgr_isOpenBGM"].AsInt()};
    };
    EXPECT_EQ(flipInANewRun({"btn_sound", "btn_music"}), std::pair(kOff, kOff));
    EXPECT_EQ(flipInANewRun({"btn_sound"}), std::pair(kOn, kOff));
    EXPECT_EQ(flipInANewRun({"btn_sound", "btn_music"}), std::pair(kOff, kOn));
}

TEST(Ranking, ShowsTwoPlayersOfOneServerToEachOther) {
    // Declared before the server, and the server before the players, so that destruction in
    // reverse order stops the games first and removes the database's folder last.
    const TempFolder folder;
    server::ServerOptions options;
    options.databaseFile = folder / "server.db";
    options.clock = [] { return kTestStartTime; };
    server::LocalServer server(options);

    Player players[2];
    for (Player& player : players) {
        player.serverUrl = server.Urls().at(0);
        player.Start();
    }
    std::vector<std::string> names;
    // Writes the scores straight into the store, without any play: 1200 for the first account and
    // 2400 for the second.
    server.WithStore([&](server::Store& store) {
        for (const server::Account& account : store.Accounts()) {
            names.push_back(account.DisplayName());
            store.SetRecordValue(account.id, "max_score", static_cast<int>(names.size()) * 1200);
        }
    });

    for (const auto& [index, ownScore] : {std::pair{0, "1200"}, {1, "2400"}}) {
        Player& player = players[index];
        player.Open("RankUI");
        player.WaitForText(ownScore);
        // The higher score leads, so the second account stands in row 0 for both players. The own
        // row differs, as it follows the player who is looking.
        EXPECT_EQ(player.Text("RankUI/list_rank/0/text_name"), names.at(1));
        EXPECT_EQ(player.Text("RankUI/list_rank/1/text_name"), names.at(0));
        EXPECT_EQ(player.Text("RankUI/com_myRank/text_name"), names.at(index));
        EXPECT_EQ(player.Text("RankUI/com_myRank/text_number"), ownScore);
        player.Tap("RankUI/btn_close");
        player.WaitForClosed("RankUI");
    }
}

}  // namespace
}  // namespace tarvexo
