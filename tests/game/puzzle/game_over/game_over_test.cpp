/*
 * Plays games to their loss and checks the screen that follows: what it shows, what it records and
 * where its buttons lead. GameOver's Lose goes all the way to the open screen, while tests that
 * need the moments before it call PlayAndLose themselves. Press copes with popups that cover a
 * button.
 */
#include "framework/ui/screen/base_ui.h"
#include "framework/ui/ui_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/session/task_achievement_global.h"
#include "game/puzzle/battle/battle_fixture.h"
#include "game/puzzle/world/game_play_world.h"
#include "game/reward/core/return_to_game.h"
#include "runtime/toolkit/widgets/panel.h"

namespace tarvexo {
namespace {

using namespace UICtrlMsg_Logic;

class GameOver : public BattleFixture {
protected:
    // Without lives a loss goes on to the game-over screen with no revive in between.
    GameOver() { tables.SetCommon("MaxNumberOfLives", 0); }

    void Lose(int score = 0) {
        PlayAndLose(score);
        WaitFor("GameOverUI");
    }

    // Closes whatever has opened over the screen first.
    void Press(const std::string& button) {
        const std::string path = "GameOverUI/" + button;
        // While the button is covered, each poll dismisses one popup and counts as a failure, so
        // the next poll tries again.
        WaitUntil([&] { return CanTap(path) || (bot.DismissPopup(), false); }, path);
        Tap(path);
    }

    static float XOf(const char* button) {
        return UIMgr::Instance().GetDynamicUI("GameOverUI")->baseUI->GetChild(button)->X();
    }
};

TEST_F(GameOver, FollowsTheDeadMaskAndEndsAndCountsTheGame) {
    StartAtHome();
    Prefs().SetMax_score(900);
    PlayAndLose(120);
    WaitForText("No more room!");
    EXPECT_FALSE(CanTap("BattleUI/btn_pause"));
    WaitFor("GameOverUI");

    EXPECT_EQ(Text("GameOverUI/text_number"), "120");
    EXPECT_EQ(Text("GameOverUI/text_score"), "900");
    EXPECT_FALSE(IsOpen("BattleUI"));
    EXPECT_TRUE(IsOpen("BasicInfoUI"));
    EXPECT_EQ(GamePlayWorld::Current(), nullptr);
    // The lost board must not be saved, or the next game would resume it.
    EXPECT_TRUE(Prefs().BlockEntities().empty());
    EXPECT_EQ(Prefs().Life()[TaskKey::Play_N_games], 1);
    EXPECT_EQ(Prefs().Life()[TaskKey::Earn_N_points], 120);

    Press("btn_play");
    WaitFor("BattleUI");
    EXPECT_EQ(Text("BattleUI/text_curnumber"), "0");
    ASSERT_TRUE(bot.WaitForTurn());
    EXPECT_FALSE(IsOpen("GameOverUI"));
    EXPECT_FALSE(IsOpen("BasicInfoUI"));
}

TEST_F(GameOver, OnlyTheSecondGameAsksForARating) {
    StartAtHome();
    MessageLog rating(UICtrlDispatcher::Instance(), {UICtrlMsg::C_OpenRateUsUI});
    // The numbers belong to three games in a row within one session. TakeIds also empties the log,
    // so each round sees only its own requests.
    for (const std::size_t expected : {0, 1, 0}) {
        Lose();
        EXPECT_EQ(rating.TakeIds().size(), expected);
        Press("btn_home");
        EXPECT_TRUE(IsOpen("MainUI"));
        GoHome();
    }
}

TEST_F(GameOver, APendingLevelUpHoldsThePlayerButAPageThatStartsAGameClosesIt) {
    Lose();
    // While this flag is set, neither button may leave the screen; ReturnToGame below still does.
    TarvexGlobal::Instance().isHasReward = true;
    Press("btn_play");
    Press("btn_home");
    Wait(0.2);
    EXPECT_TRUE(IsOpen("GameOverUI"));
    EXPECT_EQ(GamePlayWorld::Current(), nullptr);

    ReturnToGame(GameType::Common);
    WaitFor("BattleUI");
    EXPECT_FALSE(IsOpen("GameOverUI"));
}

TEST_F(GameOver, ALevelUpsCashCardOfferOpensInTheNextGame) {
    // One point gives one experience and a level takes 100, so the 120 points of the lost game are
    // enough to rise.
    tables.SetColumn("Level", "experienceCoefficient", 1);
    tables.SetColumn("Grade", "experienceValue", 100);
    StartAtHome();
    Prefs().SetIsFirstMove(true);  // no offer for the first move
    MessageLog offers(UICtrlDispatcher::Instance(), {UICtrlMsg::PPcardUI_Open});
    PlayAndLose(120);
    WaitFor("GameOverUI");
    // Long enough for the offer to show if it did not wait for a board.
    Wait(6);
    EXPECT_GT(Prefs().Level(), 1);
    EXPECT_TRUE(offers.ids.empty()) << "no board, no quiet";
    Press("btn_play");
    WaitFor("BattleUI");
    ASSERT_TRUE(bot.WaitForTurn());
    WaitUntil([&] { return IsOpen("PPCardUI"); }, "the offer", 5);
    EXPECT_EQ(offers.ids.size(), 1u);
}

TEST_F(GameOver, TheShortcutsMakeRoomForTheGiftButtonOnce) {
    giftSwitch = false;
    Lose();
    const float tasks = XOf("btn_raffle");
    const float skins = XOf("btn_skin");
    SetGiftSwitch(false);
    EXPECT_EQ(XOf("btn_raffle"), tasks);
    // Switching on, off and on again must move the shortcuts once: 173 and 80 in all, not twice
    // that.
    SetGiftSwitch(true);
    SetGiftSwitch(false);
    SetGiftSwitch(true);
    EXPECT_EQ(XOf("btn_raffle"), tasks - 173);
    EXPECT_EQ(XOf("btn_skin"), skins - 80);
}

// The dead mask message alone must not open the game-over screen; the battle screen has to be
// there to carry it on.
TEST_F(GameOver, WithoutTheBattleScreenTheDeadMaskLeadsNowhere) {
    StartAtHome();
    SendToControllers(BattleUI_DeadMaskOpen);
    Wait(1.5);
    EXPECT_FALSE(IsOpen("GameOverUI"));
}

}  // namespace
}  // namespace tarvexo
