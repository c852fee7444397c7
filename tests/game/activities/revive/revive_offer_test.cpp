/*
 * Loses a game and follows the offer to revive: a skipped video, a completed one, and giving up.
 * Battles are played by the fixture's bot up to the loss, after which the tests act on the offer's
 * screen. The last test leaves battles out and asks the model directly which prop icon it picks.
 */
#include "game/activities/revive/revive_offer.h"

#include "framework/core/app/module_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/tarvex_global.h"
#include "game/puzzle/battle/battle_fixture.h"
#include "game/puzzle/battle/prop_stock.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "runtime/engine/random.h"

namespace tarvexo {
namespace {

class ReviveOffer : public BattleFixture {
protected:
    // One revive per game, so CanRenewal turns false after the first.
    ReviveOffer() { tables.SetCommon("MaxNumberOfLives", 1); }
};

TEST_F(ReviveOffer, OnlyAWatchedVideoRevivesAndGrantsTheProp) {
    PlayAndLose(70);
    WaitFor("RenewalUI");
    EXPECT_EQ(Text("RenewalUI/text_score"), "70");

    Videos("skip");
    Tap("RenewalUI/btn_continue");
    // A skipped video changes nothing: the offer stays open and can still be taken.
    Wait(4);
    EXPECT_TRUE(IsOpen("RenewalUI"));
    EXPECT_TRUE(TarvexGlobal::Instance().CanRenewal());

    Videos("complete");
    Tap("RenewalUI/btn_continue");
    WaitForClosed("RenewalUI");
    ASSERT_TRUE(bot.WaitForTurn());
    EXPECT_LE(DrawBoard(bot.Blocks()).size(), 8u);
    EXPECT_EQ(Text("BattleUI/com_jellyfish_1/text_number"), "2");
    EXPECT_FALSE(TarvexGlobal::Instance().CanRenewal());
    EXPECT_EQ(Prefs().TodayVideo(), 1);
    EXPECT_EQ(Reports("continue_ui_ad_click"), 2);
    EXPECT_EQ(Reports("continue_ui_ad_click_suc"), 1);

    // The same close message that gives up an open offer must not end a game that has been
    // revived.
    SendToScreens(UICtrlMsg_Logic::RenewalUI_Close);
    Wait(1.5);
    EXPECT_FALSE(IsOpen("GameOverUI")) << "there was no offer to give up";
}

TEST_F(ReviveOffer, GivingUpNamesTheLossAndEndsTheGame) {
    // Four stages of 9 make the 36 diamonds named below.
    for (const char* stage : {"firstGet", "secondGet", "thirdGet", "fourthGet"})
        tables.SetColumn("PiggyBankNew", stage, 9);
    PlayAndLose();
    WaitFor("RenewalUI");
    EXPECT_EQ(Text("RenewalUI/text_diamond"), "36");
    Tap("RenewalUI/btn_close");
    WaitForText("It's really a pity that you lost 36 diamonds");
    WaitFor("GameOverUI");
}

TEST_F(ReviveOffer, ThePropDependsOnThePlayersLevelAndItsIconOnTheSkin) {
    // Three shares of 0.25 divide the draws: at level 3, 0.3 falls in the second quarter, 0.6 in
    // the third and 0.9 beyond them all. The same 0.9 gives a different icon at levels 1 and 2.
    for (const char* key : {"continueOneProbability", "continueTwoProbability", "continueThreeProbability"}) {
        tables.SetCommon(key, 0.25);
    }
    StartAtHome();
    RenewalModel& model = ModuleMgr::Model<RenewalModel>();
    const struct {
        int level;
        int skin;
        double draw;
        const char* icon;
    } cases[] = {{1, 1, 0.9, "icon_jellyfish"}, {2, 3, 0.2, "icon_cake"}, {2, 1, 0.9, "icon_magnet"},
                 {3, 2, 0.3, "icon_food"},      {3, 2, 0.6, "icon_hand"}, {3, 3, 0.9, "icon_knife"}};
    for (const auto& each : cases) {
        Prefs().SetLevel(each.level);
        Prefs().SetCurSkinID(each.skin);
        // The draw is captured by value because the replacement stays in place after this round of
        // the loop.
        Random::Replace([draw = each.draw] { return draw; });
        model.RefreshPropIcon();
        EXPECT_EQ(model.iconName, each.icon);
    }
}

}  // namespace
}  // namespace tarvexo
