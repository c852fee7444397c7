/*
 * Checks the requests that move money: coin and credit changes, gift and cash redeems, cash-outs
 * and gift card orders. Most tests send a request, compare the names and order of the messages
 * that come back, and then read the balance from the store or from a later reply. Many send the
 * same request again, over a second link or after a restart, to show that it is paid for once.
 * Several also upload the game's own record through preferences, because the server reads it to
 * decide whether a cash-out is finished or an order has reached the game.
 */
#include <gmock/gmock.h>

#include <thread>

#include "server/handlers/order.h"
#include "server/rules/catalogue.h"
#include "server/service_fixture.h"
#include "server/store/database.h"

namespace tarvexo::server {
namespace {

// Gives each test a started player and helpers that build requests. The helpers use `player` at
// the time of the call, so a test that restarts the server must assign a new login to it before it
// uses them again.
class MoneyTest : public ServiceFixture {
protected:
    // Sends no id, so equal calls are separate changes and add up.
    Json ChangeCoin(const std::string& type, const Json& change) {
        return Ask(player, "update_spec_coin", Json(Json::Object{{"type", type}, {"change", change}}).Dump());
    }

    // `members` is raw JSON text placed after a comma, so it must hold at least one member and no
    // braces of its own. The tests pass "amount" for card 1 and "redeem_amount" for items 99 and
    // 102.
    static std::string CashCard(const std::string& members) {
        return R"({"type":"PP","redeem_type":"PP","redeem_email":"a@b.c",)" + members + "}";
    }

    // `amount` is the card's worth and `cost` what the player pays for it; a cost of 0 asks for a
    // free card.
    static std::string GiftOrder(int card, double amount, double cost) {
        Json order = Json::Parse(R"({"type":"AWS","cost_type":"AWS","currency":"USD","redeem_email":"a@b.c"})");
        order["gift_conf_id"] = card;
        order["amount"] = amount;
        order["cost"] = cost;
        return order.Dump();
    }

    // The order is the third message, after create_order and update_spec_coin. A refused order has
    // no third message, so at(2) throws and the test fails here.
    Json PlaceFreeOrder() { return Send(player, "create_order", GiftOrder(11, 0.1, 0)).at(2).data; }

    // The first message of the answer reports on each id; when the order is the player's own, the
    // second carries the order with its code. `who` is a parameter so that a stranger can try it
    // too.
    Messages Confirm(const Player& who, const Json& order) {
        return Send(who, "update_order_state",
                    R"({"id_list":[{"state":"confirmed","id":)" + order["id"].Dump() + "}]}");
    }

    // Uploads an order book that has this row only. It replaces the book stored before, so an
    // order uploaded earlier is no longer listed afterwards.
    void UploadRow(const Json& order, int status, const Json& code = "") {
        Json changes;
        changes["awsOrder"].Push(Json::Object{{"iid", order["id"]}, {"status", status}, {"gift_code", code}});
        Send(player, "preferences", changes.Dump());
    }

    // The orders that the server pushes when the game starts again.
    Messages OrdersAtNextStart() {
        // The old link does not outlive the restart, so the player starts again under the same
        // uid. The counter request is there for its answer: that comes first and is erased, and
        // what is left are the pushes.
        Restart();
        player = Start(player.uid);
        Messages messages = Send(player, "get_counter", R"({"name":"AWS_Big_Redeem_1","type":"daily"})");
        messages.erase(messages.begin());
        return messages;
    }

    // Runs after the base fixture is built, so the service is ready for the login.
    Player player = Start();
};

TEST_F(MoneyTest, SmallRewardsAddUpExactlyAndAFullDebitEndsAtZero) {
    // 0.1f is about 0.1000000015, so 500 plain additions would end near 50.0000007. The balance
    // must be 50 exactly.
    for (int i = 0; i < 500; ++i) ChangeCoin("PP", 0.1f);
    EXPECT_EQ(AccountOf(player).cashCard, 50);

    // The client holds balances as floats. Near 99,998.99 neighbouring floats are about 0.0078
    // apart, so the debit read back through AsFloat() can differ from the stored balance by a few
    // thousandths. It must still empty the account, with no remainder and no refusal. The 0.0037
    // added first gives each balance digits beyond the cent.
    for (const float reward : {0.07f, 1234.56f, 99'998.99f}) {
        ChangeCoin("AWS", 0.0037f);
        const Json told = ChangeCoin("AWS", reward);
        EXPECT_EQ(told["type"], "AWS");
        EXPECT_EQ(ChangeCoin("AWS", -told["spec_coin"].AsFloat())["spec_coin"], 0) << reward;
    }
    Restart();
    EXPECT_EQ(LogIn(player.uid).login["basic"]["SPEC_COIN"], Json::Parse(R"({"PP":50,"CASH_P":0,"AWS":0})"));
}

// A change whose answer was lost is sent again with the same id.
TEST_F(MoneyTest, AChangeWithAnIdIsAppliedOnceOverRepeatsLinksAndRestarts) {
    const auto credit = [&](const Player& who, const std::string& id, int change) {
        return Send(who, "update_credit",
                    R"({"change":)" + std::to_string(change) + R"(,"from":"t","id":")" + id + R"("})");
    };
    const int start = AccountOf(player).credit;
    Messages answer = credit(player, "d-1", 20);
    ASSERT_EQ(NamesOf(answer), Names{"update_credit"});
    EXPECT_EQ(answer[0].data, Json::Parse(R"({"credit":)" + std::to_string(start + 20) + R"(,"id":"d-1"})"));

    const Player second = LogIn(player.uid);
    // Has no id and moves the balance after d-1, so that the repeats below can tell the current
    // balance, start + 25, from the answer first given, start + 20.
    Send(player, "update_credit", R"({"change":5,"from":"t"})");
    for (const Player* who : std::initializer_list<const Player*>{&player, &second}) {
        answer = credit(*who, "d-1", 20);
        EXPECT_EQ(answer.at(0).data["credit"], start + 25) << "a repeat gets the balance as it stands";
        EXPECT_EQ(answer[0].data["id"], "d-1");
    }
    Restart();
    const Player after = LogIn(player.uid);
    EXPECT_EQ(credit(after, "d-1", 20).at(0).data["credit"], start + 25);
    EXPECT_EQ(Ask(after, "update_spec_coin", R"({"type":"PP","change":0.5,"id":"d-2"})")["spec_coin"], 0.5);
    const Json repeat = Ask(after, "update_spec_coin", R"({"type":"PP","change":0.5,"id":"d-2"})");
    // The repeat names the change that was asked for, yet the balance stays at 0.5 and does not
    // become 1.
    EXPECT_EQ(repeat, Json::Parse(R"({"type":"PP","change":0.5,"spec_coin":0.5,"switch_open":true,"id":"d-2"})"));

    // A refusal names the id and is noted, so that the same id is refused again, whatever it asks.
    answer = credit(after, "d-3", -(start + 26));
    ASSERT_EQ(NamesOf(answer), Names{"update_credit!"});
    EXPECT_EQ(answer[0].data, Json::Parse(R"({"id":"d-3"})"));
    // The second round asks for a credit of 1, which no lack of diamonds could prevent. It gets
    // the same error because the refusal is what the id now stands for.
    for (const int change : {-(start + 26), 1}) {
        answer = credit(after, "d-3", change);
        ASSERT_EQ(NamesOf(answer), Names{"update_credit!"});
        EXPECT_EQ(answer[0].err, "Not enough diamonds");
        EXPECT_EQ(answer[0].data, Json::Parse(R"({"id":"d-3"})"));
    }
    EXPECT_EQ(AccountOf(after).credit, start + 25);
    // An id that is present must have a usable length: the empty one and one of 65 characters are
    // refused.
    EXPECT_EQ(NamesOf(credit(after, "", 1)), Names{"update_credit!"});
    EXPECT_EQ(NamesOf(credit(after, std::string(65, 'x'), 1)), Names{"update_credit!"});
}

TEST_F(MoneyTest, TwoServersOnOneFileApplyAnIdOnce) {
    // A second store and service on the same database file. The two share no objects, so the file
    // alone has to settle which of them applies an id.
    Store otherStore(folder / "server.db");
    const std::unique_ptr<GameService> other = OpenService(otherStore);
    other->Open(1, "http://here");
    other->HandleText(1, R"({"type":"C2S_reg_login","data":{"crypt_info":{"uid":")" + player.uid + R"("}}})");
    const int start = AccountOf(player).credit;
    constexpr int kIds = 40;
    // Both servers get the same 40 ids at the same time. Of the 80 requests half are repeats, and
    // none of them may come back with an error, whichever server was first.
    const auto sendAll = [&](GameService& server, SessionId session) {
        for (int i = 0; i < kIds; ++i) {
            const std::string text =
                R"({"type":"C2S_update_credit","data":{"change":1,"from":"t","id":"x-)" + std::to_string(i) + R"("}})";
            for (const Delivery& delivery : server.HandleText(session, text)) EXPECT_EQ(delivery.message.err, "");
        }
    };
    std::thread first([&] { sendAll(*other, 1); });
    sendAll(*service, player.session);
    // The balance is read only after both senders are done.
    first.join();
    EXPECT_EQ(AccountOf(player).credit, start + kIds);
    EXPECT_EQ(store->AppliedChangeCount(player.id), kIds);
}

// A cash-out's debit, say, under an id that its game made otherwise. An id of a stream cannot be made twice.
TEST_F(MoneyTest, AKnownIdWithOtherContentIsRefusedAndChangesNothing) {
    const int start = AccountOf(player).credit;
    const auto credit = [&](const std::string& id, int change) {
        return Send(player, "update_credit",
                    R"({"change":)" + std::to_string(change) + R"(,"from":"t","id":")" + id + R"("})");
    };
    const std::string id = "cash-out-" + std::string(32, 'b');
    ASSERT_EQ(NamesOf(credit(id, 120)), Names{"update_credit"});
    const Messages other = credit(id, 240);
    ASSERT_EQ(NamesOf(other), Names{"update_credit!"});
    EXPECT_EQ(other[0].err, "Another change has this id");
    EXPECT_EQ(other[0].data, Json::Parse(R"({"id":")" + id + R"("})"));
    // The refusal of 240 did not replace what is noted under the id.
    EXPECT_EQ(NamesOf(credit(id, 120)), Names{"update_credit"}) << "the same request is still a repeat";

    const std::string streamId = std::string(32, 'b') + "-1";
    ASSERT_EQ(NamesOf(credit(streamId, 120)), Names{"update_credit"});
    const Messages repeat = credit(streamId, 240);
    ASSERT_EQ(NamesOf(repeat), Names{"update_credit"}) << "a repeat whatever it asks";
    EXPECT_EQ(repeat[0].data["id"], streamId);
    // 120 for each of the two ids; neither request for 240 added anything.
    EXPECT_EQ(AccountOf(player).credit, start + 240);
}

TEST_F(MoneyTest, EveryListedGiftCanBeRedeemedAtItsPrice) {
    // An unknown country gets an empty list and no error.
    EXPECT_EQ(Ask(player, "gift_list", R"({"country":"ZZ"})")["gift_list"].Size(), 0u);
    const Json countries = Ask(player, "gift_country")["countries"];
    ASSERT_THAT(countries.AsArray(), testing::Contains(Json("US")));
    for (const Json& country : countries.AsArray()) {
        const Json groups = Ask(player, "gift_list", R"({"country":)" + country.Dump() + "}")["gift_list"];
        ASSERT_GT(groups.Size(), 0u);
        for (const Json& group : groups.AsArray()) {
            for (const Json& gift : group["gifts"].AsArray()) {
                // One diamond more than the price, set directly in the store. The 1 left over
                // shows that the listed price was taken, and not simply the whole balance.
                store->Edit(player.id, [&](Account& account) { account.credit = gift["credit"].AsInt() + 1; });
                const Messages sent =
                    Send(player, "redeem", R"({"redeem_email":"a@b.c","id":)" + gift["id"].Dump() + "}");
                ASSERT_EQ(NamesOf(sent), (Names{"redeem", "update_credit", "info"}));
                EXPECT_EQ(sent[1].data["credit"], 1);
                const Json& newest = sent[2].data["gifts"][0];
                EXPECT_EQ(newest["provider"], group["provider"]);
                EXPECT_EQ(newest["amount"], gift["amount"]);
                EXPECT_EQ(newest["country"], country);
                EXPECT_EQ(newest["status"], 0);
            }
        }
    }
    // No request moves a redeem on: its status goes from 0 to 1 because the clock has passed the
    // processing time.
    now += kRedeemProcessingTime;
    EXPECT_EQ(Block(player, "gifts")[0]["status"], 1);
}

TEST_F(MoneyTest, DiamondsBecomeCashAndCashIsRedeemed) {
    Ask(player, "update_credit", R"({"change":3500})");
    Messages sent = Send(player, "credit2USD", R"({"credit":3000})");
    ASSERT_EQ(NamesOf(sent), (Names{"credit2USD", "update_credit", "info"}));
    // 3000 of the 3500 diamonds become 3 dollars, and the dollar balance comes in the info
    // message.
    EXPECT_EQ(sent[1].data["credit"], 500);
    EXPECT_EQ(sent[2].data["basic"]["USD"], 3);

    sent = Send(player, "redeem_cash", R"({"amount":2.0,"USD":true,"redeem_email":"a@b.c","mobile":null})");
    ASSERT_EQ(NamesOf(sent), (Names{"redeem_cash", "info"}));
    EXPECT_EQ(sent[1].data["basic"]["USD"], 1);
    EXPECT_EQ(sent[1].data["redeem_cashes"][0]["amount"], 2);
    EXPECT_EQ(sent[1].data["redeem_cashes"][0]["status"], 0);
}

TEST_F(MoneyTest, ACardAndTheWholeBalanceAreDebitedAndEachCashOutHappensOnce) {
    ChangeCoin("PP", 162.34);
    const std::string card = CashCard(R"("item_id":1,"amount":50)");
    Messages sent = Send(player, "redeem_spec_coin", card);
    ASSERT_EQ(NamesOf(sent), (Names{"redeem_spec_coin", "update_spec_coin"}));
    EXPECT_EQ(sent[1].data["spec_coin"], 112.34);
    // Kept on the server's side too, for a game that was killed before it could save the card itself.
    EXPECT_EQ(store->RecordValue(player.id, "newNewPPCardAlreadyRedeemIds"), Json::Array{1});
    // Under a version of the server's own, so that a device's write based on what it knew before is refused.
    const Messages stale =
        Send(player, "preferences", R"({"newNewPPCardAlreadyRedeemIds":[],"$batch":{"id":"d-r1","bases":{}}})");
    // The device's empty list cites no base version, so it does not replace the server's entry.
    // The answer hands back the value and version that stand, from which the device can correct
    // itself.
    EXPECT_EQ(stale.at(0).data["keys"]["newNewPPCardAlreadyRedeemIds"],
              Json::Parse(R"({"version":"server-card-1","value":[1],"refused":null})"));

    // A client that lost the answer tries the card again, and its record, sent up meanwhile, has lost it too: the
    // order is confirmed once more, with the balance, and nothing is paid twice.
    Send(player, "preferences", R"({"newNewPPCardAlreadyRedeemIds":[]})");
    sent = Send(player, "redeem_spec_coin", card);
    ASSERT_EQ(NamesOf(sent), (Names{"redeem_spec_coin", "update_spec_coin"}));
    // A change of 0 tells the client the balance without a second debit, and the lost card id is
    // put back into the record.
    EXPECT_EQ(sent[1].data["change"], 0);
    EXPECT_EQ(sent[1].data["spec_coin"], 112.34);
    EXPECT_EQ(store->RecordValue(player.id, "newNewPPCardAlreadyRedeemIds"), Json::Array{1});

    // First tries whose answers never reached the client.
    const std::string wholeBalance = CashCard(R"("item_id":99,"redeem_amount":112.34)");
    const std::string secondDay = CashCard(R"("item_id":102,"redeem_amount":0.35)");
    // A first try at 100 leaves 12.34. The repeat below asks for 112.34, which is covered only if
    // the 100 is given back first: 12.34 + 100 - 112.34 = 0.
    Ask(player, "redeem_spec_coin", CashCard(R"("item_id":99,"redeem_amount":100)"));
    EXPECT_EQ(AccountOf(player).cashCard, 12.34);
    Ask(player, "redeem_spec_coin", secondDay);
    Send(player, "preferences", R"({"redeemSuccessDays":[1]})");
    // A cash-out can be repeated until the client's record marks it as done, through firstRedeem
    // for item 99 and a further day in redeemSuccessDays for item 102. After that the same request
    // is refused. Item 102 brings no balance message, as it takes nothing from the balance.
    for (const auto& [request, done, replies] :
         {std::tuple{wholeBalance, R"({"firstRedeem":true})", Names{"redeem_spec_coin", "update_spec_coin"}},
          std::tuple{secondDay, R"({"redeemSuccessDays":[1,2]})", Names{"redeem_spec_coin"}}}) {
        EXPECT_EQ(NamesOf(Send(player, "redeem_spec_coin", request)), replies);
        Send(player, "preferences", done);
        ExpectRefused(player.session, "redeem_spec_coin", request);
    }
    EXPECT_EQ(AccountOf(player).cashCard, 0) << "the repeat replaced the first try";

    const Json history = Ask(player, "redeem_history", R"({"type":""})");
    EXPECT_EQ(history["records"].Size(), 3u);
    // Keyed by item, so the order of the records does not matter. Each item has one record despite
    // its repeats, and item 99 shows the amount of the second try.
    std::map<int, double> amounts;
    for (const Json& record : history["records"].AsArray()) {
        amounts[record["item_id"].AsInt()] = record["amount"].AsDouble();
    }
    EXPECT_EQ(amounts, (std::map<int, double>{{1, 50}, {99, 112.34}, {102, 0.35}}));
}

// The client debits the whole balance once its cash-out is answered; the server has taken it by then.
TEST_F(MoneyTest, AWholeBalanceCashOutIsPaidForOnceAndItsClientsDebitTakesNothingMore) {
    ChangeCoin("PP", 50);
    const Messages sent = Send(player, "redeem_spec_coin", CashCard(R"("item_id":99,"redeem_amount":50)"));
    ASSERT_EQ(NamesOf(sent), (Names{"redeem_spec_coin", "update_spec_coin"}));
    EXPECT_EQ(sent[1].data["spec_coin"], 0);
    Send(player, "preferences", R"({"firstRedeem":true})");

    // As the game sends it: the amount it cashed out, citing the cell of amounts that no table lists.
    const std::string debit = R"({"type":"PP","change":-50,"from":"zqgpcardconst_2_staticvalue",)"
                              R"("conf_pos":["ZQGpCardConst",2,"staticValue"]})";
    // The balance is already 0, yet this debit is accepted and takes nothing, because the cash-out
    // has paid for it. It is covered once: the same debit sent again is refused like any other
    // that the balance cannot meet.
    const Messages answered = Send(player, "update_spec_coin", debit);
    ASSERT_EQ(NamesOf(answered), Names{"update_spec_coin"});
    EXPECT_EQ(answered[0].data["spec_coin"], 0);
    ExpectRefused(player.session, "update_spec_coin", debit);
    ExpectRefused(player.session, "redeem_spec_coin", CashCard(R"("item_id":1,"amount":50)"));

    const Json history = Ask(player, "redeem_history", R"({"type":""})");
    EXPECT_EQ(history["records"][0]["coins"], 50);
    EXPECT_EQ(AccountOf(player).cashCard, 0);
}

// A game that names the debit it will send for its cash-out has that debit, and no other, taken by the cash-out; and
// the cash-out is booked at what it took, not at the client's rounded figure.
TEST_F(MoneyTest, ACashOutThatNamesItsDebitTakesThatOneOnlyAndIsBookedAtWhatItTook) {
    // The client rounds this to 50 and asks for 50, which is more than there is. The cash-out must
    // still succeed and take the 49.9963.
    ChangeCoin("PP", 49.9963);
    const std::string named = "cash-out-0123456789abcdef0123456789abcdef";
    // Each call logs in anew, since the id of a debit that is still expected comes with the login
    // reply.
    const auto due = [&] { return LogIn(player.uid).login["due_cash_out"]; };
    EXPECT_TRUE(due().IsNull());
    Send(player, "redeem_spec_coin", CashCard(R"("item_id":99,"redeem_amount":50,"debit_id":")" + named + "\""));
    Send(player, "preferences", R"({"firstRedeem":true})");
    EXPECT_EQ(AccountOf(player).cashCard, 0);
    EXPECT_EQ(due(), named) << "a game that lost the answer learns at its next login that the cash-out took it";
    const Json booked = Ask(player, "redeem_history", R"({"type":""})")["records"][0];
    // The tolerance is finer than the rounding: a cash-out booked at 50 would be off by 0.0037 and
    // fail.
    EXPECT_NEAR(booked["coins"].AsDouble(), 49.9963, 1e-4);
    EXPECT_NEAR(booked["amount"].AsDouble(), 49.9963, 1e-4);

    // Earned later and spent, by the same amount as the cash-out's debit.
    ChangeCoin("PP", 50);
    const auto debit = [](const std::string& id) {
        return R"({"type":"PP","change":-50,"conf_pos":["ZQGpCardConst",2,"staticValue"],"id":")" + id + "\"}";
    };
    // Same amount and same conf_pos as the cash-out's debit, but another id, so it is a real spend
    // and takes the new 50.
    EXPECT_EQ(Ask(player, "update_spec_coin", debit("c-1"))["spec_coin"], 0);
    // The named debit takes nothing, and its repeat gets the same answer.
    for (int repeat = 0; repeat < 2; ++repeat) {
        const Messages answered = Send(player, "update_spec_coin", debit(named));
        ASSERT_EQ(NamesOf(answered), Names{"update_spec_coin"});
        EXPECT_EQ(answered[0].data["spec_coin"], 0);
    }
    // The debit has arrived, so logins stop announcing it.
    EXPECT_TRUE(due().IsNull());
    EXPECT_EQ(AccountOf(player).cashCard, 0);
    ExpectRefused(player.session, "redeem_spec_coin", CashCard(R"("item_id":99,"redeem_amount":1,"debit_id":"")"));
}

// The game keeps that debit in its outbox under an id, and sends it again when its answer is lost.
TEST_F(MoneyTest, AWholeBalanceDebitSentAgainUnderItsIdTakesNothingAndLaterSpendsStillWork) {
    ChangeCoin("PP", 50);
    Send(player, "redeem_spec_coin", CashCard(R"("item_id":99,"redeem_amount":50)"));
    Send(player, "preferences", R"({"firstRedeem":true})");
    // Earned after the cash-out, so there is something a wrongly applied debit could take or be
    // refused over.
    EXPECT_EQ(Ask(player, "update_spec_coin", R"({"type":"PP","change":10,"id":"c-1"})")["spec_coin"], 10);

    const std::string debit = R"({"type":"PP","change":-50,"from":"zqgpcardconst_2_staticvalue",)"
                              R"("conf_pos":["ZQGpCardConst",2,"staticValue"],"id":"c-2"})";
    const Player second = LogIn(player.uid);
    // The first round is covered by the cash-out, the other two are repeats of c-2, the last over
    // another link. All leave the 10 untouched.
    for (const Player* who : std::initializer_list<const Player*>{&player, &player, &second}) {
        const Json answer = Ask(*who, "update_spec_coin", debit);
        EXPECT_EQ(answer["spec_coin"], 10);
        EXPECT_EQ(answer["id"], "c-2");
    }
    EXPECT_EQ(AccountOf(player).cashCard, 10);

    EXPECT_EQ(Ask(second, "update_spec_coin", R"({"type":"PP","change":-4,"id":"c-3"})")["spec_coin"], 6);
    EXPECT_EQ(Ask(player, "update_spec_coin", R"({"type":"PP","change":-1})")["spec_coin"], 5);
    // Once taken, the cash-out covers no other debit of its amount.
    const Messages another =
        Send(player, "update_spec_coin",
             R"({"type":"PP","change":-50,"conf_pos":["ZQGpCardConst",2,"staticValue"],"id":"c-4"})");
    // Only 5 is left and c-4 is a new id, so this is judged as a plain debit of 50 and refused.
    EXPECT_EQ(NamesOf(another), Names{"update_spec_coin!"});
    EXPECT_EQ(AccountOf(player).cashCard, 5);
}

TEST_F(MoneyTest, AnOrderIsPaidOnceAndItsCodeComesWithTheConfirmation) {
    ChangeCoin("AWS", 30);
    const Messages placed = Send(player, "create_order", GiftOrder(12, 25, 25));
    ASSERT_EQ(NamesOf(placed), (Names{"create_order", "update_spec_coin", "push_gift_card_info"}));
    EXPECT_EQ(placed[1].data["spec_coin"], 5);
    const Json& order = placed[2].data;
    EXPECT_EQ(order["gift_code"], "");
    EXPECT_EQ(order["create_time"], "2027-01-15T12:00:00Z");

    // Another player's confirmation is answered, but the error stands beside the order's id and no
    // code follows.
    const Messages stolen = Confirm(Start(), order);
    ASSERT_EQ(NamesOf(stolen), Names{"update_order_state"});
    EXPECT_NE(stolen[0].data["id_list"][0]["err"], "");

    // The confirmation comes a day later, so a create_time taken from the clock at that moment
    // would show.
    now += kDay;
    const Json completed = Confirm(player, order).at(1).data;
    EXPECT_THAT(completed["gift_code"].AsString(), testing::StartsWith("PLAY-"));
    EXPECT_EQ(completed["create_time"], order["create_time"]);
    // With another seed a code made afresh would come out differently, so an equal answer shows
    // that the first one was stored.
    Restart(/*seed=*/8);
    player = Start(player.uid);
    EXPECT_EQ(Confirm(player, order).at(1).data, completed);
    EXPECT_EQ(Ask(player, "get_order", R"({"state":"confirmed"})")["order_list"][0], completed);
    EXPECT_EQ(Ask(player, "get_order", R"({"state":"created"})")["order_list"].Size(), 0u);
    EXPECT_EQ(AccountOf(player).giftCard, 5);
}

TEST_F(MoneyTest, ADailyCardIsFreeOncePerTableRow) {
    // Card 11 is free twice at 0.1, as two separate orders, and refused the third time; card 13 at
    // 0.35 is free once.
    EXPECT_NE(PlaceFreeOrder()["id"], PlaceFreeOrder()["id"]);
    ExpectRefused(player.session, "create_order", GiftOrder(11, 0.1, 0));
    Ask(player, "create_order", GiftOrder(13, 0.35, 0));
    ExpectRefused(player.session, "create_order", GiftOrder(13, 0.35, 0));
}

TEST_F(MoneyTest, AMissedOrderOrCodeIsPushedUntilTheRecordHasIt) {
    const Json order = PlaceFreeOrder();
    EXPECT_EQ(OrdersAtNextStart().at(0).data, order);
    // The row has no code yet. It is enough to stop the pushes until the order is confirmed; then
    // the order has a code that the book lacks, and it is pushed again.
    UploadRow(order, 2);
    EXPECT_TRUE(OrdersAtNextStart().empty());

    const Json completed = Confirm(player, order).at(1).data;
    EXPECT_EQ(OrdersAtNextStart().at(0).data, completed);
    // A relogin on a running server delivers the missed code as well, with no further request.
    EXPECT_EQ(Received(LogIn(player.uid, /*relogin=*/true).session).at(0).data, completed);
    UploadRow(order, 4, completed["gift_code"]);
    EXPECT_TRUE(OrdersAtNextStart().empty());
}

// The book is kept as any key is, and every row that it lists counts, however long it is.
TEST_F(MoneyTest, ALongOrderBookIsStoredBesideTheBatchsOtherKeysAndEveryOrderInItCountsAsListed) {
    constexpr int kOrders = 300;
    constexpr double kOrderDollars = 25;
    // The batch id becomes the version of every key stored with it, which the answer shows for
    // both level and the book.
    Json changes = Json::Object{{"level", 9}, {"$batch", Json::Object{{"id", "s-r1"}}}};
    {
        // Writes the orders straight into the file, in one transaction and without create_order,
        // so no balance is needed for them. The block closes this connection before the service
        // gets the upload.
        Database database(folder / "server.db");
        database.Transaction([&] {
            for (int i = 0; i < kOrders; ++i) {
                changes[kOrderBookKey].Push(
                    Json::Object{{"iid", AddOrderDirectly(database, player, kOrderDollars)}, {"status", 2}});
            }
        });
    }
    const Messages answer = Send(player, "preferences", changes.Dump());
    ASSERT_EQ(NamesOf(answer), Names{"preferences"});
    EXPECT_EQ(answer[0].data["keys"]["level"]["version"], "s-r1");
    EXPECT_EQ(answer[0].data["keys"][kOrderBookKey]["version"], "s-r1");
    EXPECT_EQ(store->RecordValue(player.id, "level"), 9);
    EXPECT_TRUE(OrdersAtNextStart().empty()) << "every order of the book counts as listed";
}

TEST_F(MoneyTest, AQueuedOrderGetsItsCodeOnALaterDayAndAFailedOneStaysAway) {
    const Json queued = PlaceFreeOrder();
    UploadRow(PlaceFreeOrder(), 1);
    now += 3 * kDay;
    UploadRow(queued, 3);  // the book no longer lists the second order
    // Neither order is pushed: the queued one has to wait although it is three days old, and the
    // dropped one does not count as missed.
    EXPECT_TRUE(OrdersAtNextStart().empty());

    now += kDay;
    const Messages pushed = OrdersAtNextStart();
    // One day more brings the queued order with its code, and still nothing of the other.
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0].data["id"], queued["id"]);
    EXPECT_NE(pushed[0].data["gift_code"], "");
}

}  // namespace
}  // namespace tarvexo::server
