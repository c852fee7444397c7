// Every road by which a reward reaches the balance, with the link dropping at its worst moment: after the claim, before
// the change leaves. Each must raise the balance exactly as much as an undisturbed claim does.
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "support/board_bot.h"
#include "support/board_picture.h"
#include "support/outbox_journey.h"
#include "support/player.h"
#include "support/task_list.h"

namespace tarvexo {
namespace {

constexpr int kHour = 3600;

struct Balances {
    int credit = 0;
    double cashCard = 0;

    static Balances Of(Player& player) {
        const server::Account account = player.Account();
        return {account.credit, account.cashCard};
    }
    Balances operator-(const Balances& other) const { return {credit - other.credit, cashCard - other.cashCard}; }
    bool operator==(const Balances&) const = default;
};

void PrintTo(const Balances& balances, std::ostream* out) {
    *out << balances.credit << " diamonds, $" << balances.cashCard;
}

void ArrangeTasks(Player& player) {
    player.tables.Edit("ZQTask", [](Json& rows) {
        rows = Json::Parse(R"([{"id": 1, "type": 1, "taskKey": "Play_N_games", "value": 1, "reward": 11,
                                "rewardPapal": 3}])");
    });
    const Json played = Json::Object{{"Play_N_games", 3}};
    player.Arrange({{"date", "20260304"}, {"daily", played}, {"life", played}});
    player.GoHome();
    player.Tap("MainUI/btn_raffle");
    player.WaitFor("TaskAchievenmentUI");
}

struct Road {
    std::string name;
    bool giftSwitch = false;
    // Runs before the first start.
    std::function<void(Player&)> prepare;
    // From the started game up to the claim; `cut` ends the link at the worst moment.
    std::function<void(Player&, const std::function<void()>& cut)> claim;
};

void PrintTo(const Road& road, std::ostream* out) {
    *out << road.name;
}

// A popup whose video plays, then a fly-in that pays at its end.
std::function<void(Player&, const std::function<void()>&)> PopupWithVideo(const std::string& screen,
                                                                          const std::string& button) {
    return [=](Player& player, const std::function<void()>& cut) {
        player.Open(screen);
        player.Tap(screen + "/" + button);
        player.Wait(1);
        cut();
    };
}

// A popup that pays through the congratulation and its fly-in.
std::function<void(Player&, const std::function<void()>&)> Congratulated(const std::string& screen,
                                                                         const std::string& button) {
    return [=](Player& player, const std::function<void()>& cut) {
        player.Open(screen);
        player.Tap(screen + "/" + button);
        player.Tap("CommonCongratulationUI/btn_get");
        cut();
    };
}

// One move on a saved board: the block at `column`, `row` slides by `columns`, and what it clears pays.
std::function<void(Player&, const std::function<void()>&)> OneMove(const BoardPicture& board, int column, int row,
                                                                   int columns) {
    return [=](Player& player, const std::function<void()>& cut) {
        player.Arrange(SavedGameRecord(board));
        BoardBot bot{player};
        ASSERT_TRUE(bot.WaitForTurn());
        bot.Slide(column, row, columns);
        cut();
    };
}

const Road kRoads[] = {
    {.name = "PiggyBank",
     .prepare =
         [](Player& player) {
             player.tables.Edit("PiggyBankNew", [](Json& rows) {
                 rows = Json::Parse(R"([{"id": 1, "receivingValue": 10, "consumptionDiamondBase": [1, -100]},
                                        {"id": 2, "receivingValue": 25, "consumptionDiamondBase": [1, -300]}])");
             });
             player.tables.SetCommon("PiggyBankNum", 0.1);
         },
     .claim =
         [](Player& player, const std::function<void()>& cut) {
             player.Arrange({{"bankDiamond", 30}});
             player.GoHome();
             PopupWithVideo("PiggyBankUI", "btn_piggybank")(player, cut);
         }},
    {.name = "TaskDiamonds",
     .claim =
         [](Player& player, const std::function<void()>& cut) {
             ArrangeTasks(player);
             player.Tap(TaskRow(0, 0, "btn_claim"));
             cut();
         }},
    {.name = "TaskCashCard",
     .giftSwitch = true,
     .claim =
         [](Player& player, const std::function<void()>& cut) {
             ArrangeTasks(player);
             player.Tap(TaskRow(0, 0, "btn_pp"));
             player.Wait(1);
             cut();
         }},
    {.name = "OfflineIncome",
     .prepare = [](Player& player) { player.tables.SetColumn("OfflineIncome", "number", 7); },
     .claim =
         [](Player& player, const std::function<void()>& cut) {
             player.Focus(false);
             player.Wait(0.1);
             player.Skip(2 * kHour);
             player.Focus(true);
             player.WaitFor("OfflineUI");
             player.Tap("OfflineUI/btn_free");
             player.Wait(1);
             cut();
         }},
    {.name = "LevelUpReceive",
     .claim =
         [](Player& player, const std::function<void()>& cut) {
             player.Open("ReceiveUI");
             player.Tap("ReceiveUI/btn_receive");
             cut();
         }},
    {.name = "Diamonds", .claim = PopupWithVideo("DiamonsUI", "btn_coliect")},
    {.name = "BigDiamonds", .claim = PopupWithVideo("BigDiamonsUI", "btn_collect")},
    {.name = "OpeningLoginBonus",
     .prepare =
         [](Player& player) {
             player.tables.Edit("Openseverrewads", [](Json& rows) {
                 rows[0]["date"] = "2026/03/04";
                 rows[0]["rewardsDiamonds"] = 1000;
             });
         },
     .claim = Congratulated("OpenSeverRewadsUI", "btn_get")},
    {.name = "ServerCheckIn",
     .prepare = [](Player& player) { player.tables.SetColumn("CheckIn", "reward", 100); },
     .claim = Congratulated("CheckInUI", "com_bottomStatus/btn_get")},
    {.name = "SignIn",
     .prepare = [](Player& player) { player.tables.SetColumn("CheckInDaily", "rewardBlackList", 10); },
     .claim =
         [](Player& player, const std::function<void()>& cut) {
             player.Open("SignInUI");
             player.Tap("SignInUI/btn_collect");
             cut();
         }},
    {.name = "TreasureGift", .claim = PopupWithVideo("TreasureGiftUI", "btn_free")},
    // One move completes the row that holds the diamond cell.
    {.name = "BoardDiamonds", .claim = OneMove({"cc....a.", "aaaabbm."}, 6, 1, 1)},
    {.name = "LevelDiamonds",
     .prepare =
         [](Player& player) {
             player.tables.Edit("Level", [](Json& rows) {
                 rows[0]["passCondition"] = 1;
                 rows[1]["diamondValue"] = 17;
             });
         },
     // One move clears a row, which passes the first level.
     .claim = OneMove({"d.aa....", "bbbc..cc"}, 2, 1, 2)},
    {.name = "GiftBoxDiamonds",
     .claim =
         [](Player& player, const std::function<void()>& cut) {
             // The treasure, turned down, leaves its diamonds in the battle screen's gift box for a video.
             player.StartGame();
             player.Open("TreasureGiftUI");
             player.Tap("TreasureGiftUI/btn_close");
             player.Tap("BattleUI/com_giftreward");
             cut();
         }},
};

enum class Fault { kNone, kLinkDrop, kKill };

// What the claim earned, undisturbed, with the link cut at the worst moment and back 8 s later, or with the game
// killed there and started again on its data folder.
Balances Earned(const Road& road, Fault fault) {
    Player player;
    player.giftSwitch = road.giftSwitch;
    if (road.prepare) road.prepare(player);
    player.Start();
    const Balances before = Balances::Of(player);
    bool wasCut = false;
    road.claim(player, [&] {
        if (fault == Fault::kLinkDrop) player.Network(false);
        if (fault == Fault::kKill) {
            player.WaitFor("RewardTransitionUI");  // a second or more
            player.Kill();
        }
        wasCut = fault != Fault::kNone;
    });
    if (fault == Fault::kKill) {
        EXPECT_TRUE(wasCut);
        EXPECT_EQ(Balances::Of(player), before) << "killed before the fly-in ended";
        player.Start();
    } else {
        player.Wait(8);
    }
    if (fault == Fault::kLinkDrop) {
        EXPECT_TRUE(wasCut);
        EXPECT_EQ(Balances::Of(player), before) << "nothing could have reached the server";
        EXPECT_GT(OutboxOf(player)["changes"].Size(), 0u) << "kept on the device meanwhile";
        player.Network(true);
    }
    WaitUntilDelivered(player);
    const Balances earned = Balances::Of(player) - before;
    if (fault == Fault::kKill) {
        player.Restart();
        WaitUntilDelivered(player);
        EXPECT_EQ(Balances::Of(player) - before, earned) << "and never again";
    }
    return earned;
}

class EveryRoad : public testing::TestWithParam<Road> {};

TEST_P(EveryRoad, PaysOnceWhenTheLinkDropsBetweenTheClaimAndTheChange) {
    const Balances undisturbed = Earned(GetParam(), Fault::kNone);
    EXPECT_NE(undisturbed, Balances()) << "the claim pays something";
    EXPECT_EQ(Earned(GetParam(), Fault::kLinkDrop), undisturbed);
}

INSTANTIATE_TEST_SUITE_P(Rewards, EveryRoad, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<Road>& info) { return info.param.name; });

// The roads that mark their claim before the fly-in and pay at its end.
class AFlyInRoad : public testing::TestWithParam<Road> {};

TEST_P(AFlyInRoad, PaysOnceWhenTheGameIsKilledDuringTheFlyIn) {
    const Balances undisturbed = Earned(GetParam(), Fault::kNone);
    EXPECT_NE(undisturbed, Balances()) << "the claim pays something";
    EXPECT_EQ(Earned(GetParam(), Fault::kKill), undisturbed);
}

std::vector<Road> FlyInRoads() {
    std::vector<Road> roads;
    for (const Road& road : kRoads) {
        for (const char* name : {"TaskDiamonds", "TaskCashCard", "SignIn", "OpeningLoginBonus", "LevelUpReceive",
                                 "Diamonds", "BigDiamonds", "PiggyBank", "OfflineIncome", "TreasureGift",
                                 "BoardDiamonds", "LevelDiamonds", "GiftBoxDiamonds"}) {
            if (road.name == name) roads.push_back(road);
        }
    }
    return roads;
}

INSTANTIATE_TEST_SUITE_P(Rewards, AFlyInRoad, testing::ValuesIn(FlyInRoads()),
                         [](const testing::TestParamInfo<Road>& info) { return info.param.name; });

// Killed, or quit with the link down, which makes one last try to send.
class AnEndedGame : public testing::TestWithParam<bool> {};

TEST_P(AnEndedGame, KeepsAClaimAndItsRecordInTheOutboxAndPaysThemOnceAtTheNextStart) {
    const bool isKilled = GetParam();
    Player player;
    player.tables.Edit("PiggyBankNew", [](Json& rows) {
        rows = Json::Parse(R"([{"id": 1, "receivingValue": 10, "consumptionDiamondBase": [1, -100]}])");
    });
    player.Arrange({{"bankDiamond", 30}});
    const int before = player.Account().credit;
    player.GoHome();
    player.Open("PiggyBankUI");
    player.Tap("PiggyBankUI/btn_piggybank");
    player.Wait(1);
    player.Network(false);
    player.Wait(8);
    ASSERT_EQ(OutboxOf(player)["changes"].Size(), 1u);
    EXPECT_EQ(OutboxOf(player)["changes"][0]["data"]["marks"]["bankDiamond"]["value"], 20) << "the claim's mark";
    isKilled ? player.Kill() : player.Quit();
    EXPECT_EQ(player.Account().credit, before);
    EXPECT_EQ(player.Record("bankDiamond"), 30);

    player.Start();
    WaitUntilDelivered(player);
    EXPECT_EQ(player.Account().credit, before + 10);
    EXPECT_EQ(player.Record("bankDiamond"), 20);
    EXPECT_EQ(player.Text("PiggyBankUI/text_diamondnumber"), "");
    player.Restart();
    EXPECT_EQ(player.Account().credit, before + 10) << "and never again";
}

INSTANTIATE_TEST_SUITE_P(RewardDelivery, AnEndedGame, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Killed" : "Quit"; });

// A gift box that runs out pays its diamonds into the piggy bank by a fly-in: a kill during it pays them at the next
// start, once.
TEST(AGiftBoxThatRunsOut, PaysIntoTheBankOnceWhenTheGameIsKilledDuringItsFlyIn) {
    Player player;
    player.tables.SetCommon("comboDiamond", 40);
    player.Arrange({{"bankDiamond", 30}});
    player.StartGame();
    player.Open("TreasureGiftUI");
    player.Tap("TreasureGiftUI/btn_close");
    player.WaitUntil([&] { return player.CanTap("BattleUI/com_giftreward"); }, "the gift box");
    player.WaitFor("RewardTransitionUI");  // when it runs out
    player.Kill();
    EXPECT_EQ(player.Record("bankDiamond"), 30) << "killed before the fly-in ended";

    player.Start();
    player.WaitUntil([&] { return player.Record("bankDiamond") != 30; }, "the bank's payment", 60);
    EXPECT_EQ(player.Record("bankDiamond"), 70);
    player.Restart();
    player.Wait(8);
    EXPECT_EQ(player.Record("bankDiamond"), 70) << "and never again";
}

// The phone prize's fragments are shown by the popup and counted by a fly-in after its video: a game quit or killed as
// the fly-in starts pays them at the next start, once.
class APhonePrize : public testing::TestWithParam<bool> {};

TEST_P(APhonePrize, ShownByTheFlyInIsPaidOnceWhenTheGameEndsBeforeItLands) {
    const bool isKilled = GetParam();
    const auto fragments = [](Player& player) {
        const Json stored = player.Record("iphoneValue");
        return stored == Json() ? 0 : stored.AsDouble();
    };
    const auto waitUntilWritten = [](Player& player) {
        player.WaitUntil(
            [&] {
                const Json outbox = OutboxOf(player);
                return outbox["changes"].Size() == 0 && outbox["batches"].Size() == 0 && outbox["queued"].Size() == 0;
            },
            "the outbox to empty", 60);
    };
    Player player;
    player.giftSwitch = true;
    player.Start();
    player.Open("IphoneUI");  // 2.5 fragments
    EXPECT_EQ(player.Text("IphoneUI/text_pp"), "+2.50");
    player.Tap("IphoneUI/btn_collect");
    player.WaitFor("RewardTransitionUI");
    isKilled ? player.Kill() : player.Quit();
    EXPECT_EQ(fragments(player), 0) << "ended before the fly-in landed";

    player.Start();
    waitUntilWritten(player);
    EXPECT_EQ(fragments(player), 2.5);
    player.Restart();
    waitUntilWritten(player);
    EXPECT_EQ(fragments(player), 2.5) << "and never again";
}

INSTANTIATE_TEST_SUITE_P(RewardDelivery, APhonePrize, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Killed" : "Quit"; });

}  // namespace
}  // namespace tarvexo
