// The reward layer's canvas pages against made-up server answers and unlucky timing.
#include "framework/core/event/app_msg.h"
#include "framework/core/timer/date_time_mgr.h"
#include "framework/net/app_global.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/redeem/pp_card_page.h"
#include "game/reward/reward_game.h"
#include "runtime/engine/canvas/canvas_input.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

using Path = ZqPrefabPathConst;

const std::string kConfirm = "PpCardConfirmInfoPrefab";
const std::string kOutOfStock = "PpCardRedeemWaitPrefab";

// Opens pages on the reward canvas and works their widgets directly, which allows what a tap
// cannot do, such as two clicks in the same frame.
class Pages : public RewardGame {
protected:
    static ZqUIToolCtrl& Tool() { return ZqUIToolCtrl::Instance(); }

    // The topmost page's widget of that name.
    template <class T>
    static T& Widget(const std::string& name) {
        // The last child of the canvas lies on top, so the result depends on which page is open at
        // the call. At least one must be.
        const SceneObject& root = *ZqUIToolCtrl::GetZqCanvas();
        return root.Child(root.ChildCount() - 1).FindDescendant(name)->Require<T>(".");
    }

    void Show(const std::string& sample) {
        Open(sample);
        // Gives the page time to finish opening before a test touches it.
        Wait(0.6);
    }

    void StartWith(float balance) {
        Start();
        // The balance comes from a real payment, so the wait lets its answer in, and the traffic
        // is forgotten to keep that payment out of later checks.
        GpCardCtrl::Instance().FetchReward(balance);
        Wait(0.2);
        ForgetTraffic();
    }

    static void FillIn(const std::string& email) {
        // The address and its confirmation must agree. The confirm dialog and the gift dialog
        // share these field names, so this fits whichever is on top.
        Widget<CanvasInput>("emailInputField").SetText(email);
        Widget<CanvasInput>("emailConfirmInputField").SetText(email);
    }
};

TEST_F(Pages, TheStockCheckGoesByCountryVersionAndDailyLimit) {
    StartWith(60);
    MessageLog answers(UICtrlDispatcher::Instance(), {UICtrlMsg::UpdateUI_PpCardInventoryStatus});
    // The three lists belong together by index. The player's own country, US here, goes before ALL
    // wherever it stands: row 0 takes index 1, with version 0.1 and limit 3. Row 2 finds US with
    // version 99 and is refused without falling back to ALL. A limit of 0, a country that is not
    // listed and lists too short for the index refuse as well.
    const struct {
        std::vector<std::string> countries, versions;
        std::vector<int> limits;
        std::string counter;  // empty when the card is refused without asking
    } cases[] = {
        {{"ALL", "US"}, {"99", "0.1"}, {0, 3}, "redeem_limit_7_US"},
        {{"DE", "ALL"}, {"99", "0.1"}, {0, 3}, "redeem_limit_7_ALL"},
        {{"US", "ALL"}, {"99", "0.1"}, {3, 3}, ""},
        {{"US", "ALL"}, {"0.1", "0.1"}, {0, 3}, ""},
        {{}, {}, {}, ""},
        {{"DE"}, {"0.1"}, {3}, ""},
        {{"DE", "ALL"}, {"0.1"}, {3, 3}, ""},
        {{"DE", "ALL"}, {"0.1", "0.1"}, {3}, ""},
    };
    AllowError("[PPCardCtrl]");
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        PpCardVO card;
        card.id = 7;
        card.reward = 60;
        card.redeemCountries = each.countries;
        card.redeemVers = each.versions;
        card.dailyRedeemLimit = each.limits;
        PPCardCtrl::Instance().FetchPpCardInventoryStatus(card);
        Wait(0.1);
        ASSERT_EQ(answers.payloads.size(), 1u);
        // Every card gets exactly one answer, also when it is refused without asking the server.
        EXPECT_EQ(answers.payloads[0].Get<bool>(), !each.counter.empty());
        const std::vector<Json> asked = Sent("C2S_get_counter");
        EXPECT_EQ(asked.empty() ? "" : asked[0]["name"].AsString(), each.counter);
        // Empties the log, so that the next row can again expect a single answer.
        answers.TakeIds();
        ForgetTraffic();
    }

    // A counter of another name gives no answer, which is why three messages bring two. With the
    // limit of 3 from row 0, a count of 2 still leaves stock and a count of 3 does not.
    Receive("S2C_get_counter", R"({"name": "somebody_elses", "cnt": 0})");
    Receive("S2C_get_counter", R"({"name": "redeem_limit_7_US", "cnt": 2})");
    Receive("S2C_get_counter", R"({"name": "redeem_limit_7_US", "cnt": 3})");
    ASSERT_EQ(answers.payloads.size(), 2u);
    EXPECT_TRUE(answers.payloads[0].Get<bool>());
    EXPECT_FALSE(answers.payloads[1].Get<bool>());
}

TEST_F(Pages, TheConfirmDialogRedeemsOnceAndOnlyWithTheAddressThatWasChecked) {
    tables.SetColumn("PpCard", "giftCardType", PpCardType::kGiftCard);
    StartWith(400);
    Show("PpCardRedeemPrefab");
    CanvasButton& card = Widget<CanvasButton>("itemBtn");
    // Both clicks come before the stock answer, and still only one dialog may open.
    card.onClick();
    card.onClick();
    Wait(0.6);
    EXPECT_EQ(std::ranges::count(Screens(), kConfirm), 1);
    // This stock answer comes before cashOutBtn was pressed, so the dialog must not redeem on it.
    Receive("S2C_get_counter", R"({"name": "redeem_limit_1_ALL", "cnt": 0})");
    EXPECT_TRUE(Sent("C2S_redeem_spec_coin").empty());
    for (const bool accepted : {true, false}) SendToScreens(UICtrlMsg::UpdateUI_PpCardRedeemStatus, accepted);
    Wait(0.1);
    EXPECT_TRUE(IsOpen(kConfirm) && !IsOpen(kOutOfStock)) << "answers to a redeem that it did not send";

    FillIn("ada@example.com");
    Widget<CanvasButton>("cashOutBtn").onClick();
    // The address is taken at the click. Reading the field again when the stock answer arrives
    // would send the changed text.
    FillIn("changed meanwhile");
    SendToScreens(UICtrlMsg::UpdateUI_PpCardInventoryStatus, true);
    WaitFor("PpCardRedeemSuccessTipPrefab");
    // The answer sent by hand comes on top of the one that the click asked for, and the two
    // together still cause one redeem.
    ASSERT_EQ(Sent("C2S_redeem_spec_coin").size(), 1u);
    EXPECT_EQ(Sent("C2S_redeem_spec_coin")[0]["redeem_email"], "ada@example.com");
    // The card's type decides this value, which is why the column was set to a gift card before
    // the start.
    EXPECT_EQ(Sent("C2S_redeem_spec_coin")[0]["redeem_type"], "AWS");
    EXPECT_TRUE(Sent("C2S_redeem_spec_coin")[0]["mobile"].IsNull());
}

TEST_F(Pages, ARedeemThatCannotBeSentEndsLikeARefusedOne) {
    StartWith(400);
    Show(kConfirm);
    FillIn("ada@example.com");
    Widget<CanvasButton>("cashOutBtn").onClick();
    AppGlobal::IsLoginSucceed = false;  // The stock check has left, but nothing more can.
    Wait(0.2);
    EXPECT_TRUE(IsOpen(kOutOfStock));
    EXPECT_FALSE(IsOpen(kConfirm));
    // A redeem that never left must not mark the card as redeemed or take anything from the
    // balance.
    EXPECT_TRUE(Prefs().NewNewPPCardAlreadyRedeemIds().empty());
    EXPECT_EQ(GpCardCtrl::Instance().CurReward(), 400);
}

TEST_F(Pages, ADialogWhoseAnswerIsLostWithTheLinkTakesAnotherTry) {
    StartWith(400);
    for (const auto& [dialog, button] : {std::pair{kConfirm, "cashOutBtn"}, {"RedeemInputEmailPrefab", "redeemBtn"}}) {
        Show(dialog);
        FillIn("ada@example.com");
        Widget<CanvasButton>(button).onClick();
        // The button is locked while an answer is due. Without the disconnect message to unlock
        // it, a lost answer would leave the dialog stuck.
        ASSERT_FALSE(Widget<CanvasButton>(button).interactable) << dialog;
        AppDispatcher::Instance().Dispatch(AppMsg::WebSocketServer_Disconnect);
        EXPECT_TRUE(Widget<CanvasButton>(button).interactable) << dialog;
    }
    // Show waits 0.6 seconds in the second round, which gives the first dialog's stock answer time
    // to come in late.
    EXPECT_TRUE(Sent("C2S_redeem_spec_coin").empty()) << "a stock answer that comes after all redeems nothing";
}

// The same card is redeemed and confirmed twice, and its id must not enter the stored list a
// second time.
TEST_F(Pages, ACardConfirmedAgainIsListedOnce) {
    StartWith(400);
    const PpCardVO& card = PpCardVOModel::Instance().GetList().front();
    for (int answer = 0; answer < 2; ++answer) {
        ASSERT_TRUE(PPCardCtrl::Instance().DoRedeem(card, "ada@example.com"));
        Receive("S2C_redeem_spec_coin", "{}");
    }
    EXPECT_EQ(Prefs().NewNewPPCardAlreadyRedeemIds(), std::vector<int>{card.id});
}

TEST_F(Pages, ACardThatIsSoldOutCountsDownToTheServersMidnight) {
    StartWith(400);
    Show("PpCardRedeemPrefab");
    Widget<CanvasButton>("itemBtn").onClick();
    // Sent at once after the click, before the real stock answer. The page goes on waiting for
    // that one, which then opens the dialog.
    SendToScreens(UICtrlMsg::UpdateUI_PpCardInventoryStatus, true);
    EXPECT_FALSE(IsOpen(kConfirm)) << "an answer about no card of the page";
    WaitFor(kConfirm);
    Wait(0.6);

    FillIn("ada@example.com");
    Widget<CanvasButton>("cashOutBtn").onClick();
    SendToScreens(UICtrlMsg::UpdateUI_PpCardInventoryStatus, false);
    DateTimeMgr& clock = DateTimeMgr::Instance();
    // Midnight of the server's day less 35 seconds is 23:59:25 of the day before, so the text
    // starts in the thirties. Checking only the first digit leaves room for the time that passes
    // meanwhile.
    clock.SetServerCurrTimestamp(
        static_cast<std::int64_t>(DateTimeMgr::GetTimeStamp(clock.GetServerCurrDateTime().Date().AddSeconds(-35))));
    Wait(0.1);
    EXPECT_THAT(Text(kOutOfStock + "/timeText"), testing::StartsWith("00:00:3"));
    EXPECT_FALSE(IsOpen(kConfirm));
    EXPECT_TRUE(Sent("C2S_redeem_spec_coin").empty());
}

TEST_F(Pages, TheHistoryBecomesStoredOrdersAndRowsThatDoNotPileUp) {
    Start();
    Show("PpCardRedeemPrefab");
    Tap("PpCardRedeemPrefab/balanceBtn");
    Wait(0.6);
    // Thirty days back puts the orders past the waiting times that go by the clock.
    const std::string old = std::to_string(kTestStartTime - 30 * kSecondsPerDay);
    // The braces of the JSON object stay outside the format string, where a brace would start a
    // placeholder.
    const auto record = [&old](int id, int status, const char* type, int amount) {
        return R"({"currency": "USD", "time": )" + old +
               Format(R"(, "item_id": {0}, "status": {1}, "redeem_type": "{2}", "amount": {3})", id, status,
                      std::string(type), amount) +
               "}";
    };
    const std::string history = R"({"records": [)" + record(99, 0, "PP", 10) + "," + record(99, -2, "PP", 11) + "," +
                                record(101, 5, "AWS", 1) + "," + record(0, -1, "PP", 3) + "]}";
    Receive("S2C_redeem_history", history);
    // The same history again must replace the rows and not add to them, which the empty fifth row
    // shows below.
    Receive("S2C_redeem_history", history);
    Wait(0.1);

    const std::string row = "PpCardBalancePrefab/BalanceItem";
    EXPECT_EQ(Text(row + "/giftText"), "paypal USD10");
    EXPECT_EQ(Text(row + "/statusText"), "In Queue") << "the first cash-out goes by time alone";
    EXPECT_EQ(Text(row + "[1]/statusText"), "failed");
    EXPECT_EQ(Text(row + "[2]/giftText"), "amazon USD1");
    EXPECT_EQ(Text(row + "[2]/statusText"), "processing");
    EXPECT_EQ(Text(row + "[3]/statusText"), "violation");
    EXPECT_EQ(Text(row + "[4]/statusText"), "");

    const std::vector<RedeemHistoryTime>& orders = Prefs().NewRedeemHistoryTime();
    // Of the four records, the failed one and the violation are shown as rows but are not stored
    // as orders.
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0].reward, 10);
    EXPECT_EQ(orders[1].type, PpCardType::kGiftCard);
    EXPECT_EQ(Text("PpCardRedeemPrefab/CashOrder[1]/rewardNumber"), "1") << "the page behind was rebuilt";
}

TEST_F(Pages, AnOpenTaskBlinksAndThenLeadsToTheStepsOfItsCard) {
    tables.SetColumn("PpCard", "score", 777);
    Start();
    Show("AmazonTaskPrefab");
    EXPECT_EQ(Text("AmazonTaskPrefab/TaskItem[1]/titleText"), "Best Score Reach 0/777");
    Tap("AmazonTaskPrefab/cashOutBtn");
    // The tap first makes the open task blink, so the tips page is not there at once but follows a
    // moment later.
    EXPECT_FALSE(IsOpen("PpCardTipsPrefab"));
    WaitForText("Best Score Reach 777");
}

TEST_F(Pages, ARedeemPageThatFailsToOpenGivesTheInputBack) {
    Start();
    GoHome();
    // Without its canvas the page cannot be built, so the input it takes while opening has to be
    // given back on the failure path. The tap on the main screen would otherwise lead nowhere.
    ZqUIToolCtrl::GetZqCanvas()->Destroy();
    Wait(0.1);
    AllowError("zq Canvas not init");
    Open("PpCardRedeemPrefab");
    Tap("MainUI/btn_play");
    WaitFor("BattleUI");
}

TEST_F(Pages, TheTopPageDecidesOnTheBannerAndCloseAllRunsEachCloseAction) {
    Start();
    GoHome();
    int closed = 0;
    const Action countClose{this, [&closed] { ++closed; }};
    // Tells whether the banner was hidden since the last call. It forgets the traffic each time,
    // so a call also sets the start for the next one.
    const auto hides = [this] {
        Wait(0.6);
        const std::size_t count = HostCalls("hideBannerAdView").size();
        ForgetTraffic();
        return count > 0;
    };
    // The result is dropped on purpose: this clears away what the start and the home screen
    // caused.
    hides();
    Tool().OpenPrefab(Path::NetworkTipsPrefab, countClose);
    EXPECT_FALSE(hides());
    Tool().OpenPrefab(Path::PrivacyNoticePrefab, countClose);
    EXPECT_TRUE(hides());
    Tap("PrivacyNoticePrefab/rightBtn");
    // Closing the notice brings the network tips back to the top, and they do not hide the banner.
    EXPECT_FALSE(hides());
    EXPECT_TRUE(Prefs().IsAgreePrivacy());

    Show("PpCardRedeemPrefab");
    Tool().ShowTestInterstitial(countClose);
    Wait(0.1);
    SendToScreens(UICtrlMsg::UpdateUI_CloseAllZqPage);
    EXPECT_TRUE(hides());
    // The notice ran its action when its button closed it, the network tips and the interstitial
    // when everything was closed, which makes 3.
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(ZqUIToolCtrl::GetZqCanvas()->ChildCount(), 0);
    EXPECT_TRUE(CanTap("MainUI/btn_play")) << "the input that the redeem page took is back";

    Show("PpCardRedeemPrefab");
    // A restart with a page still open must not carry that page, or the input it holds, into the
    // new run.
    RestartApplication();
    WaitForStart();
    EXPECT_FALSE(IsOpen("PpCardRedeemPrefab"));
    GoHome();
}

TEST_F(Pages, TheRewardPagePaysThreeTimesFreeThenAsksForARatingAndForVideos) {
    const std::string page = "GiftCardRewardPrefab";
    Start();
    for (int reward = 0; reward < GpCardCtrl::kFreeRewards; ++reward) {
        EXPECT_FALSE(IsOpen("RateUsPrefab"));
        Show(page);
        EXPECT_EQ(Text(page + "/rewardText"), "+$1.25");
        // Another reward drawn or paid meanwhile does not change what this page pays.
        GpCardCtrl::Instance().SetNextReward(reward == 0 ? 99 : 0);
        CanvasButton& collect = Widget<CanvasButton>("collectBtn");
        collect.onClick();
        // The second click comes before the page has closed and must not pay again, as the balance
        // after the loop confirms.
        collect.onClick();
        WaitForClosed(page);
    }
    // Three times 1.25 is 3.75. The rating page is due only now, after the last free reward.
    EXPECT_EQ(ServerBalance(), 3 * kDrawnAmount);
    EXPECT_EQ(Payments().back()["from"], "mainprop");
    Wait(0.6);
    Tap("RateUsPrefab/star3");
    Tap("RateUsPrefab/okBtn");
    Wait(0.6);
    Tap("RateUsFeedbackPrefab/okBtn");

    // 96.25 is chosen to lift the 3.75 to exactly 100, the sum that the redeem page asks for.
    Tool().OpenPpCardRewardPage("chest", 96.25f);
    Wait(0.6);
    Videos("unloaded");
    Tap(page + "/collectBtn");
    EXPECT_EQ(CountToasts("Video is loading, Please try again."), 1);
    // No video means no fourth payment, and the reward page stays open for another try.
    EXPECT_EQ(Payments().size(), 3u);
    // Below 100 this call opens the gift card page, which refuses with a toast. At 100 the same
    // call further down opens the card list.
    Tool().OpenRedeemPage();
    Wait(0.6);
    Tap("GiftCardRedeemPrefab/redeemBtn");
    EXPECT_EQ(CountToasts("At least $100 to redeem, come on!"), 1);
    Tap("GiftCardRedeemPrefab/closeBtn");

    Videos("complete");
    Tap(page + "/collectBtn");
    WaitForClosed(page);
    EXPECT_EQ(ServerBalance(), 100);
    Tool().OpenRedeemPage();
    EXPECT_TRUE(IsOpen("PpCardRedeemPrefab"));
}

TEST_F(Pages, ThePropButtonComesRunsDownAndGoesWhileTheSwitchIsOn) {
    // No cool-down and a certain draw keep the reward gate open, so only the button's own times
    // decide when it shows.
    tables.SetConstant("ZQGpCardConst", "rewardCD", 0);
    tables.SetColumn("GpCard", "probability", 100);
    Start();
    SceneObject& prop = Template::FromXml(R"(<template>
            <CanvasGroup alpha="0"/><MainPpPropButton proRefreshTime="2" propLifeTime="5"/>
            <CanvasImage name="sliderImg" picture="pill"/>
        </template>)")
                            ->Instantiate(ZqUIToolCtrl::GetZqCanvas());
    const CanvasImage& bar = prop.Require<CanvasImage>("sliderImg");
    // With a refresh time of 2 seconds the button has come by now, but its life of 5 seconds does
    // not run down during the fade.
    Wait(3.4);
    EXPECT_EQ(bar.fillAmount, 1) << "it is still fading in";
    WaitUntil([&] { return !prop.IsActive(); }, "the button to go");
    // The bar ends at 0.01 and not at 0 when the time is up.
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.01f);
    WaitUntil([&] { return prop.IsActive(); }, "the next cycle");

    // Only a reward from the button's own source ends its cycle. Then it hides at once and the bar
    // is full again for the next appearance.
    SendToScreens(UICtrlMsg::UpdateUI_GiftCardFetchSuccessSource, "chest");
    EXPECT_TRUE(prop.IsActive());
    SendToScreens(UICtrlMsg::UpdateUI_GiftCardFetchSuccessSource, "mainProp");
    EXPECT_FALSE(prop.IsActive());
    EXPECT_EQ(bar.fillAmount, 1);
    WaitUntil([&] { return prop.IsActive(); }, "the restarted cycle");
    // The switch acts at once, without waiting for the life time to end.
    SendToScreens(UICtrlMsg::UpdateUI_GiftSwitch, false);
    EXPECT_FALSE(prop.IsActive());
}

TEST_F(Pages, HelpPicturesWrapBothWaysAndTheAdCountdownClosesItself) {
    Start();
    Show("HelpPrefab");
    const CanvasImage& picture = Widget<CanvasImage>("helpImg");
    // Dragging to the right on the first picture wraps to the last one, and dragging back to the
    // left wraps to the first again.
    Drag(200, 500, 500, 500);
    EXPECT_TRUE(picture.graphic == Graphic::Parse("help/clear"));
    Drag(500, 500, 200, 500);
    EXPECT_TRUE(picture.graphic == Graphic::Parse("help/slide"));

    Open("AdLoadingPrefab");
    // Still open at 1.25 seconds and gone at 1.75, without any tap.
    Wait(1.25);
    EXPECT_EQ(Text("AdLoadingPrefab/timerText"), "1");
    Wait(0.5);
    EXPECT_FALSE(IsOpen("AdLoadingPrefab"));
}

TEST_F(Pages, TheGiftDialogSendsOneRedeemAtATimeAndServerTextsStayOutOfPaths) {
    Start();
    Show("RedeemInputEmailPrefab");
    FillIn("ada@example.com");
    CanvasButton& redeem = Widget<CanvasButton>("redeemBtn");
    redeem.onClick();
    // The second click falls while the first request is under way and sends nothing. The refusal
    // then frees the button, so a later click sends again.
    redeem.onClick();
    Wait(0.2);
    EXPECT_EQ(Sent("C2S_redeem").size(), 1u);
    EXPECT_EQ(CountToasts("failed"), 1) << "the player has no diamonds";
    redeem.onClick();
    Wait(0.2);
    EXPECT_EQ(Sent("C2S_redeem").size(), 2u);

    Show("RedeemPrefab");
    const auto pictureFor = [this](const std::string& provider) {
        Receive("S2C_gift_list", R"({"gift_list": [{"provider": ")" + provider + R"(", "gifts": [{"id": 1}]}]})");
        return Widget<CanvasImage>("providerImg").graphic;
    };
    // An unknown provider leaves the picture as it is, which gives the value to compare with.
    const Graphic unchanged = pictureFor("unheard of");
    EXPECT_TRUE(pictureFor("Google play") == Graphic::Parse("cards/die"));
    // A name that looks like a path is treated as one more unknown provider and never becomes part
    // of a picture's path.
    EXPECT_TRUE(pictureFor("x/../../../../icons/diamond") == unchanged);
}

TEST_F(Pages, TheInvitationPageShowsTheCodeAndTakesAnotherPlayersOnce) {
    const std::string page = "InvitePrefab/";
    Start();
    Show("InvitePrefab");
    const std::string code = Text(page + "inviteCodeTextMesh");
    // The code on the page is the one that the login answer brought, and the copy button hands the
    // same text to the host.
    EXPECT_EQ(Messages("S2C_reg_login").at(0)["data"]["invite_code"], code);
    EXPECT_EQ(Text(page + "friendsAndCoinsTextMesh"), "You have 0 invited friends Get 0 coins from them!");
    Tap(page + "copyInviteCodeBtn");
    EXPECT_EQ(HostCalls("copy").at(0)[0], code);
    EXPECT_FALSE(CanTap(page + "copyInviteLinkBtn")) << "there is no link to copy";

    // A code of blanks is stopped on the page, so no message goes out.
    Widget<CanvasInput>("inviteCodeInputField").SetText("  ");
    Tap(page + "inviteCodeGetBtn");
    EXPECT_TRUE(Sent("C2S_invited").empty());
    Widget<CanvasInput>("inviteCodeInputField").SetText(code);
    Tap(page + "inviteCodeGetBtn");
    Wait(0.2);
    EXPECT_EQ(CountToasts("Failed..."), 1) << "one's own code is refused";
    // Once the server has confirmed an invitation, the button stays locked, since a player can
    // enter another's code only once.
    Receive("S2C_invited", R"({"invited": 1})");
    EXPECT_FALSE(CanTap(page + "inviteCodeGetBtn"));

    // The redeem button follows the gift switch in both directions while the page stays open.
    SendToScreens(UICtrlMsg::UpdateUI_GiftSwitch, false);
    EXPECT_FALSE(CanTap(page + "redeemBtn"));
    SendToScreens(UICtrlMsg::UpdateUI_GiftSwitch, true);
    Tap(page + "redeemBtn");
    WaitForText("Gift Cards");
}

}  // namespace
}  // namespace tarvexo
