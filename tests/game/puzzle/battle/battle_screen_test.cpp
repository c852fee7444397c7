/*
 * Plays battles through the screen's own buttons and checks what the player would see, which
 * messages go out and what the record keeps. Most tests set tables or switches, call Play, then
 * tap, slide or send a message, and read labels and a MessageLog. Tables and start options have to
 * be set before Play, because that is what launches the game. WaitForTurn separates the steps,
 * since the screen turns input away while a move or prop is still working.
 */
#include <algorithm>

#include "framework/platform/audio/audio_mgr.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/common_global.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/session/task_achievement_global.h"
#include "game/app/tables/board_tables.h"
#include "game/app/tables/reward_tables.h"
#include "game/puzzle/battle/battle_fixture.h"
#include "game/puzzle/battle/eliminate_system.h"
#include "game/puzzle/battle/prop_stock.h"
#include "game/puzzle/board/block_entity.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/puzzle/world/game_play_world.h"
#include "game/reward/cashcard/cash_card_offer.h"
#include "game/reward/core/local_save.h"
#include "runtime/toolkit/stage.h"
#include "runtime/toolkit/widgets/label.h"

namespace tarvexo {
namespace {

using namespace UICtrlMsg_Logic;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kScore = "BattleUI/text_curnumber";
constexpr const char* kDiamondBox = "BattleUI/com_diamond_4/text_battleDiamond";
constexpr const char* kCashBox = "BattleUI/com_pp_5/text_battleDiamond";
constexpr const char* kHint = "BattleUI/btn_tip";

// Sliding the top block two to the right drops it into the gap.
const BoardPicture kOneMoveFromAClear{"d.aa....", "bbbc..cc"};

using BattleScreen = BattleFixture;

// One prop and all that its button should cause. The name is both the button's path under BattleUI
// and the name of the test instance; use goes to the controllers when a prop is spent, and offer
// is the payload of the window that opens when none is left.
struct PropCase {
    const char* name;
    GivePorpType kind;
    MsgId use;
    int offer;
    const char* statistic;
};

class PropButton : public BattleFixture, public testing::WithParamInterface<PropCase> {};

TEST_P(PropButton, UsesOneAtATimeAndOffersMoreWhenNoneIsLeft) {
    const PropCase& prop = GetParam();
    const std::string path = std::string("BattleUI/") + prop.name;
    Play();
    PropStock::Add(prop.kind, 1);
    MessageLog used(CtrlDispatcher::Instance(), {prop.use});
    MessageLog offered(UICtrlDispatcher::Instance(), {ReceivePropUI_Open});
    const BoardLayout before = bot.Blocks();
    // The battle began with one of this prop, and the one added makes two.
    EXPECT_EQ(Text(path + "/text_number"), "2");

    Tap(path + "/btn_prop");
    Tap(path + "/btn_prop");
    EXPECT_EQ(Text(path + "/text_number"), "1") << "the second tap came while the prop was working";
    EXPECT_EQ(Reports(prop.statistic), 1);
    ASSERT_TRUE(bot.WaitForTurn());
    EXPECT_NE(bot.Blocks(), before);

    Tap(path + "/btn_prop");
    ASSERT_TRUE(bot.WaitForTurn());
    EXPECT_EQ(PropStock::Count(prop.kind), 0);
    EXPECT_TRUE(CanTap(path + "/btn_buy"));

    // The stock is empty now, so this tap opens the offer and spends nothing. It is still
    // reported: of four taps, the second was ignored, two spent a prop and the last asked for
    // more, which gives two uses but three reports.
    Tap(path + "/btn_prop");
    ASSERT_EQ(offered.payloads.size(), 1u);
    EXPECT_EQ(offered.payloads[0].Get<int>(), prop.offer);
    EXPECT_EQ(used.ids.size(), 2u);
    EXPECT_EQ(Prefs().Life()[TaskKey::Use_N_Item], 2);
    EXPECT_EQ(Reports(prop.statistic), 3);
}

INSTANTIATE_TEST_SUITE_P(Each, PropButton,
                         testing::Values(PropCase{"com_jellyfish_1", PropStock::kElectricShock,
                                                  GamePlayMsg::UseElectricShockProp, 20001, "first_item_ui_click"},
                                         PropCase{"com_magnet_2", PropStock::kSameColorAbsorb,
                                                  GamePlayMsg::UseSameColorAbsorbProp, 20002, "sec_item_ui_click"},
                                         PropCase{"com_hammer_3", PropStock::kDecompose, GamePlayMsg::UseDecomposeProp,
                                                  20003, "third_item_ui_click"}),
                         [](const auto& each) { return each.param.name; });

TEST_F(BattleScreen, TheAbsorbPropTakesTheColourThatItsIconShows) {
    Play();
    MessageLog used(CtrlDispatcher::Instance(), {GamePlayMsg::UseSameColorAbsorbProp});
    // The colour is set by hand so that the test knows what the icon shows; the tap must then ask
    // for that same colour, with the icon of skin 1.
    SendToControllers(BattleUI_RandomSameColorIcon, BlockColor::Third);
    Tap("BattleUI/com_magnet_2/btn_prop");
    ASSERT_EQ(used.payloads.size(), 1u);
    EXPECT_EQ(used.payloads[0].Get<AbsorbRequest>().color, BlockColor::Third);
    EXPECT_EQ(used.payloads[0].Get<AbsorbRequest>().icon, SkinVOModel::Instance().RequireVO(1).drawPropOneIcon);
}

TEST_F(BattleScreen, AModeWithoutPropsKeepsThemDisabledWhenOneIsGranted) {
    Play(kCalmBoard, 0, GameType::DailyGameScoreNotUseProp);
    PropStock::Add(PropStock::kElectricShock, 1);
    EXPECT_FALSE(CanTap("BattleUI/com_jellyfish_1/btn_prop"));
    EXPECT_EQ(Text("BattleUI/com_jellyfish_1/text_number"), "");
    // Shows that the screen does take taps, so the prop button is dark because of the mode and not
    // because all input is blocked.
    EXPECT_TRUE(CanTap("BattleUI/btn_pause"));
}

// Goes through three taps that must not cost a hint: a second tap on the dark button, a tap while
// a prop works, and a tap with no free hint left. The button goes dark after each hint, so
// lightHint sends the message that lights it again; without it the later taps would prove nothing
// about the turn or the count.
TEST_F(BattleScreen, AHintIsChargedOnceAndOnlyOnThePlayersTurn) {
    Play(kOneMoveFromAClear);
    Prefs().SetFreeHintCount(1);
    MessageLog shown(GamePlayDispatcher::Instance(), {GamePlayMsg::ShowBlockMoveHint});
    const auto lightHint = [] {
        GamePlayDispatcher::Instance().Dispatch(GamePlayMsg::BlockMoveHintCalculateFinish, true);
    };

    Tap(kHint);
    Tap(kHint);
    EXPECT_EQ(shown.TakeIds().size(), 1u);
    EXPECT_EQ(Prefs().FreeHintCount(), 0);
    // Had the second tap been accepted, the count of 0 would have opened this window.
    EXPECT_FALSE(IsOpen("InputTipsUI")) << "the button is dark after a hint";

    Prefs().SetFreeHintCount(1);
    Tap("BattleUI/com_hammer_3/btn_prop");
    lightHint();
    Tap(kHint);
    EXPECT_EQ(Prefs().FreeHintCount(), 1);

    ASSERT_TRUE(bot.WaitForTurn());
    Prefs().SetFreeHintCount(0);
    lightHint();
    Tap(kHint);
    EXPECT_TRUE(IsOpen("InputTipsUI"));
    // TakeIds emptied the log after the first hint, so this covers both later taps.
    EXPECT_THAT(shown.ids, IsEmpty());
}

TEST_F(BattleScreen, AClearRaisesScoreBestAndLevelAndPaysTheLevelsDiamonds) {
    giftSwitch = false;
    tables.Edit("Level", [](Json& rows) {
        // Any score now passes the first level. The diamonds stand in the second row because a
        // level pays when it is reached, not when it is left.
        rows[0]["passCondition"] = 1;
        rows[1]["diamondValue"] = 17;
    });
    Play(kOneMoveFromAClear);
    const int diamonds = Prefs().credit;
    // Column 2 of the row above the bottom one: the pair moves to columns 4 and 5, falls into the
    // gap and completes the bottom row.
    bot.Slide(2, 1, 2);
    WaitFor("LeveltraUI");
    WaitForClosed("LeveltraUI");
    ASSERT_TRUE(bot.WaitForTurn());

    // With a score of 0 the label checks below could pass without any clear.
    ASSERT_GT(bot.Score(), 0);
    EXPECT_EQ(Text(kScore), std::to_string(bot.Score()));
    EXPECT_EQ(Text("BattleUI/text_scorenumber"), std::to_string(bot.Score()));
    EXPECT_EQ(Text("BattleUI/text_stagetext"), "2");
    EXPECT_EQ(Text(kDiamondBox), std::to_string(diamonds + 17));
}

TEST_F(BattleScreen, ALevelsDiamondsAreNotCountedOnTheGiftCard) {
    tables.Edit("Level", [](Json& rows) {
        rows[0]["passCondition"] = 1;
        rows[1]["diamondValue"] = 17;
    });
    Play(kOneMoveFromAClear);
    const int diamonds = Prefs().credit;
    bot.Slide(2, 1, 2);
    // The gift switch is on here, so the box shows dollars. They must stay at zero although the
    // level's 17 diamonds go to the credit, which is waited for because it may change only after
    // this window opens.
    WaitFor("RewardTransitionUI");
    EXPECT_EQ(BattleDataMgr::Instance().battleText->Text(), "$0.00");
    WaitUntil([&] { return Prefs().credit == diamonds + 17; }, "the diamonds");
}

TEST_F(BattleScreen, EveryComboCountsButItsRewardCoolsDown) {
    giftSwitch = false;
    tables.SetCommon("comboRewardRows", 3);
    tables.SetCommon("comboRewardCoolTime", 100);
    Play();
    MessageLog rewards(UICtrlDispatcher::Instance(), {UICtrlMsg::DiamonsUI_Open});
    // Sets the number of rows cleared in one move and sends the message that shows the combo, so
    // no board has to be built for it. The log is emptied on each call, so the result counts only
    // the rewards of that call.
    const auto rewardsForClearing = [&](int rows) {
        BattleDataMgr::Instance().battleData.curOneInputRemoveRow = rows;
        SendToControllers(BattleUI_RefreshPopCombo);
        Wait(1.3);
        const std::size_t count = rewards.TakeIds().size();
        bot.WaitForTurn();
        return count;
    };
    EXPECT_EQ(rewardsForClearing(1), 0u);
    EXPECT_EQ(rewardsForClearing(2), 0u);
    EXPECT_EQ(rewardsForClearing(3), 1u);
    EXPECT_EQ(rewardsForClearing(3), 0u);
    // A stored time 500 seconds ahead would give a negative age and hold rewards back far longer
    // than the 100 seconds of the cooldown, so it has to count as run out.
    LocalSave::SetFloat(ZqPlayerPrefsKey::comboTime, Time::Now() + 500);  // from an earlier, longer run
    EXPECT_EQ(rewardsForClearing(3), 1u);
    // Five calls, but clearing a single row is no combo; the other four count, whether or not they
    // were rewarded.
    EXPECT_EQ(Prefs().Life()[TaskKey::All_Time_N_COMBO], 4);
}

TEST_F(BattleScreen, TheCashLayerAppearsOnlyWhenTheSwitchIsNowOn) {
    giftSwitch = false;
    Play();
    EXPECT_FALSE(TarvexGlobal::Instance().Slot);
    // The message alone must not bring the layer up: it says that the switch has changed, not that
    // it is on.
    SetGiftSwitch(false);
    EXPECT_EQ(Text(kDiamondBox), std::to_string(Prefs().credit));
    EXPECT_FALSE(Shows("$"));
    EXPECT_FALSE(CanTap("BattleUI/btn_aws"));

    SetGiftSwitch(true);
    EXPECT_EQ(Text(kDiamondBox), "$0.00");
    EXPECT_EQ(Text(kCashBox), "$0.00");
    EXPECT_EQ(Text("BattleUI/text_footnote"), "Play money. Nothing is paid out.");
}

TEST_F(BattleScreen, TheCashBoxFollowsOnlyGoodCashCardAnswers) {
    Play();
    Receive("S2C_update_spec_coin", R"({"type":"PP","spec_coin":12.4})");
    Receive("S2C_update_spec_coin", R"({"type":"AWS","spec_coin":3})");
    // Needed before the refused answer, because TearDown fails the test on errors it did not
    // expect. Of the three answers only the first is a good one for the cash card, so neither 3
    // nor 99 may show.
    AllowError("refused");
    Receive("S2C_update_spec_coin", R"({"type":"PP","spec_coin":99})", "refused");
    EXPECT_EQ(Text(kCashBox), "$12.40");
}

TEST_F(BattleScreen, TheRedeemButtonsCountDownAndLeadToTheFirstRedeemOffer) {
    tables.SetConstant("NewModel", "newModelTime", 120 * 3600 + 5 * 60 + 9);
    tables.SetConstant("NewModel", "isPaypalNewModelOpen", 1);
    tables.SetConstant("NewModel", "isAmazonNewModelOpen", 1);
    Play();
    // The period is 120:05:09 long and hours are not turned into days. Comparing only the start
    // leaves about five minutes for the time that passes while the battle starts.
    EXPECT_THAT(Text("BattleUI/btn_pp/text_time"), testing::StartsWith("120:0"));

    MessageLog opened(UICtrlDispatcher::Instance(), {UICtrlMsg::PaypalByTimerUI_Open});
    for (const auto& [button, card] : {std::pair{"btn_pp", "PP"},
                                       {"com_pp_5/com_diamond", "PP"},
                                       {"btn_aws", "AWS"},
                                       {"com_diamond_4/com_diamond", "AWS"}}) {
        // Each card has two ways in, its button and its box, and both must open the same window
        // with that card's name.
        Tap(std::string("BattleUI/") + button);
        ASSERT_EQ(opened.payloads.size(), 1u) << button;
        EXPECT_EQ(opened.payloads[0].Get<std::string>(), card);
        // Clears the payloads as well, or the next round would find two. Closing the window then
        // frees the screen for the next tap.
        opened.TakeIds();
        SendToScreens(UICtrlMsg::PaypalByTimerUI_Close);
    }

    // Puts the first login so far back that the period is over; the screen is opened anew before
    // its label is read.
    Prefs().SetFirstLoginTime(1);
    SendToScreens(BattleUI_Close);
    SendToScreens(BattleUI_Open);
    EXPECT_EQ(Text("BattleUI/btn_aws/text_time"), "REDEEM");
}

// Both offers were taken up while the tables still ran them, and the tables have changed since.
TEST_F(BattleScreen, TheGiftCardOfferFollowsTheTablesAndTheCashCardOfferTheRecord) {
    tables.SetConstant("NewModel", "isPaypalNewModelOpen", 0);
    tables.SetConstant("NewModel", "isAmazonNewModelOpen", 0);
    StartAtHome();
    // The record says that both offers are running and that both first redeems are done, while the
    // tables say that neither offer runs. It has to be written after the start and before Play,
    // which is why the test stops at home.
    Prefs().SetClosePPActive(CashCardOffer::kActive);
    Prefs().SetCloseAWSActive(CashCardOffer::kActive);
    Prefs().SetFirstRedeem(false);
    Prefs().SetAwsFirstRedeem(false);
    Play();

    MessageLog opened(UICtrlDispatcher::Instance(), {UICtrlMsg::PaypalByTimerUI_Open, UICtrlMsg::AWSRedeemMain_Open});
    Tap("BattleUI/btn_pp");
    SendToScreens(UICtrlMsg::PaypalByTimerUI_Close);
    Tap("BattleUI/btn_aws");
    // The cash card still gets the timer window because the record decides; the gift card goes to
    // its main window because the tables do.
    EXPECT_THAT(opened.ids, ElementsAre(UICtrlMsg::PaypalByTimerUI_Open, UICtrlMsg::AWSRedeemMain_Open));
}

TEST_F(BattleScreen, EachSpecialBlockAsksForItsOwnReward) {
    tables.SetCommon("awsGiftRate", 1);
    Play();
    EliminateSystem system;
    // Hands a made-up block straight to the system, so that no board, move or clear is needed.
    const auto remove = [&system](BlockType type, int width = 1) {
        system.Output(BlockEntity({0, 0, width, type}, ""));
    };

    remove(BlockType::FunctionBlock);
    remove(BlockType::DiamondBlock, 3);
    EXPECT_EQ(Prefs().Life()[TaskKey::Collecting_function_N_blocks], 1);
    // Diamond blocks are counted by width, so one block of width 3 adds 3.
    EXPECT_EQ(Prefs().RemoveDiamondBlockCount(), 3);

    const std::pair<BlockType, MsgId> windows[] = {{BlockType::TreasureBlock, UICtrlMsg::PPcardUI_Open},
                                                   {BlockType::PaypalBlock, UICtrlMsg::PPcardUI_Open},
                                                   {BlockType::DiaBlock, UICtrlMsg::DiamonsUI_Open},
                                                   {BlockType::AwsBlock, UICtrlMsg::AWSUI_Open},
                                                   {BlockType::FlopBlock, UICtrlMsg::Card},
                                                   {BlockType::SlotBlock, SlotUI_Open}};
    // Starts past the last slot entry. The slot block must begin again with the first one, which
    // leaves the index at 1.
    Prefs().SetSlotIndex(static_cast<int>(NewSlotVOModel::Instance().GetList().size()));
    for (const auto& [type, window] : windows) {
        // A new log for each type, because two of them open the same window and one shared log
        // could not tell them apart.
        MessageLog opened(UICtrlDispatcher::Instance(), {window});
        remove(type);
        Wait(0.2);
        EXPECT_THAT(opened.ids, ElementsAre(window)) << "block type " << static_cast<int>(type);
    }
    EXPECT_EQ(Prefs().Life()[TaskKey::Collecting_Gift_N_blocks], 1);
    EXPECT_EQ(Prefs().SlotIndex(), 1);
}

using PauseDialog = BattleFixture;

TEST_F(PauseDialog, KeepsTouchesFromTheBoardUntilItCloses) {
    Play(kOneMoveFromAClear);
    const BoardLayout before = bot.Blocks();
    Tap("BattleUI/btn_pause");
    Wait(0.5);
    bot.Slide(6, 0, -1);
    Wait(1);
    EXPECT_EQ(bot.Blocks(), before);

    Tap("PauseUI/btn_close");
    ASSERT_TRUE(bot.WaitForTurn());
    // The same slide as before, which must work now; otherwise the unchanged board above could
    // just mean that the move was impossible.
    bot.Slide(6, 0, -1);
    Wait(1);
    EXPECT_NE(bot.Blocks(), before);
}

TEST_F(PauseDialog, SwitchesSoundAndMusicSeparately) {
    Play();
    Tap("BattleUI/btn_pause");
    Tap("PauseUI/btn_sound_0");
    EXPECT_FALSE(AudioMgr::Instance().IsOpenEffect());
    EXPECT_EQ(Stage::Instance().SoundVolume(), 0);
    EXPECT_TRUE(AudioMgr::Instance().IsOpenBGM());

    Tap("PauseUI/btn_music_1");
    // Turns the sound back on while the music is off. A volume of 1 then shows that the music
    // switch leaves the stage's volume alone.
    Tap("PauseUI/btn_sound_0");
    EXPECT_FALSE(AudioMgr::Instance().IsOpenBGM());
    EXPECT_EQ(Stage::Instance().SoundVolume(), 1);
}

TEST_F(PauseDialog, RestartKeepsOnlyTheBestScore) {
    Play(kCalmBoard, 250);
    Wait(0.5);
    EXPECT_EQ(Text(kScore), "250");
    // Starts the score label counting just before the restart clears the data, so that the two
    // overlap.
    SendToControllers(BattleUI_RefreshScore);
    SendToScreens(BattleUI_RestartClearData);
    Wait(0.5);
    EXPECT_EQ(Text(kScore), "0") << "a count that was running must not bring the old score back";

    // The first restart came by message; this one goes through the dialog's button. Play recorded
    // 250 as the best score too, and that is what has to remain.
    BattleDataMgr::Instance().battleData.SetCurScore(250);
    Tap("BattleUI/btn_pause");
    Tap("PauseUI/btn_restar");
    EXPECT_EQ(bot.Score(), 0);
    ASSERT_TRUE(bot.WaitForTurn());
    EXPECT_NE(DrawBoard(bot.Blocks()), kCalmBoard);
    EXPECT_EQ(Text("BattleUI/text_scorenumber"), "250");
}

TEST_F(PauseDialog, GivesWayWhenTheGameIsLostBehindIt) {
    // Without lives there is no chance to go on, so the loss leads to the game over window. The
    // dialog is opened in the short time between the losing move and the loss.
    tables.SetCommon("MaxNumberOfLives", 0);
    PlayAndLose();
    Tap("BattleUI/btn_pause");
    ASSERT_TRUE(IsOpen("PauseUI"));
    WaitFor("GameOverUI");
    EXPECT_FALSE(IsOpen("PauseUI"));
}

}  // namespace
}  // namespace tarvexo
