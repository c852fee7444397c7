#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/board_bot.h"
#include "support/board_picture.h"
#include "support/player.h"

namespace tarvexo {
namespace {

class CashBlock : public testing::Test {
protected:
    // The first row of the cash table pays 1.25 for nothing, the others for a video. New rows bring no special block,
    // whose window might win over that of the block under test.
    CashBlock() {
        for (const char* cap : {"paypalBlockMax", "awsBlockMax", "flopBlockMax", "slotBlockMax", "giftBlockMax"})
            player.tables.SetCommon(cap, 0);
        player.tables.Edit("GpCard", [](Json& rows) {
            for (size_t i = 0; i < rows.Size(); ++i) {
                rows[i]["rewardRange"] = Json::Array{1.25, 1.25};
                rows[i]["isVideo"] = i == 0 ? 0 : 1;
            }
            rows[0]["level"] = 1;
        });
        player.tables.SetCommon("paypalSpreedLimit", 0);
        player.tables.SetConstant("NewModel", "isPaypalNewModelOpen", 0);
    }

    // Resumes a game in which one move completes the row of that block, and makes the move.
    void ClearBlock(char block) {
        player.Arrange(SavedGameRecord({"cc....a.", std::string("aaaabb") + block + "."}));
        ASSERT_TRUE(bot.WaitForTurn());
        bot.Slide(6, 1, 1);
    }

    std::string CashCounter() { return player.Text("BattleUI/com_pp_5/text_battleDiamond"); }

    Player player;
    BoardBot bot{player};
};

TEST_F(CashBlock, PaysFreeThenForAVideoAndTheServerAgreesWithTheScreen) {
    ClearBlock('P');
    player.WaitForText("FREE");
    player.Tap("PPCardUI/btn_collect");
    player.WaitForClosed("PPCardUI");
    ASSERT_TRUE(bot.WaitForTurn());
    EXPECT_EQ(CashCounter(), "$1.25");
    EXPECT_EQ(player.Account().cashCard, 1.25);

    ClearBlock('P');
    player.Videos("skip");
    player.Tap("PPCardUI/btn_collect");
    player.Wait(4);
    EXPECT_EQ(player.Account().cashCard, 1.25);
    player.Videos("complete");
    player.Tap("PPCardUI/btn_collect");
    player.WaitForClosed("PPCardUI");
    ASSERT_TRUE(bot.WaitForTurn());
    EXPECT_EQ(CashCounter(), "$2.50");
    EXPECT_EQ(player.Account().cashCard, 2.5);
    EXPECT_TRUE(bot.Move());
}

// The count writes the value in the cash card's format, two decimals and nothing around them. The battle screen writes
// the balance in its own, with the "$", when the server's answer comes and once the count is over.
TEST_F(CashBlock, ItsCounterCountsInTwoDecimals) {
    ClearBlock('P');
    player.Tap("PPCardUI/btn_collect");
    player.WaitFor("RewardTransitionUI");
    // The fly-in lifts the counter out of its screen while it counts.
    const auto liftedCounter = [this] {
        const Json state = player.State();
        for (const auto& [path, text] : state["texts"].AsObject()) {
            if (path.ends_with("com_pp_5/text_battleDiamond")) return text.AsString();
        }
        return std::string();
    };
    std::set<std::string> shown;
    for (; player.IsOpen("RewardTransitionUI"); player.Wait(0.05)) shown.insert(liftedCounter());
    EXPECT_THAT(shown, testing::Each(testing::AnyOf("$1.25", testing::MatchesRegex("[0-9]+\\.[0-9][0-9]"))));
    EXPECT_THAT(shown, testing::Contains(testing::Not(testing::AnyOf("0.00", "1.25")))) << "read in mid-count";
    EXPECT_EQ(CashCounter(), "$1.25");
}

TEST_F(CashBlock, ASlotBlockSpinsPaysAndGivesTheBoardBack) {
    player.tables.SetColumn("NewSlot", "slotType", Json::Array{2, 2, 2});
    player.tables.SetColumn("NewSlot", "rewardType", 2);
    player.tables.SetColumn("GpCard", "slotType2", 3.5);
    ClearBlock('S');
    player.Tap("SlotUI/btn_an");
    player.Tap("PPCardUI/btn_collect");
    player.WaitForClosed("SlotUI");
    EXPECT_EQ(CashCounter(), "$3.50");
    EXPECT_EQ(player.Account().cashCard, 3.5);
    EXPECT_TRUE(bot.Move());
}

}  // namespace
}  // namespace tarvexo
