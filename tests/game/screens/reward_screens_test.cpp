// The congratulation popups and the fly-in.
#include "framework/ui/camera/camera_mgr.h"
#include "framework/ui/input/event_util.h"
#include "game/app/constants/common_const.h"
#include "game/app/tables/common_tables.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/screens/reward/fly_in_defaults.h"
#include "game/screens/screens_fixture.h"
#include "runtime/engine/draw/bitmap.h"
#include "runtime/engine/draw/painter.h"
#include "runtime/engine/draw/renderer.h"
#include "runtime/engine/engine.h"

namespace tarvexo {
namespace {

constexpr const char* kPopup = "CommonCongratulationUI";
constexpr const char* kCollect = "CommonCongratulationUI/btn_get";
constexpr const char* kLevelUpText = "Congratulations on unlocking the new level";
constexpr const char* kFlyIn = "RewardTransitionUI";

// Fixture for the popups that announce a reward and the fly-in that carries it to a counter. A
// popup's button starts the fly-in or runs a callback; the fly-in counts the label up and calls
// back when it ends. Tests watch the screens, the labels and the number of callbacks.
class RewardScreens : public ScreensFixture {
protected:
    static CommonGlobal& Global() { return CommonGlobal::Instance(); }
    // Makes a callback bound to this fixture that raises calls, so a test can tell a callback that
    // ran once from one that was lost or repeated.
    Action CountCall() {
        return {this, [this] { ++calls; }};
    }
    // Looks the widget up anew at each call, so it finds the bar that is open at that moment.
    static Handle<Widget> BarChild(const char* name) { return Find("BasicInfoUI", {"com_Info", name}); }

    int calls = 0;
};

TEST_F(RewardScreens, ARewardGoesFromItsPopupThroughTheFlyInToTheServerAndTheBarOnce) {
    giftSwitch = false;
    StartAtHome();
    const int before = Prefs().credit;
    Global().CongratulationToRewardAniFlow(120, CommonVOModel::Instance().GetList().front(), "value", CountCall());
    EXPECT_EQ(Text("CommonCongratulationUI/text_content"), "You've got 120 Diamonds");
    // The button does not take taps right after the popup opens, though the tap below has to get
    // through.
    EXPECT_FALSE(CanTap(kCollect));

    Tap(kCollect);
    EXPECT_EQ(CountOpen(kFlyIn), 1);
    // With the fly-in's mask out of the way, a second tap reaches the button.
    UIMgr::Instance().GetDynamicUI(kFlyIn)->uiMask->SetTouchable(false);
    Do(std::string("tap ") + kCollect);
    EXPECT_EQ(CountOpen(kFlyIn), 1);

    // A changed label proves that counting has begun, and a value below the total that it is still
    // under way. No credit request may have gone out by then.
    WaitUntil([&] { return Text(kBarDiamonds) != std::to_string(before); }, "the count");
    EXPECT_LT(std::stoi(Text(kBarDiamonds)), before + 120);
    EXPECT_TRUE(Sent("C2S_update_credit").empty());

    WaitForClosed(kFlyIn);
    Wait(0.2);
    EXPECT_FALSE(IsOpen(kPopup));
    // The end of the fly-in brings everything at once: one callback, one request and a balance
    // raised by 120, which the bar shows too.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Sent("C2S_update_credit").size(), 1u);
    EXPECT_EQ(Prefs().credit, before + 120);
    EXPECT_EQ(Text(kBarDiamonds), std::to_string(before + 120));
}

TEST_F(RewardScreens, ASecondRequestIsDroppedButALevelUpWaitsItsTurn) {
    StartAtHome();
    Prefs().SetLevel(7);
    TarvexGlobal& global = TarvexGlobal::Instance();
    global.isHasReward = true;
    // Opens the first popup, for 3 Magnets. While it is open, the diamond request is dropped
    // together with its callback, so calls stays 0 to the end, whereas the level-up is kept until
    // the first is collected.
    global.SpinCongratulationToRewardAniFlow(2, 3);
    Global().ShowCongratulateView("congreatulation_diamond", 9, "Dropped {0}", CountCall());
    global.CongratulationLevelUp();
    EXPECT_TRUE(Shows("You've got 3 Magnets"));
    EXPECT_EQ(Text(kCollect), "Claim");

    Tap(kCollect);
    WaitForText(kLevelUpText);
    const Handle<Panel> star = Find<Loader>(kPopup, {"gld_reward"})->Component();
    EXPECT_EQ(star->GetChild<Label>("text_level")->Text(), "7");
    // The star fills gradually: under half when the text appears, full after 2.1.
    EXPECT_LT(star->GetChild<Image>("img_level")->FillAmount(), 0.5f);
    Wait(2.1);
    EXPECT_EQ(star->GetChild<Image>("img_level")->FillAmount(), 1);

    Tap(kCollect);
    EXPECT_FALSE(global.isHasReward);
    EXPECT_FALSE(IsOpen(kPopup));
    EXPECT_EQ(calls, 0);
}

TEST_F(RewardScreens, ALevelUpNeitherCutsIntoAnotherRewardsPopupsNorIsClosedByThem) {
    StartAtHome();
    TarvexGlobal& global = TarvexGlobal::Instance();
    global.isHasReward = true;
    // Closes the first popup before asking for the second, because a request made while one is
    // open is dropped. For a moment no popup is open, and the waiting level-up must not slip in
    // there.
    const auto goOn = [] {
        SendToScreens(UICtrlMsg::CongratulationUI_Close);
        Global().ShowCongratulateView("congreatulation_diamond", 2, "Step {0}");
    };
    Global().ShowCongratulateView("congreatulation_diamond", 1, "Step {0}", goOn);
    global.CongratulationLevelUp();
    Tap(kCollect);
    Wait(0.5);
    EXPECT_TRUE(Shows("Step 2"));
    Tap(kCollect);
    WaitForText(kLevelUpText);

    // A close message meant for the other reward's popups must leave the level-up open, so that
    // its own button still ends it and lowers isHasReward.
    SendToScreens(UICtrlMsg::CongratulationUI_Close);
    Tap(kCollect);
    EXPECT_FALSE(global.isHasReward);
    EXPECT_FALSE(IsOpen(kPopup));
}

TEST_F(RewardScreens, DiamondsAreNeverCountedOnTheGiftCardBalance) {
    StartAtHome();
    // Starts a fly-in and reads the counter until it is gone. If none opened, the loop would check
    // nothing; the two callbacks expected at the end rule that out.
    const auto expectStill = [this](const std::string& counter, const auto& fly) {
        fly();
        for (; IsOpen(kFlyIn); Wait(0.2)) EXPECT_EQ(Text(counter), "$0.00") << counter;
    };
    expectStill(kBarDiamonds, [this] { Global().ShowRewardAni(RewardType::diamond, 5, 50, CountCall()); });
    StartGame();
    const BattleDataMgr& battle = BattleDataMgr::Instance();
    // The same check on the battle screen, this time with position and label passed in rather than
    // found by kind.
    expectStill("BattleUI/com_diamond_4/text_battleDiamond", [&] {
        Global().ShowRewardAni(RewardType::diamond, 5, 50, battle.diamondPos, battle.battleText, {}, {}, CountCall());
    });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(GetGTextField({.gText = battle.comGiftRewardText}));
}

TEST_F(RewardScreens, TheRedeemPopupShowsDollarsAndTheCardOfItsKind) {
    StartAtHome();
    // Each kind shows its own icon and hides the other, so both are checked in both rounds.
    for (const bool isCashCard : {true, false}) {
        Global().ShowCongratulateRedeemView(isCashCard ? "congreatulation_pp" : "congreatulation_aws", 5, "Got {0}");
        Wait(0.5);
        EXPECT_EQ(Text("CommonCongratulationRedeemUI/text_value"), "+$5.00");
        EXPECT_EQ(Find("CommonCongratulationRedeemUI", {"icon_pp"})->Visible(), isCashCard);
        EXPECT_EQ(Find("CommonCongratulationRedeemUI", {"icon_aws"})->Visible(), !isCashCard);
        Tap("CommonCongratulationRedeemUI/btn_get");
        EXPECT_FALSE(IsOpen("CommonCongratulationRedeemUI"));
    }
}

TEST_F(RewardScreens, EachKindFliesToItsOwnIconAndCounter) {
    StartAtHome();
    // Diamonds and aws share icon and label but differ in the text: a count of diamonds leaves the
    // balance at $0.00, while aws counts to 12.25.
    const struct {
        RewardType kind;
        const char* icon;
        const char* counter;
        const char* text;
    } cases[] = {{RewardType::diamond, "img_diamonds", "text_diamond", "$0.00"},
                 {RewardType::aws, "img_diamonds", "text_diamond", "12.25"},
                 {RewardType::cash, "icon_paypal", "text_cash", "12.25"},
                 {RewardType::iphone, "img_iphone", "text_iphone", "12.25"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.counter);
        Vec2 arrival{0, 0};
        std::string shown;
        // Copies position and text at the same moment, before any check runs.
        const auto look = [&] {
            arrival = Find(kFlyIn, {"gld_reward7"})->Position();
            shown = BarChild(each.counter).As<Label>()->Text();
        };
        Global().ShowRewardAni(each.kind, 0, 12.25);
        // By now the seventh icon has arrived and the count has reached its end, but the fly-in is
        // still open. Later the icon could no longer be found.
        Wait(1.11);
        look();
        EXPECT_LT(glm::distance(arrival, BarChild(each.icon)->RootCenter()), 1);
        EXPECT_EQ(shown, each.text);
        // The next kind starts only after this fly-in is gone, since two at once would share the
        // screen name that is looked up.
        WaitForClosed(kFlyIn);
    }

    BattleDataMgr& battle = BattleDataMgr::Instance();
    battle.diamondPos = {40, 50, 0};
    battle.battleText = BarChild("text_iphone").As<Label>();
    // With this flag up, a request without a target falls back to the position and label of the
    // battle data. A target given explicitly still wins, as the last check shows.
    TarvexGlobal::Instance().BattleUI = true;
    EXPECT_EQ(GetPossition({}), glm::vec2(40, 50));
    EXPECT_EQ(GetGTextField({.RewardType = RewardType::aws}), battle.battleText);
    EXPECT_EQ(GetPossition({.target = {7, 8, 0}}), glm::vec2(7, 8));
}

TEST_F(RewardScreens, ThePhoneCounterFollowsItsBalanceExceptWhileAFlyInCounts) {
    StartAtHome();
    const auto counter = [] { return BarChild("text_iphone").As<Label>()->Text(); };
    Prefs().SetIphoneValue(37.5f);
    EXPECT_EQ(counter(), "37.50");

    Global().ShowRewardAni(RewardType::iphone, 37.5, 50);
    Wait(0.2);
    // Changes the balance in the middle of a count from 37.5 to 50. The label must hold 12.00 back
    // until the fly-in closes and then show it, not the 50 counted to.
    Prefs().SetIphoneValue(12);
    for (; IsOpen(kFlyIn); Wait(0.2)) EXPECT_NE(counter(), "12.00");
    EXPECT_EQ(counter(), "12.00");
}

TEST_F(RewardScreens, OfTwoCountsTheLaterWinsAndTheBarKeepsStillUntilBothAreOver) {
    giftSwitch = false;
    StartAtHome();
    // A long count to 9000 is overtaken by a short one from 10 to 20. The label at once follows
    // the later one.
    Global().ShowRewardAni(RewardType::diamond, 0, 9000, CountCall());
    Wait(0.3);
    Global().ShowRewardAni(RewardType::diamond, 10, 20, CountCall());
    // The server's balance arrives during the counts, and the bar must not jump to 777.
    Receive("S2C_update_credit", R"({"credit":777})");
    EXPECT_EQ(Text(kBarDiamonds), "10");

    WaitUntil([&] { return calls == 1; }, "the first fly-in to end");
    // The status stays up while the second fly-in runs; the end of the first must neither clear it
    // nor write its 9000 to the label.
    EXPECT_TRUE(CommonConst::RewardAniStatus());
    EXPECT_LE(std::stoi(Text(kBarDiamonds)), 20);
    WaitForClosed(kFlyIn);
    EXPECT_FALSE(CommonConst::RewardAniStatus());
    EXPECT_EQ(Text(kBarDiamonds), "20");
    EXPECT_EQ(calls, 2);
}

// Each fly-in's mask dims what lies beneath it by its own colour, so the board shows through two at once.
TEST_F(RewardScreens, TwoFlyInsAtOnceLeaveTheBoardDimmedNotDark) {
    StartAtHome();
    StartGame();
    // Draws the current frame and adds up the three colour bytes of one pixel, giving 0 to 765.
    // The order of the colours does not matter for a sum.
    const auto light = [] {
        Painter painter;
        Engine::Instance().Draw(painter);
        const uint32_t pixel = Renderer().Capture(painter.Commands()).At(10, 1000);
        return static_cast<double>((pixel & 0xFF) + (pixel >> 8 & 0xFF) + (pixel >> 16 & 0xFF));
    };
    const double bare = light();
    // On a dark spot the dimming could hardly be measured, so the test stops here rather than
    // compare tiny numbers.
    ASSERT_GT(bare, 60) << "the test needs a spot of the board with some light";
    Global().ShowRewardAni(RewardType::cash, 0, 1);
    Wait(0.05);
    const double one = light();
    Global().ShowRewardAni(RewardType::diamond, 0, 5);
    Wait(0.05);
    ASSERT_EQ(CountOpen(kFlyIn), 2);
    const double two = light();
    EXPECT_LT(one, bare);
    EXPECT_LT(two, one);
    // If one mask takes the light from 200 to 120, two must leave more than 60 and less than 120.
    EXPECT_GT(two, one / 2) << "no mask of a fly-in hides more than half of what lies beneath it";
}

TEST_F(RewardScreens, EachIconSoundsAndALiftedObjectIsBackBeforeTheCallbackRuns) {
    StartAtHome();
    const Handle<Widget> counters = Find("BasicInfoUI", {"com_Info"});
    const Handle<Panel> home = counters->Parent();
    Handle<Panel> parentAtCallback;
    // Passes the bar's counters as the object to lift. They move to the system layer for the
    // flight, and the callback notes their parent: had they been put back only afterwards, it
    // would note that layer instead of home.
    Global().ShowRewardAni(RewardType::cash, 0, 1, {}, {}, counters, "GetDiamond",
                           {this, [&] { parentAtCallback = counters->Parent(); }});
    EXPECT_EQ(counters->Parent().Get(), &UIMgr::Instance().LayerWindow(UILayerType::System));
    WaitForClosed(kFlyIn);
    EXPECT_EQ(parentAtCallback, home);
    // One sound for each of the seven icons.
    EXPECT_EQ(TimesHeard("GetDiamond"), 7);
    EXPECT_EQ(Text(kBarCash), "$0.00");
}

TEST_F(RewardScreens, AFlyInOutlivesTheScreenOfItsCounterAndStillCallsBackOnce) {
    StartAtHome();
    const BattleDataMgr& battle = BattleDataMgr::Instance();
    // Reads the battle data at each call, so after the bar has closed it passes whatever is left
    // there.
    const auto flyToTheBar = [&] {
        Global().ShowRewardAni(RewardType::cash, 0, 5, battle.paypalPos, battle.paypalText, battle.paypalObject, {},
                               CountCall());
    };
    int expected = 0;
    // The bar closes once early and once late in the flight. Each round has three fly-ins: one
    // that loses its bar, one started while the first still runs, and one started alone without a
    // bar. All three must call back.
    for (const double closedAfter : {0.1, 0.8}) {
        SendToScreens(UICtrlMsg::BasicInfoUI_Open);
        flyToTheBar();
        Wait(closedAfter);
        SendToScreens(UICtrlMsg::BasicInfoUI_Close);
        flyToTheBar();
        WaitForClosed(kFlyIn);
        flyToTheBar();
        WaitForClosed(kFlyIn);
        EXPECT_EQ(calls, expected += 3);
        // The handle no longer leads to an object once the bar is closed.
        EXPECT_FALSE(battle.paypalObject);
    }
}

TEST_F(RewardScreens, TheCloseMessageEndsOneFlyInEarlyAndARequestWithoutARewardOpensNone) {
    StartAtHome();
    SendToScreens(UICtrlMsg::C_OpenRewardTrasitionUI);
    EXPECT_FALSE(IsOpen(kFlyIn));

    Global().ShowRewardAni(RewardType::coin, 0, 5, CountCall());
    // Without a handle the message closes nothing; it has to name the fly-in it is meant for.
    SendToScreens(UICtrlMsg::C_CloseRewardTrasitionUI);
    EXPECT_TRUE(IsOpen(kFlyIn));
    SendToScreens(UICtrlMsg::C_CloseRewardTrasitionUI, Handle<BaseUI>(UIMgr::Instance().GetDynamicUI(kFlyIn)));
    EXPECT_FALSE(CommonConst::RewardAniStatus());
    // Waits past the early end, so that a second callback from the cut-off flight would be
    // counted.
    Wait(1.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(RewardScreens, TheLogicFlyInCountsInShortFormAndKeepsOnlyTheBoardFromTouches) {
    giftSwitch = false;
    StartAtHome();
    // The board takes touches through this raycaster and not through the widgets, so it can be
    // shut off while btn_play remains tappable.
    const Raycaster2D& board = EventUtil::Get2DRaycaster(*CameraMgr::Instance().mainCamera);
    const Handle<Label> counter = BarChild("text_diamond").As<Label>();
    const Handle<Panel> home = counter->Parent();
    SendToScreens(UICtrlMsg_Logic::OpenLogicRewardTrasitionUI,
                  RewardTrasitionInfo{.newValue = 25000, .callback = CountCall()});
    // The label is lifted out of its parent for the flight and has to be back there at the end.
    EXPECT_NE(counter->Parent(), home);
    EXPECT_TRUE(CanTap("MainUI/btn_play"));
    EXPECT_FALSE(board.IsEnabled());
    // Unlike the other fly-in, this one does not raise the shared status.
    EXPECT_FALSE(CommonConst::RewardAniStatus());

    WaitForClosed("LogicRewardTransitionUI");
    EXPECT_EQ(counter->Parent(), home);
    EXPECT_EQ(Text(kBarDiamonds), "25K");
    EXPECT_TRUE(board.IsEnabled());
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tarvexo
