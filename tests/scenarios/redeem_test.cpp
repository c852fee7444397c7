// Gift cards for diamonds, the exchange and cash-outs, from the offer to the wallet.
#include <gtest/gtest.h>

#include "server/rules/catalogue.h"
#include "support/player.h"

namespace tarvexo {
namespace {

// Redeems diamonds and cash through the game's screens, then compares the toasts, the wallet and
// the messages with the account on the server. A test sets the balance with StartWith, opens a
// card, and either confirms a typed address or signs in. Typed addresses and the balance are
// checked in the game before a request leaves, while signing in leaves the balance to the server.
// The wallet is reached from the redeem screen, so that screen must be open when a record is
// checked.
constexpr const char* kFirstCard = "RedeemUI/com_giftRedeem/list_giftRedeem/0/btn_card";
constexpr const char* kFirstRecord = "GiftWalletUI/list_giftWalletList/0/";
constexpr const char* kEmail = "me@example.com";

class RedeemJourney : public testing::Test, public Player {
protected:
    void StartWith(int diamonds, int activeDays = 1) {
        tables.SetCommon("diamondRedeemCondition", 1);
        Arrange([=](server::Account& account) { account.credit = diamonds; }, {{"allActiveDays", activeDays}});
    }

    void ChooseFirstCard() {
        Open("RedeemUI");
        Tap(kFirstCard);
    }

    // An empty argument leaves its field untouched, so Confirm(kEmail, "") fills in the first
    // field only.
    void Confirm(const std::string& email = kEmail, const std::string& retyped = kEmail) {
        if (!email.empty()) Type("RedeemLoginUI/textp_email", email);
        if (!retyped.empty()) Type("RedeemLoginUI/textp_retype", retyped);
        Tap("RedeemLoginUI/btn_redeem");
    }

    void ExpectInWallet(const std::string& what, const std::string& status) {
        Tap("RedeemUI/btn_giftWallet");
        WaitForText(status);
        EXPECT_EQ(Text(std::string(kFirstRecord) + "text_gift"), what);
        Tap("GiftWalletUI/btn_close");
    }

    // The first gift of the first US group, which must be the card that kFirstCard taps: the tests
    // expect this exact balance to fall to 0.
    const int price = server::GiftsOfCountry("US").front().gifts.front().credit;
};

TEST_F(RedeemJourney, AGiftCardIsPaidOnceAndFollowedInTheWallet) {
    StartWith(price);
    ChooseFirstCard();
    Confirm();
    WaitForText("The gift card will reach your account");
    Tap("RedeemLoginUI/btn_close");
    EXPECT_EQ(Account().credit, 0);
    EXPECT_EQ(Text("RedeemUI/btn_giftWallet"), "Amazon eGift $2");
    // Drops the earlier messages, so that the count below covers just the 13 seconds that follow.
    ForgetTraffic();
    Wait(13);
    EXPECT_EQ(Messages("C2S_info").size(), 5u);
    ExpectInWallet("Amazon eGift $2", "Processing");

    Restart(server::kRedeemProcessingTime);
    GoHome();
    Open("RedeemUI");
    ExpectInWallet("Amazon eGift $2", "Succeeded");
}

TEST_F(RedeemJourney, ExchangedDiamondsCanBeCashedOut) {
    // With every amount at 1, the single dollar from the exchange pays for one cash-out: the cash
    // goes from 1 to 0, and a second attempt is refused.
    tables.SetColumn("Redeem", "amount", 1);
    StartWith(server::kDiamondsPerDollar);
    Open("RedeemUI:cash");
    Tap("RedeemUI/com_cashRedeem/btn_redeem");
    WaitUntil([&] { return Text("RedeemUI/com_cashRedeem/text_diamond") == "0"; }, "the exchange");
    Tap("RedeemUI/com_cashRedeem/btn_redeem");
    WaitForText("NOT ENOUGH DIAMONDS");
    EXPECT_EQ(Account().usd, 1);
    WaitForClosed("TipsUI");
    Tap("RedeemUI/btn_close");

    Open("RedeemUI:paypal");
    Tap("RedeemUI/com_payPalRedeem/list_payPalRedeem/0");
    Confirm();
    WaitForText("The paypal card will reach your account");
    Tap("RedeemLoginUI/btn_close");
    EXPECT_EQ(Account().usd, 0);
    ExpectInWallet("cash redeem$1", "Processing");

    Tap("RedeemUI/com_payPalRedeem/list_payPalRedeem/0");
    Confirm();
    WaitForText("NOT ENOUGH CASH");
}

TEST_F(RedeemJourney, TheChecksRefuseInTheirOrder) {
    const struct {
        const char* email;
        const char* retyped;
        const char* toast;
    } cases[] = {{kEmail, "", "EMAIL IS BLANK"},
                 {"me", "me", "EMAIL NOT RIGHT"},
                 {"me", kEmail, "EMAIL NOT EQUAL"},
                 {"ME@example.com", kEmail, "EMAIL NOT EQUAL"},
                 {kEmail, kEmail, "NOT ENOUGH DIAMONDS"}};
    StartWith(price - 1, 0);
    for (const auto& [email, retyped, toast] : cases) {
        ChooseFirstCard();
        Confirm(email, retyped);
        WaitForText(toast);
        // Two cases in a row expect the same toast, so one left on screen would satisfy the next
        // wait too early.
        WaitForClosed("TipsUI");
        Tap("RedeemLoginUI/btn_close");
    }
    EXPECT_TRUE(Messages("C2S_redeem").empty());
}

TEST_F(RedeemJourney, SigningInRedeemsAtOnceWithTheAccountsAddressAndLeavesTheBalanceToTheServer) {
    StartWith(price - 1, 0);
    ChooseFirstCard();
    Tap("RedeemLoginUI/btn_google");
    // Unlike the typed form, which stops a short balance before sending, this path gets its
    // refusal from the server, and the toast must carry the server's own text.
    WaitUntil([&] { return !Messages("S2C_redeem").empty(); }, "the refusal");
    WaitForText(Messages("S2C_redeem").front()["err"].AsString());
    EXPECT_EQ(Account().credit, price - 1);

    StartWith(price, 0);
    GoHome();
    ChooseFirstCard();
    Tap("RedeemLoginUI/btn_google");
    WaitForText("successfully redeemed");
    EXPECT_EQ(Account().redeemEmail, Account().email);
    EXPECT_EQ(Account().credit, 0);
}

TEST_F(RedeemJourney, ARefusalOrALostLinkCostsNothingAndBlocksNothing) {
    StartWith(price);
    // Edits the stored account directly while the game runs. Lowering it to price - 1 once the
    // card is open lets the request pass the game's own check, so that the refusal comes from the
    // server.
    const auto setBalance = [&](int diamonds) {
        Store().Edit(Account().id, [=](server::Account& account) { account.credit = diamonds; });
    };
    ChooseFirstCard();
    setBalance(price - 1);
    Confirm();
    WaitUntil([&] { return !Messages("S2C_redeem").empty(); }, "the refusal");
    WaitForText(Messages("S2C_redeem").front()["err"].AsString());
    EXPECT_EQ(Account().credit, price - 1);
    Tap("RedeemLoginUI/btn_close");

    setBalance(price);
    Tap(kFirstCard);
    Type("RedeemLoginUI/textp_email", kEmail);
    Type("RedeemLoginUI/textp_retype", kEmail);
    Network(false);
    Wait(2);
    Network(true);
    // The form must survive the reconnect with both addresses still filled in, since the tap below
    // redeems without typing them again.
    WaitUntil([&] { return CanTap("RedeemLoginUI/btn_redeem") && !IsOpen("ReconnectUI"); }, "the link", 60);
    Wait(2);
    EXPECT_EQ(Account().credit, price);
    Tap("RedeemLoginUI/btn_redeem");
    WaitForText("successfully redeemed");
    EXPECT_EQ(Account().credit, 0);
}

}  // namespace
}  // namespace tarvexo
