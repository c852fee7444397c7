// The home screen and the top bar.
#include "game/screens/main/home.h"
#include "framework/core/app/module_mgr.h"
#include "framework/core/event/red_dot.h"
#include "game/app/messages/model_msg.h"
#include "game/app/messages/red_dot_msg.h"
#include "game/app/session/info_model.h"
#include "game/app/tables/card_tables.h"
#include "game/puzzle/world/game_play_world.h"
#include "game/redeem/server/redeem_type.h"
#include "game/screens/screens_fixture.h"
#include "game/screens/skins/skin_item_data.h"
#include "runtime/engine/scene/scene_object.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;

constexpr const char* kRedeemTitle = "BasicInfoUI/com_Info/btn_redeemTitle";

class Home : public ScreensFixture {
protected:
    // Writes the switch before sending the message, so that controllers answering it already read
    // the new value.
    static void SetGiftSwitch(bool on) {
        InfoModel::Instance().EditBasic().gifts_switch = on;
        SendToControllers(CtrlMsg::Module_GiftSwitchChange);
    }
    static float ButtonX(const char* name) { return Find("MainUI", {name})->X(); }

    // Taps, and clears away what opened. Past the controllers: some of them answer a close by starting a game.
    void ExpectRoute(const std::string& button, MsgId open) {
        // Listens for the expected message alone. The check below therefore proves that it came
        // exactly once, but does not notice a different message sent by the same tap.
        MessageLog log(UICtrlDispatcher::Instance(), {open});
        // Remembers what was open, so that only the screens the tap brought up are closed and home
        // stays for the next route.
        const std::vector<BaseUI*> before = UIMgr::Instance().OpenScreens();
        Tap(button);
        EXPECT_THAT(log.ids, ElementsAre(open)) << button;
        for (BaseUI* screen : UIMgr::Instance().OpenScreens()) {
            if (std::ranges::count(before, screen) == 0) screen->Close();
        }
    }
};

TEST_F(Home, EveryButtonLeadsToItsFeature) {
    StartAtHome();
    ExpectRoute("MainUI/btn_skin", UICtrlMsg_Logic::SkinUI_Open);
    ExpectRoute("MainUI/btn_raffle", UICtrlMsg::C_OpenTaskAchievementUI);
    ExpectRoute("MainUI/btn_spin", UICtrlMsg_Logic::Ctrl_SpinOpen);
    ExpectRoute("MainUI/btn_money", UICtrlMsg::DailyActivityUI_Open);
    ExpectRoute("MainUI/btn_iphone", UICtrlMsg::Iphone12UI_Open);

    // Both groups start hidden, so they are shown by hand to make their buttons reachable.
    for (const char* group : {"btn_setting", "btn_moneyBag"}) {
        EXPECT_FALSE(Find("MainUI", {group})->Visible());
        Find("MainUI", {group})->SetVisible(true);
    }
    // Unfolds the group; its inner buttons cannot be tapped before this, as the last check of the
    // test shows.
    Tap("MainUI/btn_setting/btn_setting");
    ExpectRoute("MainUI/btn_setting/btn_rank", UICtrlMsg_Logic::RankUI_Open);
    ExpectRoute("MainUI/btn_setting/btn_achievement", UICtrlMsg::C_OpenTaskAchievementUI);
    ExpectRoute("MainUI/btn_setting/btn_activity", UICtrlMsg::ActivityUI_Open);
    ExpectRoute("MainUI/btn_setting/btn_challenge", UICtrlMsg_Logic::Ctrl_DailyChallengeOpen);
    Tap("MainUI/btn_moneyBag/btn_moneybag");
    ExpectRoute("MainUI/btn_moneyBag/btn_fyber", UICtrlMsg_Logic::OfferWallUI_Open);
    ExpectRoute("MainUI/btn_moneyBag/btn_invite", UICtrlMsg::C_OpenInviteUI);
    ExpectRoute("MainUI/btn_moneyBag/btn_wakeup", UICtrlMsg::C_OpenWakeUpUI);
    SetGiftSwitch(false);
    // The same button as above, but without gifts it leads to a tip instead of the wake-up screen.
    ExpectRoute("MainUI/btn_moneyBag/btn_wakeup", UICtrlMsg::C_OpenTipsUI);

    // Opening home anew must fold the group again: its main button can be tapped, the ones inside
    // cannot.
    SendToScreens(UICtrlMsg_Logic::MainUI_Close);
    SendToScreens(UICtrlMsg_Logic::MainUI_Open);
    EXPECT_TRUE(CanTap("MainUI/btn_setting/btn_setting"));
    EXPECT_FALSE(CanTap("MainUI/btn_setting/btn_rank"));
}

TEST_F(Home, TheRoutesWithoutAButtonLeadToTheirScreensToo) {
    StartAtHome();
    // One log for all four messages, so the single comparison below checks their order too.
    MessageLog opened(UICtrlDispatcher::Instance(), {UICtrlMsg_Logic::CareerUI_Open, UICtrlMsg_Logic::PiggyBankUI_Open,
                                                     UICtrlMsg::C_OpenRaffleUI, UICtrlMsg::C_OpenTipsUI});
    MainUICtrl& home = ModuleMgr::UICtrl<MainUICtrl>();
    home.OnOpenCareer();
    home.OnOpenPig();
    home.OnOpenLottery();
    SetGiftSwitch(false);
    // The second call of the same handler, now without gifts, has to end in the tip rather than
    // the raffle.
    home.OnOpenLottery();
    EXPECT_THAT(opened.ids, ElementsAre(UICtrlMsg_Logic::CareerUI_Open, UICtrlMsg_Logic::PiggyBankUI_Open,
                                        UICtrlMsg::C_OpenRaffleUI, UICtrlMsg::C_OpenTipsUI));
    EXPECT_TRUE(TarvexGlobal::Instance().isMainUIPigbtn);
}

TEST_F(Home, TheCardButtonsLeadToTheOfferUntilItIsTaken) {
    tables.SetConstant("NewModel", "isAmazonNewModelOpen", 1);
    tables.SetConstant("NewModel", "isPaypalNewModelOpen", 1);
    StartAtHome();
    ExpectRoute("MainUI/btn_pp", UICtrlMsg::PaypalByTimerUI_Open);
    ExpectRoute("BasicInfoUI/com_Info/btn_cash", UICtrlMsg::PaypalByTimerUI_Open);
    // From here on the first redeem of both cards counts as taken, so btn_cash, which led to the
    // offer a moment ago, goes on to the redeem route.
    Prefs().SetAwsFirstRedeem(true);
    Prefs().SetFirstRedeem(true);
    ExpectRoute("BasicInfoUI/com_Info/btn_diamond", UICtrlMsg::AWSRedeemMain_Open);
    ExpectRoute("BasicInfoUI/com_Info/btn_cash", UICtrlMsg::ZQ_CommonMaskUI_Open);
    EXPECT_FALSE(Prefs().IsOpenRedeem());
}

TEST_F(Home, TheGiftCardButtonsFollowTheTablesOverAnEarlierDecision) {
    tables.SetConstant("NewModel", "isAmazonNewModelOpen", 0);
    StartAtHome();
    // Decided while the tables still offered the first cash-out, which has not come yet.
    Prefs().SetCloseAWSActive(1);
    Prefs().SetAwsFirstRedeem(false);
    // In the test above, with the table value at 1, this button led to the offer. Here the table
    // says 0 and wins, although the saved state still has the first redeem open.
    ExpectRoute("MainUI/btn_pp", UICtrlMsg::AWSRedeemMain_Open);
    ExpectRoute("BasicInfoUI/com_Info/btn_diamond", UICtrlMsg::AWSRedeemMain_Open);
    // Pressing the buttons must not rewrite what was saved.
    EXPECT_EQ(Prefs().CloseAWSActive(), 1);
    EXPECT_FALSE(Prefs().AwsFirstRedeem());
}

TEST_F(Home, TheButtonsKeepTheirPlacesHoweverOftenTheGiftSwitchTurns) {
    StartAtHome();
    // Taken with the gift switch on, so these are the places without any shift.
    const float raffle = ButtonX("btn_raffle");
    const float skin = ButtonX("btn_skin");
    // Repeats a value in both directions on purpose. If each message added its shift to the
    // current place, the second false would put btn_raffle at 346 instead of 173, and turning on
    // twice would push it too far back.
    for (const bool on : {true, false, false, true, true}) {
        SetGiftSwitch(on);
        EXPECT_EQ(ButtonX("btn_raffle"), raffle + (on ? 0 : 173));
        EXPECT_EQ(ButtonX("btn_skin"), skin + (on ? 0 : 80));
        EXPECT_EQ(Find("MainUI", {"btn_pp"})->Visible(), on);
        EXPECT_EQ(Text(kBarDiamonds).starts_with('$'), on);
    }
}

TEST_F(Home, WithoutGiftsNothingSpeaksOfMoney) {
    giftSwitch = false;
    StartAtHome();
    EXPECT_FALSE(Shows("$"));
    // Pictures carry no text, so the check for the sign above cannot find them.
    for (const char* name : {"btn_pp", "btn_iphone", "img_iphone", "btn_money", "img_money"}) {
        EXPECT_FALSE(Find("MainUI", {name})->Visible()) << name;
    }
}

TEST_F(Home, TheFirstCashOutIsOfferedWhenTheSwitchTurnsOnButNotAtLogin) {
    // Launching first lets the log listen before the login; StartAtHome() alone would leave no
    // moment to attach it.
    Launch();
    MessageLog offers(UICtrlDispatcher::Instance(), {UICtrlMsg::AwsinputEmailUI_Open});
    StartAtHome();
    EXPECT_TRUE(offers.ids.empty());
    EXPECT_FALSE(Prefs().OpenRedeemEmail());

    // The offer needs a change from off to on, and it is made during a game so that the end of the
    // test can see whether that game survives.
    SetGiftSwitch(false);
    StartGame();
    const GamePlayWorld* game = GamePlayWorld::Current();
    SetGiftSwitch(true);
    // Guards the two reads of the first payload.
    ASSERT_EQ(offers.ids.size(), 1u);
    EXPECT_EQ(offers.payloads[0].Get<Reward>().reward, DailyMoneyVOModel::Instance().RequireVO(1).redeemMoney);
    EXPECT_TRUE(offers.payloads[0].Get<Reward>().isFirst);

    Tap("AwsinputEmailUI/btn_close");
    SendToControllers(CtrlMsg::DailyChallengeStart);
    Wait(0.5);
    // Comparing the world's address shows that closing the offer, and the daily challenge's
    // message after it, did not replace the running game.
    EXPECT_EQ(GamePlayWorld::Current(), game);
}

TEST_F(Home, TheScoreTheSkinAndTheDotsFollowTheirMessages) {
    StartAtHome();
    Prefs().SetMax_score(5120);
    SendToScreens(UICtrlMsg_Logic::MainUI_RefreshMaxScore);
    EXPECT_EQ(Text("MainUI/text_number"), "5120");

    const Handle<Graph> holder = Find<Graph>("MainUI", {"holder"});
    const Handle<SceneObject> square = holder->Wrapper()->Target();
    SendToScreens(UICtrlMsg_Logic::MainUI_ChangeSkin, SkinItemData{.id = 4});
    // This skin leaves the shown object in place, while the next one has to bring a new one.
    EXPECT_EQ(holder->Wrapper()->Target(), square);
    SendToScreens(UICtrlMsg_Logic::MainUI_ChangeSkin, SkinItemData{.id = 2});
    Wait(0.1);
    // The handle turns empty once its object is destroyed, so this proves that the old picture is
    // not left behind the new one. The short wait gives the removal time to happen.
    EXPECT_FALSE(square);
    // Rows count from 0, so the skin with id 2 is row 1.
    EXPECT_THAT(holder->Wrapper()->Target()->Name(), testing::HasSubstr(ShippedTable("Skin")[1]["mainPic"].Text()));

    const Handle<PageController> spinDot = Find<Panel>("MainUI", {"btn_spin"})->GetController("cont_spin");
    EXPECT_EQ(spinDot->SelectedIndex(), 1);
    SendToControllers(UICtrlMsg_Logic::UIEvent_RefreshSpinRedPoint, false);
    EXPECT_EQ(spinDot->SelectedIndex(), 0);

    const auto wakeUpDot = Find<Panel>("MainUI", {"btn_moneyBag", "btn_wakeup"})->GetController("cont_wakeup");
    for (const bool red : {true, false}) {
        RedDotDispatcher::Instance().GetRedDot(RedDotMsg::WakeUpRedDot).Update(red);
        EXPECT_EQ(wakeUpDot->SelectedIndex(), red ? 1 : 0);
    }
}

// One case of the opening bonus: the day in the table, whether it has been claimed already, and
// whether the offer must come. The case Today relies on the day at which the fixture's clock
// starts.
struct BonusCase {
    const char* name;
    const char* date;
    bool isClaimed;
    bool isOffered;
};

class OpeningBonus : public Home, public testing::WithParamInterface<BonusCase> {};

TEST_P(OpeningBonus, IsOfferedOnItsDayUntilClaimed) {
    tables.SetColumn("Openseverrewads", "date", GetParam().date);
    Launch();
    // Captures nothing, because GetParam() is static.
    const auto claim = [] { Prefs().SetOpenSeverRewards({GetParam().date}); };
    // The claim has to be in place before the ordinary listeners of Game_Start decide on the
    // offer, hence the priority listener.
    if (GetParam().isClaimed) CtrlDispatcher::Instance().AddPriorityListener(CtrlMsg::Game_Start, claim);
    // The offer comes during the start, so the log must be attached before it.
    MessageLog bonus(UICtrlDispatcher::Instance(), {UICtrlMsg_Logic::OpenSeverRewadsUI_Open});
    Start();
    WaitFor("MainUI");
    EXPECT_EQ(!bonus.ids.empty(), GetParam().isOffered);
}

INSTANTIATE_TEST_SUITE_P(Home, OpeningBonus,
                         testing::Values(BonusCase{"Today", "2026/03/04", false, true},
                                         BonusCase{"Claimed", "2026/03/04", true, false},
                                         BonusCase{"Tomorrow", "2026/03/05", false, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Home, FocusAndANewDayDoTheirHousekeeping) {
    StartAtHome();
    // Drops the messages of the start, so that the counts below belong to the change of focus.
    ForgetTraffic();
    MessageLog offline(UICtrlDispatcher::Instance(), {UICtrlMsg_Logic::Ctrl_OfflineUI_Open});
    Focus(false);
    Wait(0.2);
    // Losing focus saves the time. The tolerance covers the wait and the rounding to whole
    // seconds.
    EXPECT_NEAR(Prefs().Offline_timestamp(), State()["now"].AsInt64(), 2);
    EXPECT_FALSE(Sent("C2S_push").empty());
    Focus(true);
    Wait(0.2);
    EXPECT_EQ(Sent("C2S_clear_push").size(), 1u);
    EXPECT_EQ(offline.ids.size(), 1u);

    // Four differs from both values expected after the new day, so a reset that did not happen
    // would show. The spin count goes back to 1, not to 0.
    Prefs().SetSpinConsumeCount(4);
    Prefs().SetRemoveDiamondBlockCount(4);
    SendToControllers(CtrlMsg::NewDays);
    EXPECT_EQ(Prefs().SpinConsumeCount(), 1);
    EXPECT_EQ(Prefs().RemoveDiamondBlockCount(), 0);
}

TEST_F(Home, ALevelUpFillsTheBarBeforeItShowsTheNewLevel) {
    StartAtHome();
    const auto bar = Find<ProgressBar>("BasicInfoUI", {"com_Info", "com_user", "pb_lv"});
    const std::string level = "BasicInfoUI/com_Info/com_user/text_level";
    Prefs().SetLevel(2);
    Prefs().SetLevel_progress(40);
    // Caught in the first stage: the bar runs towards full while the old level still stands beside
    // it.
    Wait(0.9);
    EXPECT_EQ(Text(level), "1");
    EXPECT_GT(bar->ShownFraction(), 0.8f);
    // By now 2.2 seconds have passed, and the bar has started again for level 2 and stopped at 40
    // of 100.
    Wait(1.3);
    EXPECT_EQ(Text(level), "2");
    EXPECT_FLOAT_EQ(bar->ShownFraction(), 0.4f);
}

TEST_F(Home, TheBarShowsTheServersCardBalancesAndIgnoresARefusal) {
    StartAtHome();
    Receive("S2C_update_spec_coin", R"({"type":"PP","spec_coin":12.4})");
    Receive("S2C_update_spec_coin", R"({"type":"AWS","spec_coin":3})");
    EXPECT_EQ(Text(kBarCash), "$12.40");
    EXPECT_EQ(Text(kBarDiamonds), "$3.00");
    // The last argument marks the answer as refused, so its 99 must not reach the bar, even though
    // the data is well formed.
    Receive("S2C_update_spec_coin", R"({"type":"PP","spec_coin":99})", "refused");
    EXPECT_EQ(Text(kBarCash), "$12.40");
}

TEST_F(Home, TheRedeemTitleRestsForTwelveHoursAfterAPress) {
    StartAtHome();
    // Credit worth one unit of the exchange rate is enough for the title. It is looked at again
    // when the credit changes, so each check after a skip in time has to send this message first.
    const auto changeCredit = [] {
        Prefs().credit = static_cast<int>(CommonGlobal::Instance().CreaditExchangeRate());
        ModelDispatcher::Instance().Dispatch(ModelMsg::Database_UpdateCredit);
    };
    EXPECT_EQ(Text(kRedeemTitle), "");
    changeCredit();
    // ExpectRoute() keeps its log to itself, so a second one is needed to read which kind of
    // redeem was asked for.
    MessageLog redeem(UICtrlDispatcher::Instance(), {UICtrlMsg::C_OpenRedeemUI});
    ExpectRoute(kRedeemTitle, UICtrlMsg::C_OpenRedeemUI);
    EXPECT_EQ(redeem.payloads.at(0).Get<RedeemType>(), RedeemType::cash);

    // Just inside the rest; the further 0.2 hours bring it to 12.1, just past it.
    Skip(11.9 * 3600);
    changeCredit();
    EXPECT_EQ(Text(kRedeemTitle), "");
    Skip(0.2 * 3600);
    changeCredit();
    EXPECT_EQ(Text(kRedeemTitle), "Redeem");
}

TEST_F(Home, TheFiveDayPanelCountsTodaysVideosAndLeavesTheOtherDaysBarsAtAHundred) {
    StartAtHome();
    // Reads the maximum of each day's bar, in the order of the days.
    const auto maxima = [] {
        std::vector<double> found;
        for (const char* day : {"com_1", "com_2", "com_3", "com_4", "com_5"})
            found.push_back(Find<ProgressBar>("PaypalByTimerUI", {day, "bp_video"})->Max());
        return found;
    };
    Prefs().SetAwsLoginDay(1);
    SendToScreens(UICtrlMsg::DailyActivityUI_Open);
    // The daily activity message opens the screen of this name, not one called after the message.
    WaitFor("PaypalByTimerUI");
    EXPECT_THAT(maxima(), ElementsAre(3, 100, 100, 100, 100));
    // Closing and opening again makes the panel read the new day. Day 2 asks for 4 videos where
    // day 1 asked for 3, and the bar of day 1 must be back at 100.
    SendToScreens(UICtrlMsg::DailyActivityUI_Close);
    WaitForClosed("PaypalByTimerUI");

    Prefs().SetAwsLoginDay(2);
    SendToScreens(UICtrlMsg::DailyActivityUI_Open);
    WaitFor("PaypalByTimerUI");
    EXPECT_THAT(maxima(), ElementsAre(100, 4, 100, 100, 100));
}

}  // namespace
}  // namespace tarvexo
