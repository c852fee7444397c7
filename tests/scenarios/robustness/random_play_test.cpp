// Seeded random play: no crash, no error, and always a way back to the board. Each seed is a new installation.
// The long form: TARVEXO_RANDOM_ACTIONS in all, from TARVEXO_RANDOM_SEED on.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "scenarios/robustness/long_form.h"
#include "scenarios/robustness/monkey.h"

namespace tarvexo {
namespace {

// The most that one installation plays. A longer run goes on with a fresh one, so a failure takes
// at most this many actions to replay.
constexpr int kActionsPerSeed = 2500;
constexpr int kActionsBetweenChecks = 250;

enum class Start { NewPlayer, Rich, WithoutGifts, RichVeteran };
// Must equal the number of Start values, as a seed's remainder is cast straight to Start: seed 6
// gives 2, WithoutGifts.
constexpr int kStarts = 4;

void ShortenCoolDowns(TableOverrides& tables) {
    tables.Edit("Common", [](Json& rows) {
        for (Json& row : rows.AsArray()) {
            // Whole-number division: 90 becomes 3, and anything from 0 to 29 becomes 0.
            if (row["key"].AsString().ends_with("CoolTime")) row["value"] = row["value"].AsInt() / 30;
        }
    });
}

void Prepare(RecordedPlayer& player, int seed) {
    const auto start = static_cast<Start>(seed % kStarts);
    player.seed = seed;
    player.giftSwitch = start != Start::WithoutGifts;
    if (start == Start::Rich || start == Start::RichVeteran) {
        // A veteran has the first-redeem offers behind them, and so sees the order pages.
        const bool isVeteran = start == Start::RichVeteran;
        ShortenCoolDowns(player.tables);
        player.Arrange(
            [](server::Account& account) {
                account.credit = 60'000;
                account.cashCard = 1200;
                account.giftCard = 400;
            },
            {{"isNewPlayer", false},
             {"isOpenRedeem", true},
             {"allVideo", 40},
             {"allActiveDays", 5},
             {"firstRedeem", isVeteran},
             {"awsFirstRedeem", isVeteran}});
    }
    player.startPopups = true;
}

void PlayAtRandom(int seed, int actions) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    RecordedPlayer player;
    Prepare(player, seed);
    try {
        player.BeginRun();
        Monkey monkey(player, seed);
        for (int action = 1; action <= actions; ++action) {
            monkey.Act();
            // A run of 400 actions is checked after 250 and again after 400, so a short last
            // stretch is covered too.
            if (action % kActionsBetweenChecks == 0 || action == actions) monkey.ExpectWayToBoard();
        }
        player.Quit();
    } catch (const std::exception& error) {
        // The seed in the name keeps one failing seed's replay from replacing another's. The error
        // ends here as a test failure, so later seeds are still played.
        const auto folder = std::filesystem::temp_directory_path() / fmt::format("tarvexo-seed-{}", seed);
        ADD_FAILURE() << error.what() << "\nto replay: " << player.WriteReplay(folder).string();
    }
}

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, BreaksNothing) {
    constexpr int kShortFormActions = 1600;
    int seed = NumberFromEnvironment("TARVEXO_RANDOM_SEED", 0) + GetParam();
    int actions = NumberFromEnvironment("TARVEXO_RANDOM_ACTIONS", kShortFormActions) / kStarts;
    // With 20000 actions from seed 0, instance 1 gets 5000: 2500 on seed 1, then 2500 on seed 5.
    // Stepping by kStarts keeps the kind of start and keeps the instances off each other's seeds.
    for (; actions > 0; actions -= kActionsPerSeed, seed += kStarts)
        PlayAtRandom(seed, std::min(actions, kActionsPerSeed));
}

INSTANTIATE_TEST_SUITE_P(EachStart, RandomPlay, testing::Range(0, kStarts));

}  // namespace
}  // namespace tarvexo
