/*
 * Follows the prizes of the card screen from the roll to the balance, first on the rule alone and
 * then in the running game. FlopGame edits the tables so that each draw has a known type and
 * amount. Its tests open the screen by clearing a flop block or by sending its message, tap cards
 * and compare the counter, the balances, the kept changes and the requests sent. Which prize is
 * paid depends on how many cards were opened before, not on the place of the card.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/outbox.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/info_model.h"
#include "game/app/session/tarvex_global.h"
#include "game/puzzle/battle/battle_fixture.h"
#include "game/puzzle/flop/flop_rules.h"

namespace tarvexo {
namespace {

using testing::IsEmpty;

// A roll is held against the running totals 10, 20, 30 and 40 and belongs to the first that is not
// below it: 10 is still the first type, 11 the second.
TEST(FlopRules, ARollOnABoundaryBelongsToTheEarlierType) {
    using enum CardType;
    const int even[] = {10, 10, 10, 10, 0};
    for (const auto& [roll, type] : {std::pair{10, paypal_1}, {11, paypal_2}, {30, diamons_1}, {39, diamons_2}}) {
        EXPECT_EQ(FlopRules::TypeForRoll(even, roll), type) << roll;
    }
    // The first running total is 0 here, so a roll of 0 still gives the first type although its
    // weight is 0.
    const int onlyPhones[] = {0, 0, 0, 0, 5};
    EXPECT_EQ(FlopRules::TypeForRoll(onlyPhones, 0), paypal_1);
    EXPECT_EQ(FlopRules::TypeForRoll(onlyPhones, 4), diamons_2);
}

// The prizes are, in order: $1.25 cash, $3.50 gift card, $2 cash, and $1.25 cash from the stand-in row.
class FlopGame : public BattleFixture {
protected:
    static constexpr const char* kExit = "RewardPrefeb/Button";
    static constexpr const char* kCounter = "RewardPrefeb/text_cardNum";

    FlopGame() {
        tables.Edit("Flop", [](Json& rows) {
            // One list for each draw, then the row that replaces the fourth prize. The weights are
            // large because a roll of 0 would fall to the first type whatever the list says.
            const char* weights[] = {"[1,0,0,0,0]", "[0,0,9999,0,0]", "[0,9999,0,0,0]", "[0,0,0,9999,3]",
                                     "[1,0,0,0,0]"};
            for (std::size_t row = 0; row < std::size(weights); ++row)
                rows[row]["typeWeight"] = Json::Parse(weights[row]);
        });
        // Both ends of each range are equal, so the amounts are fixed as well.
        tables.SetColumn("GpCard", "flopReward1", Json::Parse("[1.25,1.25]"));
        tables.SetColumn("GpCard", "flopReward2", Json::Parse("[2,2]"));
        tables.SetColumn("AzCardCount", "flopReward6", Json::Parse("[3.5,3.5]"));
        tables.SetColumn("AzCardCount", "bigReward", 7);
    }

    static std::string CardAt(int place) { return "RewardPrefeb/card_" + std::to_string(place); }
    static const CommonGlobal& Session() { return CommonGlobal::Instance(); }

    void WaitForCount(const std::string& count) {
        WaitUntil([&] { return Text(kCounter) == count; }, "the counter to read " + count);
    }
};

TEST_F(FlopGame, AClearedFlopBlockDealsFourPrizesThatArePaidInOrder) {
    Play({"d.aa....", "bbbF..cc"});
    MessageLog bigReward(UICtrlDispatcher::Instance(), {UICtrlMsg::AWSUI_Open});
    bot.Slide(2, 1, 2);
    WaitForText("Open 4 boxes to claim $7 Amazon Card");
    EXPECT_TRUE(Shows("+ 1.25"));
    EXPECT_TRUE(Shows("+ 3"));
    EXPECT_FALSE(CanTap(kExit));

    Tap(CardAt(4));
    WaitForCount("1 / 4");
    EXPECT_EQ(Text("BattleUI/com_pp_5/text_battleDiamond"), "$1.25");
    // The first card is free; the other three cost a video each, hence 3 at the end.
    EXPECT_EQ(Prefs().TodayVideo(), 0);
    Tap(CardAt(1));
    WaitForCount("2 / 4");
    EXPECT_EQ(Text("BattleUI/com_diamond_4/text_battleDiamond"), "$3.50");
    Tap(CardAt(3));
    WaitForCount("3 / 4");
    Tap(CardAt(2));
    WaitForCount("");

    // The cash prizes only: 1.25 + 2 + 1.25. The 3.50 goes to the gift card balance.
    EXPECT_EQ(Session().PP(), 4.5);
    EXPECT_EQ(Prefs().TodayVideo(), 3);
    ASSERT_EQ(bigReward.payloads.size(), 1u);
    EXPECT_EQ(bigReward.payloads[0].Get<AWSNumber>(), AWSNumber::card);
    EXPECT_TRUE(bot.WaitForTurn());
}

TEST_F(FlopGame, QuickTapsOpenOneCardAndARefusedVideoNone) {
    Play();
    Videos("skip");
    SendToScreens(UICtrlMsg::Card);
    Tap(CardAt(1));
    // Sent while the first card is still opening, so neither another card nor the exit may react.
    for (const std::string& impatient : {CardAt(2), CardAt(3), std::string(kExit)}) Do("tap " + impatient);
    WaitForCount("1 / 4");
    EXPECT_FALSE(CanTap(CardAt(1)));

    Tap(CardAt(2));
    Wait(5);
    EXPECT_EQ(Text(kCounter), "1 / 4");
    EXPECT_EQ(Sent("C2S_update_spec_coin").size(), 1u);

    Tap(kExit);
    EXPECT_FALSE(TarvexGlobal::Instance().OpenRewardUI);
    EXPECT_TRUE(bot.WaitForTurn());

    SendToScreens(UICtrlMsg::Card);
    EXPECT_EQ(Text(kCounter), "0 / 4");
    Tap(CardAt(1));
    WaitForCount("1 / 4");
    EXPECT_EQ(Session().PP(), 2.5) << "the first card of each game is free";
}

// A prize is kept from the moment its face shows, before the card has turned, so that a game killed then pays it at
// the next start; it leaves once, when the card has turned.
TEST_F(FlopGame, APrizeIsKeptFromTheMomentItsFaceShows) {
    Play({"d.aa....", "bbbF..cc"});
    bot.Slide(2, 1, 2);
    WaitForText("Open 4 boxes to claim $7 Amazon Card");
    // Counts the changes of this amount that still wait in the outbox. Comparing doubles exactly
    // works because 1.25 and 3.5 have exact binary forms.
    const auto kept = [&](double amount) {
        return std::ranges::count_if(Prefs().PendingChanges().Changes(), [&](const Outbox::Change& change) {
            return change.type == "C2S_update_spec_coin" && change.data["change"].AsDouble() == amount;
        });
    };
    for (const auto& [card, amount] : {std::pair{4, 1.25}, {1, 3.5}}) {
        SCOPED_TRACE(amount);
        // Each round must count only its own requests.
        ForgetTraffic();
        Tap(CardAt(card));
        WaitUntil([&] { return kept(amount) == 1; }, "the prize to be kept");
        EXPECT_THAT(Sent("C2S_update_spec_coin"), IsEmpty()) << "the card has not turned yet";
        WaitUntil([&] { return Sent("C2S_update_spec_coin").size() == 1; }, "the prize to leave");
        Wait(1);
        EXPECT_EQ(Sent("C2S_update_spec_coin").size(), 1u);
        // Once sent, the change has to be gone from the outbox, or the next start would pay it
        // again.
        EXPECT_EQ(kept(amount), 0);
    }
    EXPECT_EQ(Session().PP(), 1.25);
    EXPECT_EQ(Session().AWS(), 3.5);
}

TEST_F(FlopGame, BalancesPastEveryRowUseTheLast) {
    Play();
    SPEC_COIN_Basic& balances = InfoModel::Instance().EditSpecCoin();
    // Far above any balance the rows are meant for, so the draw has to settle on the last row
    // instead of finding none.
    balances.PP = balances.AWS = 1e12f;
    EXPECT_EQ(FlopRules::DrawPrize(0).value, 1.25f);
    EXPECT_EQ(FlopRules::DrawPrize(1).value, 3.5f);
}

}  // namespace
}  // namespace tarvexo
