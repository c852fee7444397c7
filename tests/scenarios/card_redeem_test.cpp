// Swapping play money for a card on the reward layer's pages, and what becomes of the order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/board_bot.h"
#include "support/player.h"

namespace tarvexo {
namespace {

using testing::StartsWith;

const std::string kPage = "PpCardRedeemPrefab";
const std::string kConfirm = "PpCardConfirmInfoPrefab";
const std::string kSubmitted = "PpCardRedeemSuccessTipPrefab";
const std::string kOutOfStock = "PpCardRedeemWaitPrefab";
const std::string kHistory = "PpCardBalancePrefab";
// Ends in a slash, so an element's name can be appended directly.
const std::string kOrder = kPage + "/CashOrder/";
const std::string kEmail = "ada@example.com";
constexpr int kHour = 60 * 60;

class CardRedeem : public testing::Test {
protected:
    // Two cash cards of the same value, and one that the player cannot afford.
    CardRedeem() {
        // The first row serves as a template: its copies get ids 1, 2 and 3 and rewards 40, 40 and
        // 500. The column edits below come after this, so they apply to the new rows.
        player.tables.Edit("PpCard", [](Json& rows) {
            const Json first = rows[0];
            Json::Array cards;
            for (const int reward : {40, 40, 500}) {
                Json card = first;
                card["id"] = static_cast<int>(cards.size()) + 1;
                card["reward"] = reward;
                cards.push_back(card);
            }
            rows = cards;
        });
        player.tables.SetColumn("PpCard", "giftCardType", 2);
        player.tables.SetColumn("PpCard", "propUseCount", 4);
        player.tables.SetColumn("PpCard", "score", 900);
        // Both times are in days and count from the order: processing ends after 24 hours, pending
        // after 72.
        player.tables.SetCommon("orderProcessingTime", 1);
        player.tables.SetCommon("orderPendingTime", 3);
        player.tables.Edit("OrderLine", [](Json& rows) {
            rows = Json::Parse(R"([{"id": 1, "time": 2, "rankCount": [800, 1000], "cutCountPerHour": 10},
                                   {"id": 2, "time": 5, "rankCount": [300, 500], "cutCountPerHour": 5}])");
        });
    }

    void Begin() {
        // 100 pays for either card of 40 but not for the one of 500.
        player.Arrange([](server::Account& account) { account.cashCard = 100; },
                       {{"firstRedeem", true}, {"isOpenRedeem", true}, {"isFirstToMain", false}});
    }

    void OpenPage() {
        player.GoHome();
        player.Tap("BasicInfoUI/com_Info/btn_cash");
        player.WaitFor(kPage);
        player.Wait(0.5);
    }

    void TapCard(int position) {
        // Positions count from 0, and the first item has no index in its path: 0 gives
        // "CashItem/itemBtn", 2 gives "CashItem[2]/itemBtn".
        player.Tap(kPage + "/CashItem" + (position > 0 ? "[" + std::to_string(position) + "]" : "") + "/itemBtn");
    }

    void Submit(const std::string& dialog, const std::string& button, const std::string& email,
                const std::string& again) {
        player.WaitFor(dialog);
        player.Wait(0.5);
        // An empty address leaves the first field untouched, which is how a test submits without
        // one. The second field is typed in regardless.
        if (!email.empty()) player.Type(dialog + "/emailInputField", email);
        player.Type(dialog + "/emailConfirmInputField", again);
        player.Tap(dialog + "/" + button);
    }

    void CashOut(const std::string& email = kEmail, const std::string& again = kEmail) {
        Submit(kConfirm, "cashOutBtn", email, again);
    }

    void Close(const std::string& dialog, const std::string& button = "okBtn") {
        // Waiting first makes this a check that the dialog really came, not just a way to get rid
        // of it.
        player.WaitFor(dialog);
        player.Wait(0.5);
        player.Tap(dialog + "/" + button);
        player.WaitForClosed(dialog);
    }

    std::string StatusInHistory() {
        player.Tap(kPage + "/balanceBtn");
        player.Wait(0.5);
        // The text is read before closing, because the entry goes away with the history. The card
        // page must be open when this is called.
        std::string status = player.Text(kHistory + "/BalanceItem/statusText");
        Close(kHistory);
        return status;
    }

    void Pass(int seconds) {
        player.Skip(seconds);
        // Gives the page more than a second to show the skipped time on its clocks.
        player.Wait(1.2);
    }

    // Needs at least one toast to have been shown, since it takes the last of the list.
    std::string LastToast() { return player.HostCalls("toast").back()[0].AsString(); }

    Player player;
};

TEST_F(CardRedeem, TheTappedCardIsCheckedPaidForAndListedAsAnOrder) {
    Begin();
    OpenPage();
    TapCard(2);
    EXPECT_EQ(LastToast(), "Not enough money to cash out!");
    // Drops the messages so far, so that the counts below belong to the second tap alone.
    player.ForgetTraffic();

    // Position 1 is the second card of 40. A lookup by value would find the first, so the id in
    // the request tells them apart.
    TapCard(1);
    // The spaces around the address must be gone in the request.
    CashOut(" " + kEmail + " ");
    player.WaitFor(kSubmitted);
    EXPECT_EQ(player.Messages("C2S_get_counter").size(), 2u) << "at the tap, and again before the redeem";
    ASSERT_EQ(player.Messages("C2S_redeem_spec_coin").size(), 1u);
    const Json request = player.Messages("C2S_redeem_spec_coin")[0]["data"];
    EXPECT_EQ(request["item_id"], 2) << "not the first card of that value";
    EXPECT_EQ(request["redeem_email"], kEmail);
    EXPECT_EQ(request["redeem_type"], "PP");
    player.Wait(0.5);
    // The counter's name carries the card's id, here 2.
    EXPECT_EQ(player.Messages("C2S_add_counter").at(0)["data"]["name"], "redeem_limit_2_ALL");
    EXPECT_THAT(player.Text(kSubmitted + "/time"), StartsWith("23:59:"));
    EXPECT_EQ(player.Account().cashCard, 60);
    EXPECT_EQ(player.Text(kPage + "/ppText"), "$60.00");

    Close(kSubmitted);
    player.Wait(0.5);
    EXPECT_EQ(player.Text(kOrder + "rewardNumber"), "40");
    // With card 2 gone, the offers are 40 and 500, so the dear one moves from position 2 to 1.
    EXPECT_EQ(player.Text(kPage + "/CashItem[1]/rewardNumber"), "500") << "the card is no longer offered";
    EXPECT_TRUE(player.Shows("Play money. Nothing is paid out."));
    // The record is read after quitting, when the game has written its save.
    player.Quit();
    EXPECT_EQ(player.Record("newNewPPCardAlreadyRedeemIds"), Json::Parse("[2]"));
}

TEST_F(CardRedeem, AnOrderPassesThroughItsPhasesAcrossRestarts) {
    Begin();
    OpenPage();
    TapCard(0);
    CashOut();
    player.WaitFor(kSubmitted);
    player.Restart();  // before the history has brought the order
    OpenPage();
    // Two of the 24 hours pass, which leaves just under 22.
    Pass(2 * kHour);
    EXPECT_THAT(player.Text(kOrder + "time"), StartsWith("21:59:"));
    EXPECT_EQ(StatusInHistory(), "processing");

    // 26 hours after the order the processing clock has run out, and the page asks for the 4
    // videos set in the table.
    Pass(kSecondsPerDay);
    EXPECT_EQ(player.Text(kOrder + "time"), "");
    EXPECT_EQ(player.Text(kOrder + "videoTip"), "You Must Watch 4 videos to activate order");
    EXPECT_EQ(StatusInHistory(), "processing");

    // The videos are done, but the score is one short of the 900 that the card asks for.
    player.Arrange({{"allVideo", 4}, {"max_score", 899}});
    OpenPage();
    EXPECT_EQ(player.Text(kOrder + "status"), "Pending");
    // 72 hours less the 26 that have passed is 46, so the clock reads just below that. Counted
    // from the videos it would start near 72.
    EXPECT_THAT(player.Text(kOrder + "pendingTime"), StartsWith("45:5")) << "counted from the order's time";
    // Now 74 hours have passed, so the pending clock is over and the missing point alone holds the
    // order back.
    Pass(2 * kSecondsPerDay);
    EXPECT_EQ(player.Text(kOrder + "pendingTime"), "");
    EXPECT_EQ(player.Text(kOrder + "text_bp"), "899/900");
    EXPECT_EQ(StatusInHistory(), "pending");

    player.Arrange({{"max_score", 900}});
    OpenPage();
    EXPECT_EQ(player.Text(kOrder + "status"), "In Queue");
    EXPECT_TRUE(player.Shows("simulated"));
    EXPECT_EQ(StatusInHistory(), "In Queue");
    const std::string line = player.Text(kOrder + "text");
    player.Quit();
    // The place in the queue is drawn at random, so the test takes it from the save instead of
    // expecting a fixed number.
    const int drawn = player.Record("newRedeemHistoryTime")[0]["SendOrderCount"].AsInt();
    EXPECT_EQ(line, "All In Line: " + std::to_string(drawn));

    player.Restart(3 * kHour);
    OpenPage();
    // Three hours at 10 an hour take 30 off the same number; a new draw would not fit.
    EXPECT_EQ(player.Text(kOrder + "text"), "All In Line: " + std::to_string(drawn - 30)) << "not drawn again";
}

TEST_F(CardRedeem, ABadAddressARefusalOrALostLinkCostNothing) {
    Begin();
    OpenPage();
    // In turn: no address, one without an @, and two that differ in one capital letter.
    const struct {
        std::string email, again, toast;
    } badAddresses[] = {
        {"", kEmail, "Input email please"},
        {"ada", "ada", "Email input error"},
        {kEmail, "Ada@example.com", "The input email are inconsistent twice"},
    };
    for (const auto& bad : badAddresses) {
        TapCard(0);
        CashOut(bad.email, bad.again);
        EXPECT_EQ(LastToast(), bad.toast);
        // The dialog stays open after a bad address, so it is closed to reach the cards again.
        Close(kConfirm, "closeBtn");
    }
    EXPECT_TRUE(player.Messages("C2S_redeem_spec_coin").empty());

    // The server holds less than the page shows, and refuses.
    server::Account account = player.Account();
    account.cashCard = 30;
    player.Store().Save(account);
    TapCard(0);
    CashOut();
    Close(kOutOfStock);
    // The refusal must close the confirmation too, or it would lie over the page.
    EXPECT_FALSE(player.IsOpen(kConfirm));
    EXPECT_NE(player.Messages("S2C_redeem_spec_coin").at(0)["err"].Text(), "");
    EXPECT_EQ(player.Account().cashCard, 30);
    // Puts the money back, so the lost link below is tested with a card that could be paid for.
    account.cashCard = 100;
    player.Store().Save(account);

    TapCard(1);
    player.WaitFor(kConfirm);
    // The link breaks while the confirmation is open and nothing has been sent from it.
    player.Network(false);
    player.WaitUntil([&] { return player.CanTap("ReconnectUI/com_btnStatus/btn_retry"); }, "the way back online");
    player.Network(true);
    player.WaitForClosed("ReconnectUI", 60);
    Close(kConfirm, "closeBtn");
    EXPECT_FALSE(player.CanTap("MainUI/btn_play")) << "the page is back on top";
    // This one is the refused request from before; reconnecting has sent no second one.
    EXPECT_EQ(player.Messages("C2S_redeem_spec_coin").size(), 1u);
    EXPECT_EQ(player.Text(kPage + "/ppText"), "$100.00");
    EXPECT_EQ(player.Text(kPage + "/CashItem[2]/rewardNumber"), "500") << "all three are still offered";
    EXPECT_EQ(player.Account().cashCard, 100);
}

TEST_F(CardRedeem, BackLeadsToOneBoardWithNoGameOverScreenLeftOnIt) {
    Begin();
    player.StartGame();
    BoardBot(player).PlayToGameOver();
    player.WaitFor("GameOverUI");
    player.Wait(1);
    // The page is opened over the game-over screen, so going back has two layers to clear before
    // the board.
    player.Open(kPage);
    player.Tap(kPage + "/backBtn");
    player.WaitFor("BattleUI");
    player.Wait(1);
    EXPECT_FALSE(player.IsOpen("GameOverUI"));
    EXPECT_FALSE(player.IsOpen(kPage));

    // In a game it only closes the page and gives the input back.
    player.StartGame();
    // The game's state is kept for comparison: opening the page and going back must not change it.
    const Json board = player.State()["game"];
    player.Open(kPage);
    player.Tap(kPage + "/backBtn");
    player.Wait(0.5);
    EXPECT_EQ(player.State()["game"], board);
    // The pause window can only open if the board takes taps again.
    player.Tap("BattleUI/btn_pause");
    player.WaitFor("PauseUI");
}

TEST_F(CardRedeem, DiamondsBuyAGiftCardOfTheChosenCountry) {
    const std::string page = "RedeemPrefab";
    const std::string dialog = "RedeemInputEmailPrefab";
    player.Arrange([](server::Account& account) { account.credit = 3000; }, {{"isFirstToMain", false}});
    player.Open(page);
    player.WaitForText("$2");
    player.Tap(page + "/nationBtn");
    player.Tap(page + "/NationListItemPrefab[2]");
    player.WaitForText("€2");
    EXPECT_EQ(player.Text(page + "/nationBtn/nationNameTextMesh"), "DE");
    // Choosing a country must close its list, so the entries can no longer be tapped.
    EXPECT_FALSE(player.CanTap(page + "/NationListItemPrefab"));

    player.Tap(page + "/GiftItemPrefab[1]");
    EXPECT_EQ(LastToast(), "Not enough coins");
    // The price is read from the page, so the test holds when the table's prices change, as long
    // as 3000 covers the first gift and not the second.
    const int price = std::stoi(player.Text(page + "/GiftItemPrefab/coinsTextMesh"));
    const int before = player.Account().credit;
    player.Tap(page + "/GiftItemPrefab");
    Submit(dialog, "redeemBtn", kEmail, kEmail);
    Close("RedeemSuccessPrefab");
    EXPECT_FALSE(player.IsOpen(dialog));
    EXPECT_EQ(player.Account().credit, before - price);
    EXPECT_EQ(player.Text(page + "/coinsText"), std::to_string(before - price));

    player.Restart(4 * kSecondsPerDay);
    player.Open("SettingsPrefab");
    // The balance button closes the settings and leads to the list of gifts read below.
    Close("SettingsPrefab", "balanceBtn");
    player.WaitForText("€2 Amazon");
    EXPECT_EQ(player.Text("GiftBalancePrefab/GiftBalanceItem/statusText"), "succeed");
}

}  // namespace
}  // namespace tarvexo
