// The order and conditions in which popups are asked for. The popups themselves are taken out of the way.
#include "framework/core/app/deployment.h"
#include "framework/core/app/module_mgr.h"
#include "game/app/app_fixture.h"
#include "game/app/dialogs/privacy_notice.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/common_global.h"
#include "game/app/session/feature_links.h"
#include "game/app/session/info_model.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/board_tables.h"
#include "game/app/tables/common_tables.h"
#include "game/app/tables/reward_tables.h"
#include "runtime/engine/device.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using UICtrlMsg::AWSUI_Open;
using UICtrlMsg::CongratulationUI_Open;
using UICtrlMsg::DiamonsUI_Open;
using UICtrlMsg::PPcardUI_Open;
using UICtrlMsg_Logic::MainUI_PlayerLevelUp;
using UICtrlMsg_Logic::ReceiveSkinUI_Open;
using UICtrlMsg_Logic::SlotUI_Open;

// The log in opened stays unset until StartAlone has run, so a test that reads it must call that
// first. Entries at the same index in ids and payloads belong to one message, and TakeIds empties
// both.
class RewardFlow : public AppFixture {
protected:
    // Starts the game, then listens in place of its screens and answers in place of its board.
    void StartAlone() {
        Start();
        Wait(1);
        // The clear must follow the start, to remove the handlers registered during it, and
        // precede the log, which listens on the same dispatcher and would be removed as well.
        UICtrlDispatcher::Instance().Clear();
        opened.emplace(
            UICtrlDispatcher::Instance(),
            std::initializer_list<MsgId>{SlotUI_Open, PPcardUI_Open, AWSUI_Open, DiamonsUI_Open, CongratulationUI_Open,
                                         UICtrlMsg::C_OpenRewardTrasitionUI, MainUI_PlayerLevelUp, ReceiveSkinUI_Open});
        FeatureLinks::isBoardQuiet = {this, [this] { return isQuiet; }};
        Session().RewardUIpriority();
        Session().BattleUI = true;  // as in a game
    }

    // The slot machine comes first, then the cash card, and so on down the table.
    void RankWindowsInTableOrder() {
        // Must run before StartAlone, so that the game loads the edited ranks. A row's priority
        // becomes its own id, so row 1 ranks ahead of row 2.
        tables.Edit("WindowPriority", [](Json& rows) {
            for (Json& row : rows.AsArray()) row["priority"] = Json(row["id"]);
        });
    }

    static TarvexGlobal& Session() { return TarvexGlobal::Instance(); }

    bool isQuiet = true;
    std::optional<MessageLog> opened;
};

// Three windows are asked for at the same moment and the one with the best rank opens. The
// diamonds window loses and is not kept for later, since the second round logs only the cash card.
TEST_F(RewardFlow, OfWindowsDueTogetherOnlyTheFirstInRankOpens) {
    RankWindowsInTableOrder();
    StartAlone();
    Session().PPBlockReward(PaypalNumber::ppBlock);
    Session().SlotBlockReward();
    Session().DiaBlockReward(DiamonsNumber::DiaBlock);
    Wait(1);
    EXPECT_THAT(opened->TakeIds(), ElementsAre(SlotUI_Open));

    // Asking twice for the same window opens it once, and the payload of the first request is
    // kept.
    Session().PPBlockReward(PaypalNumber::ppBlock);
    Session().PPBlockReward();
    Wait(1);
    ASSERT_THAT(opened->ids, ElementsAre(PPcardUI_Open));
    EXPECT_EQ(opened->payloads[0].Get<PaypalNumber>(), PaypalNumber::ppBlock);
}

TEST_F(RewardFlow, AWindowWaitsForAQuietBoardEvenAcrossGames) {
    StartAlone();
    isQuiet = false;
    Session().PPBlockReward();
    Wait(1);
    auto world = std::make_unique<Tracked>();
    // This answer would be yes, but its owner is destroyed on the next line, as when a board goes
    // away between games. A callback whose owner has gone gives no answer, which counts as not
    // quiet, so the window keeps waiting.
    FeatureLinks::isBoardQuiet = {world.get(), [] { return true; }};
    world.reset();
    Wait(1);
    EXPECT_THAT(opened->ids, IsEmpty());

    FeatureLinks::isBoardQuiet = [] { return true; };
    Wait(1);
    ASSERT_THAT(opened->ids, ElementsAre(PPcardUI_Open));
    EXPECT_FALSE(opened->payloads[0].HasValue());
}

// The level-ups reached at the game-over screen raise theirs before the next game's first clear earns a better one.
TEST_F(RewardFlow, AWindowRaisedBetweenGamesOpensInTheNextWhenThatGameLeavesRoomForIt) {
    RankWindowsInTableOrder();
    StartAlone();
    Session().BattleUI = false;
    isQuiet = false;
    Session().PPBlockReward();
    Session().PPBlockReward(PaypalNumber::ppBlock);
    Wait(1);
    EXPECT_THAT(opened->ids, IsEmpty());

    Session().BattleUI = true;
    // The slot machine outranks the waiting cash card and opens first, yet the card raised between
    // games is kept, unlike a rival raised at the same moment. OpenRewardUI then holds it back
    // while the machine's window counts as open.
    Session().SlotBlockReward();
    Session().OpenRewardUI = true;
    isQuiet = true;
    Wait(1);
    EXPECT_THAT(opened->ids, ElementsAre(SlotUI_Open)) << "not over the machine's own window";
    Session().OpenRewardUI = false;
    Wait(1);
    ASSERT_THAT(opened->ids, ElementsAre(SlotUI_Open, PPcardUI_Open));
    EXPECT_FALSE(opened->payloads[1].HasValue()) << "one window for both levels, the first raised";
}

TEST_F(RewardFlow, TheRatesAndTheGiftSwitchChooseTheWindow) {
    tables.SetCommon("awsGiftRate", 1);
    tables.SetCommon("comboPaypalRate", 0);
    tables.SetCommon("randomGiftAwsRate", 1);
    tables.SetCommon("combodiamondLimit", 2);
    StartAlone();
    // Taking the ids after each trigger empties the log, so a result holds just the window that
    // this trigger caused.
    const auto windowOf = [this](void (TarvexGlobal::*trigger)()) {
        (Session().*trigger)();
        Wait(0.2);
        return opened->TakeIds();
    };
    EXPECT_THAT(windowOf(&TarvexGlobal::BoxBlockReward), ElementsAre(PPcardUI_Open));
    EXPECT_THAT(windowOf(&TarvexGlobal::ComboReward), ElementsAre(AWSUI_Open));
    EXPECT_THAT(windowOf(&TarvexGlobal::MoveReward), ElementsAre(AWSUI_Open));

    InfoModel::Instance().EditBasic().gifts_switch = false;
    EXPECT_THAT(windowOf(&TarvexGlobal::MoveReward), ElementsAre(DiamonsUI_Open));
    // The stored count is compared with the limit of 2 set above: at 1 a combo still gives
    // diamonds, at 2 it gives nothing.
    Prefs().SetCombodiamondLimit(1);
    EXPECT_THAT(windowOf(&TarvexGlobal::ComboReward), ElementsAre(DiamonsUI_Open));
    Prefs().SetCombodiamondLimit(2);
    EXPECT_THAT(windowOf(&TarvexGlobal::ComboReward), IsEmpty());
}

TEST_F(RewardFlow, TwoLevelsInOneGameAreCongratulatedOnceAndPresentedInTurn) {
    // Score 481 at a coefficient of 0.5 gives 240.5, kept as 240. The thresholds lie at 100, 200
    // and 300, so 240 passes two of them and reaches level 3, and 240 of 300 shows as progress 80.
    // The two levels gained have different reward types, and the balance grows by a single 30.
    tables.SetColumn("Level", "experienceCoefficient", 0.5);
    tables.Edit("Grade", [](Json& rows) {
        for (Json& row : rows.AsArray()) {
            const int level = row["id"].AsInt();
            row["experienceValue"] = 100 * level;
            row["rewardType"] = level == 2 ? 2 : 1;
            row["rewardValue"] = 30;
            row["skinType"] = 2;
        }
    });
    StartAlone();
    isQuiet = false;
    FeatureLinks::battleStage = [] { return 1; };
    FeatureLinks::battleScore = [] { return 481; };
    const int diamonds = Prefs().credit;

    Session().RefreshPlayerLevel();
    EXPECT_EQ(Prefs().Level(), 3);
    EXPECT_EQ(Prefs().Exp(), 240);
    EXPECT_EQ(Prefs().Level_progress(), 80);
    EXPECT_TRUE(Session().isHasReward);
    Wait(1);
    EXPECT_EQ(Prefs().credit, diamonds + 30);
    ASSERT_THAT(opened->ids, ElementsAre(CongratulationUI_Open));

    // Copied out before TakeIds, which empties the payloads that hold it.
    const Action collect = opened->payloads[0].Get<CommonCongratulateData>().callback;
    opened->TakeIds();
    collect();
    EXPECT_FALSE(Session().isHasReward);
    EXPECT_THAT(opened->TakeIds(), ElementsAre(MainUI_PlayerLevelUp));
    std::vector<int> unlocks;
    // Each close asks for the next step of the sequence. Five are sent for the three steps that
    // remain, so the extra ones must raise nothing.
    for (int closed = 0; closed < 5; ++closed) CtrlDispatcher::Instance().Dispatch(GamePlayMsg::CloseTaskSequenceLevel);
    for (const Payload& what : opened->payloads) unlocks.push_back(what.Get<int>());
    EXPECT_THAT(unlocks, ElementsAre(2, 4, 5));
}

TEST_F(RewardFlow, DiamondsArePaidAfterTheFlyInThoughTheAskingScreenHasGone) {
    StartAlone();
    const int diamonds = Prefs().credit;
    auto screen = std::make_unique<Tracked>();
    CommonGlobal::Instance().CongratulationToRewardAniFlow(70, AppCommonVOModel::Instance().RequireVO(3), "staticValue",
                                                           {screen.get(), [] { FAIL() << "its owner is gone"; }});
    screen.reset();
    // Copied into a temporary before the call, because running it logs the fly-in, and the growing
    // payload list may move the original.
    Action(opened->payloads.at(0).Get<CommonCongratulateData>().callback)();
    const auto flyIn = opened->payloads.at(1).Get<RewardTrasitionInfo>();
    EXPECT_EQ(flyIn.newValue - flyIn.lastValue, 70);
    // Time alone pays nothing; the balance changes after the fly-in's own callback has run.
    Wait(1);
    EXPECT_EQ(Prefs().credit, diamonds);
    flyIn.callback();
    Wait(0.1);
    EXPECT_EQ(Prefs().credit, diamonds + 70);
}

TEST_F(RewardFlow, TheStartUpPopupsComeOneAtATimeAndOnlyWhenDue) {
    startPopups = true;
    const auto popupsOfThisStart = [this] {
        MessageLog popups(CtrlDispatcher::Instance(),
                          {CtrlMsg::OpenCheckIn, CtrlMsg::OpenOffline, CtrlMsg::OpenReferralCode, CtrlMsg::OpenRaffle,
                           CtrlMsg::GameStartProcessFinish});
        Start();
        // One popup is out after the start, and each further message needs a NextGameStartProcess,
        // which stands for a popup closed. Six are sent for at most five messages, so the sequence
        // must also stay finished.
        EXPECT_EQ(popups.ids.size(), 1u);
        for (int closed = 0; closed < 6; ++closed) CtrlDispatcher::Instance().Dispatch(CtrlMsg::NextGameStartProcess);
        return popups.ids;
    };
    Launch();
    EXPECT_THAT(popupsOfThisStart(), ElementsAre(CtrlMsg::OpenCheckIn, CtrlMsg::GameStartProcessFinish));

    Prefs().SetOffline_timestamp(static_cast<int>(now) - 2 * 3600);
    RestartApplication();
    EXPECT_THAT(popupsOfThisStart(), ElementsAre(CtrlMsg::OpenCheckIn, CtrlMsg::OpenOffline, CtrlMsg::OpenReferralCode,
                                                 CtrlMsg::OpenRaffle, CtrlMsg::GameStartProcessFinish));
}

TEST_F(RewardFlow, ThePrivacyPolicyIsShownInPlaceUnlessTheDeploymentHasAPage) {
    Start();
    std::vector<std::string> pages;
    Device::UrlOpened().Add({this, [&](const std::string& url) { pages.push_back(url); }});
    Open("PrivacyPolicyUI");
    Tap("PrivacyPolicyUI/btn_policyLink");
    WaitForText("No payment is ever sent");
    Tap("PrivacyPolicyUI/btn_back");

    // The address is looked up at the tap, so setting it now turns the same button from showing
    // the text in place to opening the page.
    Deployment::Current().pageUrls["privacyPolicy"] = "https://policy.example/";
    Tap("PrivacyPolicyUI/btn_policyLink");
    EXPECT_THAT(pages, ElementsAre("https://policy.example/"));
    EXPECT_TRUE(CanTap("PrivacyPolicyUI/btn_agree"));
}

TEST_F(RewardFlow, ThePrivacyNoticeAsksUntilThePlayerAgrees) {
    Start();
    auto& notice = ModuleMgr::UICtrl<PrivacyPolicyUICtrl>();
    std::vector<bool> answers;
    // Sends the request with a callback for the answer and tells whether the notice had to open
    // for it. Refusing is not remembered, so the second request opens it again; agreeing is, so
    // the third is answered true at once without a window.
    const auto ask = [&] {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::PrivacyPolicyUI_Open,
                                              PrivacyAnswer{this, [&](bool agreed) { answers.push_back(agreed); }});
        return notice.IsOpen();
    };
    EXPECT_TRUE(ask());
    notice.OnNotNowClick();
    EXPECT_TRUE(ask());
    notice.OnAgreeClick();
    EXPECT_FALSE(ask());
    EXPECT_THAT(answers, ElementsAre(false, true, true));
}

}  // namespace
}  // namespace tarvexo
