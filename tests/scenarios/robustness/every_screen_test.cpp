// Every name of the driver's `screens` opens without an error and lets the player get back to the board.
#include <gtest/gtest.h>

#include <set>

#include "runtime/io/json_record.h"
#include "scenarios/robustness/way_to_board.h"
#include "support/player.h"

namespace tarvexo {
namespace {

// Each share is a test of its own, so that none is slow.
constexpr int kShares = 16;
constexpr double kTimeToOpen = 1.5;

// These wait by design, for the end of loading, a newer version, or whoever opened them.
const std::set<std::string> kWaiting = {
    "LoadingUI",
    "UpdataUI:forced",
    "CommonMaskUI",
};

// The gift switch, and which share of the names.
class EveryScreen : public testing::TestWithParam<std::tuple<bool, int>> {
protected:
    static void Start(Player& player) {
        player.giftSwitch = std::get<bool>(GetParam());
        player.Start();
    }

    static std::vector<std::string> Names() {
        Player player;
        player.Launch();
        return FromJson<std::vector<std::string>>(player.Do("screens")["names"]);
    }
};

TEST_P(EveryScreen, OpensAndHasAWayBack) {
    const std::vector<std::string> names = Names();
    ASSERT_GT(names.size(), size_t{kShares});
    for (size_t index = std::get<int>(GetParam()); index < names.size(); index += kShares) {
        SCOPED_TRACE(names[index]);
        Player player;
        Start(player);
        EXPECT_NO_THROW({
            player.Open(names[index]);
            player.Wait(kTimeToOpen);
            if (!kWaiting.contains(names[index])) FindWayToBoard(player);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(GiftSwitch, EveryScreen, testing::Combine(testing::Bool(), testing::Range(0, kShares)));

}  // namespace
}  // namespace tarvexo
