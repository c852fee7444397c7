// What the redeem and raffle controllers make of answers that are lost, refused or unusual.
#include "framework/core/app/module_mgr.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/net/ws_net_mgr.h"
#include "game/app/app_fixture.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/redeem/pages/zq_redeem_ctrl.h"
#include "game/redeem/server/redeem_ctrl.h"

namespace tarvexo {
namespace {

constexpr const char* kAddress = "me@example.com";

class ServerRequests : public AppFixture {
protected:
    // Payload defaults to empty for messages that carry nothing.
    static void Tell(MsgId message, const Payload& payload = {}) {
        CtrlDispatcher::Instance().Dispatch(message, payload);
    }

    // Four messages lead to five requests, because the raffle refresh asks for both its details
    // and its history.
    static void AskForEverything() {
        Tell(CtrlMsg::RedeemGifts, RedeemGiftCardInfo{});
        Tell(CtrlMsg::RedeemPayPal, RedeemPayPalCardInfo{});
        Tell(CtrlMsg::RedeemCash);
        Tell(CtrlMsg::FreshRaffleBasicInfo);
    }

    void ExpectOneOfEachSent() {
        Wait(0.5);
        for (const char* type : {"C2S_redeem", "C2S_redeem_cash", "C2S_credit2USD", "C2S_common_raffle_extra_info",
                                 "C2S_common_raffle_history"}) {
            EXPECT_EQ(Sent(type).size(), 1u) << type;
        }
        // Clears the record, so that the helper can be called again in the same test and count
        // from zero.
        ForgetTraffic();
    }

    void Reconnect() {
        // Counted before the link returns. A login that came quickly would otherwise be taken for
        // an old one, and the wait would run out.
        const std::size_t logins = Messages("S2C_reg_login").size();
        Network(true);
        WaitUntil([&] { return Messages("S2C_reg_login").size() > logins; }, "the login", 60);
        // The login brings requests of its own; they are given time to pass and are then
        // forgotten.
        Wait(1);
        ForgetTraffic();
    }

    void StartQuiet() {
        Start();
        Wait(1);
        ForgetTraffic();
    }
};

TEST_F(ServerRequests, OneOfEachKindIsInFlightAndNoneBlocksAfterALostLink) {
    StartQuiet();
    AskForEverything();
    // The first round is still unanswered, so this one must add no request.
    AskForEverything();
    ExpectOneOfEachSent();

    // Sent, but the answers are lost with the link.
    AskForEverything();
    // Cut directly after asking, before the answers can come in. If the marks for requests under
    // way outlived the link, the round after the login would send nothing.
    Program().SetNetworkAvailable(false);
    Wait(1);
    Reconnect();
    AskForEverything();
    ExpectOneOfEachSent();
}

TEST_F(ServerRequests, ARequestThatNeverLeftBlocksNothing) {
    StartQuiet();
    Network(false);
    Wait(1);
    // Asked while there is no link. A request that was never sent must not be remembered as under
    // way, or the same kind would be blocked after the reconnect.
    AskForEverything();
    Reconnect();
    AskForEverything();
    ExpectOneOfEachSent();
}

TEST_F(ServerRequests, ARefusedRaffleRequestDoesNotEndTheRefreshes) {
    StartQuiet();
    Tell(CtrlMsg::FreshRaffleBasicInfo);
    // The refusals are queued ahead of the server's own answers, and the next refresh comes between the two.
    struct Refresher : Tracked {
        void Refresh() {
            // Refreshes only the first time. This refresh is answered too, and without the flag
            // each history answer would start another one.
            if (!std::exchange(done, true)) Tell(CtrlMsg::FreshRaffleBasicInfo);
        }
        bool done = false;
    } refresher;
    WSNetDispatcher::Instance().AddListener("S2C_common_raffle_history", {&refresher, &Refresher::Refresh});
    WSNetMgr::Instance().OnReceiveText(R"({"type":"S2C_common_raffle_extra_info","err":"Busy"})");
    Receive("S2C_common_raffle_history", "{}", "Busy");
    Wait(0.5);
    // One request from the first refresh and one from the listener. Had the refusal left the first
    // marked as under way, the second would have been swallowed and the count would be 1.
    EXPECT_EQ(Sent("C2S_common_raffle_extra_info").size(), 2u);
    EXPECT_EQ(Sent("C2S_common_raffle_history").size(), 2u);
}

TEST_F(ServerRequests, AnEmptyGiftListFallsBackToTheHomeCountryOnce) {
    StartQuiet();
    // A country other than the home one, so that the empty list has somewhere to fall back to.
    ModuleMgr::Model<GiftCardModel>().GiftCountry = "BR";
    Receive("S2C_gift_list", R"({"gift_list":[]})");
    Wait(0.5);
    ASSERT_EQ(Sent("C2S_gift_list").size(), 1u);
    EXPECT_EQ(Sent("C2S_gift_list")[0]["country"], "US");
    // The home country has now been asked, so a second empty list is accepted as it is. Asking
    // again here could go on for ever.
    Receive("S2C_gift_list", R"({"gift_list":[]})");
    EXPECT_EQ(Sent("C2S_gift_list").size(), 1u);
    EXPECT_TRUE(ModuleMgr::Model<GiftCardModel>().GiftCardList().empty());
}

TEST_F(ServerRequests, AGiftListThatIsLostWithTheLinkIsAskedForAgain) {
    StartQuiet();
    GiftCardModel& model = ModuleMgr::Model<GiftCardModel>();
    // Puts the model back to the state of never having received a list; only an answer after the
    // reconnect can fill it.
    model.giftCardBaseList.reset();
    Network(false);
    Wait(1);
    Reconnect();
    EXPECT_TRUE(model.giftCardBaseList.has_value());
}

TEST_F(ServerRequests, TheWalletNamesEveryStatus) {
    StartQuiet();
    Open("GiftWalletUI");
    Wait(1);
    // The rows are compared by position, so the list must keep the order in which the statuses are
    // named here.
    int row = 0;
    for (const char* status : {"Processing", "Pending", "Succeeded", "Failed", "Violation"}) {
        EXPECT_EQ(Text("GiftWalletUI/list_giftWalletList/" + std::to_string(row++) + "/text_status"), status);
    }
}

TEST_F(ServerRequests, AMobileBindingWithoutAnAddressRedeemsNothing) {
    StartQuiet();
    // Credit and active days are set high so that neither is what stops the redemption; that
    // leaves the missing address.
    Prefs().credit = 1'000'000;
    Prefs().SetAllActiveDays(100);
    Open("RedeemLoginUI");
    Tell(CtrlMsg::BindMobileFinish);
    WaitForText("EMAIL IS BLANK");
    EXPECT_TRUE(Sent("C2S_redeem").empty());
}

TEST_F(ServerRequests, AMobileNumberThatIsNotGivenIsSentAsNull) {
    StartQuiet();
    const Gifts gift{.id = 101, .credit = 1};
    // Spaces alone count as no number. DoRedeem does not wait for an earlier answer, so the three
    // calls in a row give three requests.
    for (const char* blank : {"", "  "}) ASSERT_TRUE(ModuleMgr::Ctrl<ZqRedeemCtrl>().DoRedeem(gift, kAddress, blank));
    ASSERT_TRUE(ModuleMgr::Ctrl<ZqRedeemCtrl>().DoRedeem(gift, kAddress, "555"));
    const std::vector<Json> sent = Sent("C2S_redeem");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_TRUE(sent[0]["mobile"].IsNull());
    EXPECT_TRUE(sent[1]["mobile"].IsNull());
    EXPECT_EQ(sent[2]["mobile"], "555");
}

TEST_F(ServerRequests, ARaffleRewardIsNotOfferedAgainWhileItsPopupCloses) {
    StartQuiet();
    Open("RaffleRewardPopUI");
    Wait(1);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_CloseRaffleRewardUI);
    // Opened again while the first popup is still closing. Across both openings only one ticket
    // may be requested.
    Open("RaffleRewardPopUI");
    WaitForClosed("RaffleRewardPopUI");
    Wait(0.5);
    EXPECT_EQ(Sent("C2S_common_raffle_pool_free_ticket").size(), 1u);
}

// The free-ticket popup and the video stay up while a refresh tells of the draw.
TEST_F(ServerRequests, NoRaffleTicketIsAskedForOnceADrawIsScheduled) {
    StartQuiet();
    Open("RaffleRewardPopUI");
    Wait(1);
    // Even with is_free set, the scheduled draw takes precedence. It is tested by the popup's
    // button and by both messages sent straight to the controllers, since each could ask for a
    // ticket.
    Receive("S2C_common_raffle_extra_info", R"({"is_free":1,"progress":1,"reveal_time":4102444800})");
    Tap("RaffleRewardPopUI/btn_claim");
    WaitForClosed("RaffleRewardPopUI");
    SendToControllers(CtrlMsg::GetFreeOrADTicketMsg, true);
    SendToControllers(CtrlMsg::BuyTicketMsg, 0);
    Wait(0.5);
    EXPECT_TRUE(Sent("C2S_common_raffle_pool_free_ticket").empty());
    EXPECT_TRUE(Sent("C2S_common_raffle_pool_buy_ticket").empty());
}

TEST_F(ServerRequests, ARafflesDiamondsFlyInAndAreLeftToTheServerToCredit) {
    StartQuiet();
    Receive("S2C_common_raffle_extra_info", R"({"rank":2,"reward_type":2,"credit":400})");
    Receive("S2C_get_common_raffle_reward", "{}");
    WaitFor("RewardTransitionUI");
    WaitForClosed("RewardTransitionUI");
    // The server credits the 400 itself, so a credit update from here would count them twice. The
    // raffle details are asked for once more after the reward.
    EXPECT_TRUE(Sent("C2S_update_credit").empty());
    EXPECT_EQ(Sent("C2S_common_raffle_extra_info").size(), 1u);
}

TEST_F(ServerRequests, PopupsThatAreSwitchedOffDoNotHoldUpTheStart) {
    // Set before the start, so that the program comes up with both popups off.
    CommonUIConfig::RaffleUI = CommonUIConfig::InviteUI = false;
    StartQuiet();
    MessageLog log(CtrlDispatcher::Instance(), {CtrlMsg::NextGameStartProcess});
    Tell(CtrlMsg::OpenReferralCode);
    Tell(CtrlMsg::OpenRaffle);
    // Each of the two messages must pass the turn on itself, as no popup will close and do so
    // later.
    EXPECT_EQ(log.ids.size(), 2u);
    EXPECT_FALSE(IsOpen("RaffleUI"));
}

}  // namespace
}  // namespace tarvexo
