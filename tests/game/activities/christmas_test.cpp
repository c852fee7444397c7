/*
 * Checks the Christmas event's phone fragments: how an amount is drawn, which wheel cell it stops
 * on, and how it is announced, stored and capped. The constructor puts small tables in place
 * before the app starts. Some tests then ask the model for figures, while others send rewards
 * through the controller and wait for the banner and the fly-in. The random source is replaced
 * where exact amounts are compared, and given back afterwards.
 */
#include "game/activities/christmas/christmas_ctrl.h"

#include "framework/core/app/module_mgr.h"
#include "game/activities/christmas/christmas_model.h"
#include "game/app/app_fixture.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/tables/activity_tables.h"
#include "runtime/engine/random.h"

namespace tarvexo {
namespace {

class ChristmasRules : public AppFixture {
protected:
    ChristmasRules() {
        tables.SetColumn("ChristmasSign", "reward", 2);
        tables.SetColumn("ChristmasTask", "reward", 4);
        tables.Edit("ChristmasSpin", [](Json& rows) {
            rows = Json::Parse(R"([{"id": 1, "type": 2, "reward": [1, 2]}, {"id": 2, "type": 1, "reward": [2, 9]},
                                   {"id": 3, "type": 1, "reward": [0, 2]}, {"id": 4, "type": 2, "reward": [5, 6]}])");
        });
        tables.Edit("ChristmasSpinData", [](Json& rows) {
            rows =
                Json::Parse(R"([{"id": 1, "phone": 10, "probability": 1, "rewardRange": [1, 5], "rewardAverage": 3}])");
        });
        Start();
    }

    static ChristmasActivityModel& Model() { return ModuleMgr::Model<ChristmasActivityModel>(); }
    static ChristmasActivityUICtrl& Ctrl() { return ModuleMgr::UICtrl<ChristmasActivityUICtrl>(); }
};

TEST_F(ChristmasRules, AnAmountStopsOnItsCellOrElseOnTheLowestFragmentCell) {
    const struct {
        float amount;
        int type;
        // A range includes its lower end but not its upper: 1 of type 2 stops on cell 0, while 2
        // of type 2 fits no cell of its type. Whatever fits nowhere goes to cell 2, the type 1
        // cell that starts at 0, as 9 of type 1 does.
        int cell;
    } cases[] = {{1, 2, 0},  {5.5f, 2, 3}, {2, 2, 2},     {4, 2, 2}, {0.2f, 2, 2},
                 {90, 2, 2}, {2, 1, 1},    {1.99f, 1, 2}, {9, 1, 2}};
    for (const auto& [amount, type, cell] : cases) {
        EXPECT_EQ(Model().GetCurIndex(Model().GetVoList(), amount, type), cell) << amount << " of type " << type;
    }
}

TEST_F(ChristmasRules, EachFragmentDrawLeansAgainstTheLastUntilTheTableEnds) {
    Random::Replace([] { return 0.75; });
    // The range is 1 to 5 with an average of 3, so 1 + 0.75 * 4 = 4. A draw above the average
    // becomes the next upper end: 1 + 0.75 * 3 = 3.25, then 1 + 0.75 * 2.25 = 2.69 when rounded.
    // That is below the average and becomes the lower end: 2.69 + 0.75 * 2.31 = 4.42.
    EXPECT_FLOAT_EQ(Model().CanGetPhone(), 4);
    EXPECT_FLOAT_EQ(Model().CanGetPhone(), 3.25f);
    EXPECT_FLOAT_EQ(Model().CanGetPhone(), 2.69f);
    EXPECT_FLOAT_EQ(Model().CanGetPhone(), 4.42f);
    // 10.5 is past the table's only row, which ends at 10, so nothing is drawn.
    Prefs().SetChristmasSpinPhoneValue(10.5f);
    EXPECT_EQ(Model().CanGetPhone(), 0);
    Random::Replace({});
}

TEST_F(ChristmasRules, ASpinLeavesTheShareOfSignInsAndTasksAlone) {
    Random::Replace([] { return 0.75; });
    // Seven sign-ins of 2 and five tasks of 4 are set aside, which leaves room for 4. A first draw
    // at 0.75 is exactly 4, and already that is too much.
    Prefs().SetIphoneValue(100 - 7 * 2 - 5 * 4 - 4);
    Model().SetRewardIndex();
    EXPECT_EQ(Model().curIndex, 2);
    EXPECT_EQ(Model().GetReward(ChristmasActivityModel::kFragmentCell), 0);
    Random::Replace({});
}

TEST_F(ChristmasRules, FragmentsArriveAfterThePageHasClosedAndAreAnnouncedButNotPaidAboveTheCap) {
    ChristmasSpinConstVOStatic::christmasPuzzleRange = {0, 10};
    Open("ChristmasActivityUI");
    Ctrl().GetPhoneReward(8, false);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::Iphone12UI_Close);
    Wait(4);
    EXPECT_EQ(Prefs().IphoneValue(), 8);

    // 8 + 3 would pass the cap of 10: the banner still shows the 3, but the stored value stays.
    Ctrl().GetPhoneReward(3, false);
    Wait(0.5);
    EXPECT_EQ(Text("NewTipsUI/com_tipContent/text_num"), "+3.00");
    Wait(4);
    EXPECT_EQ(Prefs().IphoneValue(), 8);
}

// Kept as the banner shows them, they are counted on the bar by the fly-in, and not before.
TEST_F(ChristmasRules, FragmentsAreKeptAtTheBannerAndCountedOnTheBarByTheFlyIn) {
    const std::string counter = "BasicInfoUI/com_Info/text_iphone";
    Open("ChristmasActivityUI");
    Ctrl().GetPhoneReward(3, false);
    Wait(0.5);
    EXPECT_EQ(Prefs().IphoneValue(), 3);
    EXPECT_EQ(Text(counter), "0.00");
    Wait(4);
    EXPECT_EQ(Text(counter), "3.00");
    EXPECT_EQ(Text("ChristmasActivityUI/activityLIst/0/jinduValue"), "3/100");
}

TEST_F(ChristmasRules, TheLastRewardCompletesThePhoneAndLaterOnesAddNothing) {
    MessageLog banners(UICtrlDispatcher::Instance(), {UICtrlMsg::NewTipsUI_Open});
    Prefs().SetIphoneValue(98.5f);
    for (std::size_t reward = 1; reward <= 2; ++reward) {
        Ctrl().GetPhoneReward(5, false);
        Wait(5);
        EXPECT_EQ(Prefs().IphoneValue(), 100);
        // The second reward adds nothing to the full phone, yet its banner opens all the same.
        EXPECT_EQ(banners.ids.size(), reward);
    }
}

TEST_F(ChristmasRules, ANewDayReplacesOnlyListsOfTheWrongLength) {
    Prefs().ChristmasSignsList().resize(8);
    // The task list has the right length of 5, so this claimed state must survive the new day that
    // cuts the sign-in list from 8 to 7.
    Prefs().ChristmasTaskList().at(4).taskState = ChristmasTaskState::kClaimed;
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::ServerNewDays);
    EXPECT_EQ(Prefs().ChristmasSignsList().size(), 7u);
    EXPECT_EQ(Ctrl().CheckTaskState(4), ChristmasTaskState::kClaimed);

    Prefs().ChristmasTaskList().resize(7);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::ServerNewDays);
    EXPECT_EQ(Prefs().ChristmasTaskList().size(), 5u);
}

}  // namespace
}  // namespace tarvexo
