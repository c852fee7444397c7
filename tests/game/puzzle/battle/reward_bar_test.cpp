/*
 * Checks the reward bar and the gift box of the battle screen. The first two tests call the rules
 * and the model directly with plain values and need no game. The others start a battle in SetUp,
 * after editing the tables, then change the score or hand over a gift by message and watch the
 * windows, labels and record that follow.
 */
#include "framework/core/app/module_mgr.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/activity_tables.h"
#include "game/puzzle/battle/battle_ctrl.h"
#include "game/puzzle/battle/battle_fixture.h"
#include "game/puzzle/battle/battle_model.h"
#include "game/puzzle/battle/prop_stock.h"
#include "game/puzzle/battle/reward_bar_rules.h"
#include "game/puzzle/world/battle_data_mgr.h"

namespace tarvexo {
namespace {

using namespace UICtrlMsg_Logic;

// Two groups of four, 100 to 800 and 1000 to 4000; the bar shows one group at a time.
const std::vector<int> kMilestones{100, 200, 400, 800, 1000, 2000, 3000, 4000};

// Each stage fills a quarter of the bar, in proportion to the way from the milestone before it:
// 150 is half way from 100 to 200, so 25 + 12.5 = 37.5. The first stage of a group is measured
// from zero, so 900 of 1000 gives 22.5. At exactly 800 the first group is still the full one, but
// the labels already show the next, from 1000. The last column counts milestones reached, from 0
// for none.
TEST(RewardBarRules, PlacesTheBestScoreWithinItsGroup) {
    const struct {
        float best;
        int stage;
        float fill;
        int firstLabel;
        int reached;
    } cases[] = {{0, 1, 0, 100, 0},      {100, 1, 25, 100, 1},     {150, 2, 37.5f, 100, 1},  {300, 3, 62.5f, 100, 2},
                 {800, 4, 100, 1000, 4}, {900, 1, 22.5f, 1000, 4}, {3500, 4, 87.5f, 1000, 7}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.best);
        const RewardBarRules::Group group = RewardBarRules::FilledGroup(kMilestones, each.best).value();
        EXPECT_EQ(RewardBarRules::StageOf(group, each.best), each.stage);
        EXPECT_FLOAT_EQ(RewardBarRules::FillOf(group, each.best), each.fill);
        EXPECT_EQ(RewardBarRules::LabelledGroup(kMilestones, each.best).value().front(), each.firstLabel);
        EXPECT_EQ(RewardBarRules::LastReached(kMilestones, each.best), each.reached);
    }
    EXPECT_FALSE(RewardBarRules::FilledGroup(kMilestones, 4001));
    // Seven milestones leave the second group with three, and 900 would need that group.
    EXPECT_FALSE(RewardBarRules::FilledGroup(std::span(kMilestones).first(7), 900)) << "a broken group is not shown";
}

TEST(BankLoss, IsWhatTheStagesNotYetPassedHold) {
    PiggyBankNewVO bank;
    // The stages end at 10, 20, 30 and 40. The amounts 1, 2, 4 and 8 give a different sum for each
    // set of stages, so a result tells which ones were counted. A stage is passed only above its
    // end: 10 still loses all 15, 11 loses 14.
    bank.firstRate = bank.secondRate = bank.thirdRate = bank.fourthRate = 10;
    bank.firstGet = 1;
    bank.secondGet = 2;
    bank.thirdGet = 4;
    bank.fourthGet = 8;
    BattleModel model;
    model.bankVO = &bank;
    for (const auto& [rate, loss] : {std::pair{0, 15}, {10, 15}, {11, 14}, {30, 12}, {40, 8}, {41, 0}}) {
        model.bankRate = rate;
        EXPECT_EQ(model.BankLoss(), loss) << rate;
    }
}

class RewardBar : public BattleFixture {
protected:
    void SetUp() override {
        tables.Edit("LongTermReward", [](Json& rows) {
            // Replaces the rows with which the fixture keeps rewards out of reach; ids run from 1
            // to 8.
            Json::Array edited;
            for (const int score : kMilestones) {
                const int id = static_cast<int>(edited.size()) + 1;
                edited.emplace_back(Json::Object{{"id", id}, {"topScore", score}, {"paypalReward", 1}});
            }
            rows = edited;
        });
        Play();
    }

    // How many rewards that score is offered.
    std::size_t Reach(int score) {
        MessageLog offers(UICtrlDispatcher::Instance(), {UICtrlMsg::PPcardUI_Open});
        // Sets the score itself, not an addition to it, and needs no move.
        BattleDataMgr::Instance().battleData.ChangeCurScore(score);
        Wait(0.3);
        for (const Payload& source : offers.payloads)
            EXPECT_EQ(source.Get<PaypalNumber>(), PaypalNumber::longTermReward);
        const std::size_t count = offers.ids.size();
        bot.WaitForTurn();
        return count;
    }

    std::string FirstLabel() { return Text("BattleUI/com_diamondsBar/gp_progresssStage1/text_progresssStage1"); }
};

TEST_F(RewardBar, OffersOneRewardForEachAdvanceIncludingTheLast) {
    EXPECT_EQ(Reach(99), 0u);
    // Passes 100, 200 and 400 at once: the index goes to 3, but only one reward is offered.
    EXPECT_EQ(Reach(400), 1u);
    EXPECT_EQ(Prefs().LongTermGpCardCurrentIndex(), 3);
    EXPECT_TRUE(Prefs().BankThirdGetTrue());
    EXPECT_EQ(Reach(799), 0u);
    EXPECT_EQ(FirstLabel(), "100");
    EXPECT_EQ(Reach(800), 1u);
    EXPECT_EQ(FirstLabel(), "1000");
    EXPECT_TRUE(TarvexGlobal::Instance().Slot);

    // Reaching the last milestone still pays, and only then does the bar go, leaving its label
    // empty.
    EXPECT_EQ(Reach(4000), 1u);
    EXPECT_EQ(Prefs().LongTermGpCardCurrentIndex(), 8);
    EXPECT_EQ(FirstLabel(), "");
    EXPECT_FALSE(TarvexGlobal::Instance().Slot);
    EXPECT_EQ(Reach(5000), 0u);
}

TEST_F(RewardBar, AScoreAboveEveryGroupOnlyHidesTheBar) {
    EXPECT_EQ(Reach(800), 1u);
    // Just above the last milestone there is no group to show, so nothing is offered and the index
    // stays at 4, unlike at exactly 4000.
    EXPECT_EQ(Reach(4001), 0u);
    EXPECT_EQ(Prefs().LongTermGpCardCurrentIndex(), 4);
    EXPECT_EQ(FirstLabel(), "");
    EXPECT_FALSE(TarvexGlobal::Instance().Slot);
}

TEST_F(RewardBar, TheRowLightFliesToTheStageBeingClimbed) {
    const auto target = [] {
        SendToControllers(BattleUI_RefreshComDiamondsBarPos);
        return BattleDataMgr::Instance().bankRatePos;
    };
    const glm::vec2 first = target();
    // 500 lies between 400 and 800, in the fourth stage. The position is worked out when the
    // message is sent, so target has to be called again.
    Prefs().SetMax_score(500);
    const glm::vec2 fourth = target();
    EXPECT_GT(fourth.x, first.x + 300);
    EXPECT_LT(first.y, 250) << "measured from the top";
}

class GiftBox : public BattleFixture {
protected:
    static constexpr const char* kBox = "BattleUI/com_giftreward";

    void SetUp() override {
        giftSwitch = false;
        // A gift lasts three seconds, and diamonds are paid in units of ten.
        tables.SetCommon("giftTime", 3);
        tables.SetColumn("TreasureBlockNew", "diamindNum", 10);
        Play();
    }

    void HandOver(GiftType type, int count) {
        // The count has to be in place before the message, which carries only the kind of gift.
        // Returning at 2.5s means that the box is up and its countdown runs.
        BattleDataMgr::Instance().giftCount = count;
        SendToScreens(BattleUI_BlockRewardAni, RewardData{.name = "icon_hammer", .giftType = type});
        WaitForTick("2.5s");
    }

    void WaitForTick(const std::string& text) {
        // Steps of 0.05 are shorter than a tick of the countdown, so none is missed; it gives up
        // after 600 steps, or 30 seconds.
        for (int frame = 0; frame < 600 && !Shows(text); ++frame) Wait(0.05);
        ASSERT_TRUE(Shows(text));
    }

    static bool CanClose() { return ModuleMgr::UICtrl<BattleUICtrl>().IsCanClose(); }
};

TEST_F(GiftBox, AVideoCollectsWholeUnitsOfDiamonds) {
    const int before = Prefs().credit;
    HandOver(GiftType::Diamind, 25);
    Tap(kBox);
    Wait(6);
    // 25 holds two whole units of ten, so 20 arrive. The other 5 are not banked either.
    EXPECT_EQ(Prefs().credit, before + 20);
    EXPECT_EQ(Prefs().BankDiamond(), 0);
    EXPECT_EQ(Prefs().TodayVideo(), 1);
}

TEST_F(GiftBox, PropsNeedTheWholeVideoAndArriveEvenIfTheGameEnds) {
    MessageLog done(CtrlDispatcher::Instance(), {GamePlayMsg::CheckGiftTimeDown});
    Videos("skip");
    HandOver(GiftType::ThreeProp, 2);
    Tap(kBox);
    Wait(6);
    EXPECT_EQ(PropStock::Count(PropStock::kDecompose), 1);
    // A skipped video gives no props but still settles the gift, once. Taking the ids also empties
    // the log, so the wait below sees only the second video.
    EXPECT_EQ(done.TakeIds().size(), 1u);

    Videos("complete");
    HandOver(GiftType::ThreeProp, 2);
    Tap(kBox);
    WaitUntil([&] { return !done.ids.empty(); }, "the video to end");
    // Closes the battle before the props have arrived; the two must still be added to the one in
    // stock.
    SendToScreens(BattleUI_Close);
    Wait(2.5);
    EXPECT_EQ(PropStock::Count(PropStock::kDecompose), 3);
}

TEST_F(GiftBox, DiamondsThatRunOutGoToTheBankBeforeTheGameMayEnd) {
    HandOver(GiftType::Diamind, 25);
    EXPECT_TRUE(CanClose());
    SendToScreens(RenewalUI_Open);
    WaitForTick("0.9s");
    // The window is closed while the gift still counts down. Once the gift is settled it must be
    // open again without being asked for.
    SendToScreens(RenewalUI_Close);
    WaitUntil(&CanClose, "the gift to be settled");
    EXPECT_TRUE(IsOpen("RenewalUI"));
    // All 25 are banked, with no rounding to units as after a video.
    EXPECT_EQ(Prefs().BankDiamond(), 25);
    EXPECT_EQ(Text("BattleUI/com_diamond_4/text_battleDiamond"), std::to_string(Prefs().credit));
}

TEST_F(GiftBox, ItsCountdownShowsTheLastTickBeforeTheGiftRunsOut) {
    MessageLog done(CtrlDispatcher::Instance(), {GamePlayMsg::CheckGiftTimeDown});
    HandOver(GiftType::ThreeProp, 2);
    const std::string seconds = std::string(kBox) + "/text_second";
    WaitUntil([&] { return Text(seconds) == "0s"; }, "the last tick");
    EXPECT_TRUE(done.ids.empty());
    // Slightly longer than one tick, enough for the box to go and the gift to be settled.
    Wait(0.15);
    EXPECT_EQ(Text(seconds), "") << "the box has gone";
    EXPECT_EQ(done.ids.size(), 1u);
}

TEST_F(GiftBox, APropGiftCanFlyStraightToItsButton) {
    BattleDataMgr::Instance().giftCount = 2;
    // Gives the flight its starting point; the next message sends the prop to the magnet button
    // without box or video. The number rises only on arrival, so it is 1 after 1.5 seconds and 3 a
    // second later.
    SendToScreens(BattleUI_BlockRewardInitPos, glm::vec3(360, 640, 0));
    SendToScreens(BattleUI_RewardPropPos,
                  RewardData{"icon_magnet", BattleDataMgr::Instance().twoPropPos, GiftType::TwoProp});
    Wait(1.5);
    EXPECT_EQ(Text("BattleUI/com_magnet_2/text_number"), "1");
    Wait(1);
    EXPECT_EQ(Text("BattleUI/com_magnet_2/text_number"), "3");
}

}  // namespace
}  // namespace tarvexo
