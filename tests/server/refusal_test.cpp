/*
 * Sends the game service requests that it must turn down and checks that they get an error and
 * leave stored data alone. Each test starts a player through the fixture, sets balances directly
 * in the store where needed, then sends messages by name with a JSON body. ExpectRefused does most
 * of the checking: one reply, with an error, and no commit. Several tests also send a request that
 * just fits, so that a service refusing everything would fail too.
 */
#include <regex>
#include <set>

#include "runtime/io/asset_paths.h"
#include "server/service_fixture.h"

namespace tarvexo::server {
namespace {

using RefusalTest = ServiceFixture;

// The client messages, without "C2S_", of the game's own two registration lists.
std::set<std::string> RegisteredClientMessages() {
    // The names come from the sources at run time, so a message registered there later is tested
    // without an edit here.
    const std::filesystem::path protocol = SourceDir() / "src/game/app/protocol";
    const std::string lists =
        ReadFile(protocol / "ws_net_mgr_register.cpp") + ReadFile(protocol / "zq_net_register.cpp");
    // Group 1 is the name without its prefix, so C2S_heartbeat gives heartbeat. The word boundary
    // keeps out a match inside a longer identifier.
    const std::regex name(R"(\bC2S_(\w+))");
    return {std::sregex_token_iterator(lists.begin(), lists.end(), name, 1), std::sregex_token_iterator()};
}

TEST_F(RefusalTest, EveryClientMessageHasAHandlerThatNeedsALogin) {
    const std::set<std::string> names = RegisteredClientMessages();
    // Guards the loop below: with an empty or misread list it would pass without sending anything.
    ASSERT_TRUE(names.contains("heartbeat") && names.contains("gift_country"));
    const Player player = Start();
    const SessionId stranger = Connect();
    // The service's own answer to an unregistered name serves as the yardstick, so the test does
    // not depend on the wording of the error.
    const std::string unknown = Send(player, "no_such_message").at(0).err;
    ASSERT_NE(unknown, "");

    for (const std::string& name : names) {
        // This message is the login itself, so it cannot require one.
        if (name == "reg_login") continue;
        // A handler may well reject the default body; only the error for an unknown name counts as
        // a failure. A message that gets no reply passes as well.
        for (const Envelope& message : Send(player, name)) EXPECT_NE(message.err, unknown) << name;
        if (name != "adwords") ExpectRefused(stranger, name, "{}");
    }
}

TEST_F(RefusalTest, BadRequestsGetAnErrorAndChangeNothing) {
    const Player player = Start();
    // The balances sit just below what the cases ask for: 2501 of 2500 credit, 60.01 or 61 of 60,
    // and an order costing 25 with 24.99 held.
    store->Edit(player.id, [](Account& account) {
        account.credit = 2500;
        account.usd = 3;
        account.cashCard = 60;
        account.giftCard = 24.99;
    });
    // These fragments have no braces of their own; the cases splice them into their objects.
    const std::string email = R"("redeem_email":"a@b.c")";
    const std::string card = email + R"(,"type":"PP","redeem_type":"PP")";
    const std::string order = email + R"(,"type":"AWS","cost_type":"AWS")";
    const std::string longText(3000, 'x');
    // Many values probe number limits. Adding 2147483647 to 2500 overflows 32 bits, and 4294967297
    // would become 1 if cut to 32 bits. 1e39 is too large for a float and 1e999 for a double,
    // while 3e38 still fits a float and must be refused all the same. The changes of -0.00004 and
    // 0.00009 are smaller than the 0.0001 step that is accepted after the loop. Sixty-five
    // brackets are one level more than a record may hold.
    const std::pair<std::string, std::string> cases[] = {
        {"update_credit", R"({"change":-2501})"},
        {"update_credit", R"({"change":-2147483648})"},
        {"update_credit", R"({"change":2147483647})"},
        {"update_credit", R"({"change":4294967297})"},
        {"update_credit", R"({"change":1.5})"},
        {"update_credit", R"({"change":"5"})"},
        {"update_credit", "null"},
        {"update_spec_coin", R"({"type":"PP","change":-60.01})"},
        {"update_spec_coin", R"({"type":"PP","change":1e39})"},
        {"update_spec_coin", R"({"type":"PP","change":1e999})"},
        {"update_spec_coin", R"({"type":"PP","change":NaN})"},
        {"update_spec_coin", R"({"type":"PP","change":null})"},
        {"update_spec_coin", R"({"type":"PP","change":3e38})"},
        {"update_spec_coin", R"({"type":"GOLD","change":1})"},
        {"update_spec_coin", R"({"type":"PP","change":-0.00004})"},
        {"update_spec_coin", R"({"type":"AWS","change":0.00009})"},
        {"preferences", "[1]"},
        {"preferences", R"({"level":2,")" + longText + R"(":1})"},
        {"preferences", R"({"level":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}"},
        {"preferences", R"({"level":")" + std::string(GameService::kMaxRequestBytes, 'x') + R"("})"},
        {"set_personal", R"({"nick":"Ann","icon":")" + longText + R"("})"},
        {"set_personal", R"({"icon":"http://127.0.0.1:9/seen.png"})"},
        {"preferences", R"({"level":)" + std::string(65, '[') + std::string(65, ']') + "}"},
        {"add_counter", R"({"name":"n","cnt":-1})"},
        {"credit2USD", R"({"credit":3000})"},
        {"credit2USD", R"({"credit":-1000})"},
        {"credit2USD", R"({"credit":1500})"},
        {"redeem", R"({"id":102,)" + email + "}"},
        {"redeem", R"({"id":7,)" + email + "}"},
        {"redeem", R"({"id":101,"redeem_email":"nobody"})"},
        {"redeem_cash", R"({"amount":5,)" + email + "}"},
        {"redeem_cash", R"({"amount":-2,)" + email + "}"},
        {"redeem_spec_coin", R"({"item_id":2,"amount":100,)" + card + "}"},
        {"redeem_spec_coin", R"({"item_id":2,"amount":50,)" + card + "}"},
        {"redeem_spec_coin", R"({"item_id":99,"redeem_amount":61,)" + card + "}"},
        {"redeem_spec_coin", R"({"item_id":101,"redeem_amount":5,)" + card + "}"},
        {"create_order", R"({"gift_conf_id":12,"amount":25,"cost":25,)" + order + "}"},
        {"create_order", R"({"gift_conf_id":12,"amount":25,"cost":1,)" + order + "}"},
        {"create_order", R"({"gift_conf_id":12,"amount":25,"cost":0,)" + order + "}"},
        {"create_order", R"({"gift_conf_id":12,"amount":1,"cost":1,)" + order + "}"},
        {"invited", R"({"code":"NOBODY"})"},
        {"invited", R"({"code":")" + player.code + R"("})"},
        {"broadcast", R"({"msg":{"def":")" + longText + R"("}})"},
        {"ranking_v2", R"({"name":"uid"})"},
        {"common_raffle_pool_buy_ticket", R"({"price_type":3})"},
        {"common_raffle_pool_buy_ticket", R"({"price_type":-1})"},
        {"get_common_raffle_reward", "{}"},
    };
    // All cases share one player and one set of balances, which works only because a refused
    // request spends nothing.
    for (const auto& [name, json] : cases) ExpectRefused(player.session, name, json);

    // These are faulty as whole frames, so they go out through SendText, not through Send, which
    // would wrap them in a valid frame. The last one lacks its closing brace.
    for (const char* text : {"", "junk", "[]", "{}", R"({"type":5})", R"({"type":"C2S_heartbeat")"}) {
        EXPECT_EQ(NamesOf(SendText(player.session, text)), Names{"except!"}) << text;
    }
    // Spending exactly what is held is allowed: 2500 - 2500 = 0. It also shows that the refused
    // cases left the credit untouched.
    EXPECT_EQ(Ask(player, "update_credit", R"({"change":-2500})")["credit"], 0);
    // The balance is compared as a float: 60 - 0.0001 gives 59.9999f.
    EXPECT_EQ(Ask(player, "update_spec_coin", R"({"type":"PP","change":-0.0001})")["spec_coin"], 59.9999f);
    Ask(player, "set_personal", R"({"nick":"Ann","icon":""})");
}

// A record value is sent back in every login reply, a few levels down, and the client reads only so deep.
TEST_F(RefusalTest, AStoredRecordAlwaysLogsIn) {
    const Player player = Start();
    // For example, nested(3) is [[[1]]].
    const auto nested = [](int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); };
    // Up to the deepest frame that the server reads at all.
    for (const int depth : {63, 64, 65, 100, 124}) {
        // A key of its own for each depth keeps the earlier records in place, so later logins
        // carry them too.
        const std::string key = "a" + std::to_string(depth);
        // Both members reach the same depth: the object around "c" replaces one array level. Send
        // is used and not Ask, because the depths above 64 are meant to be refused.
        Send(player, "preferences", "{\"" + key + "\":" + nested(depth) + R"(,"b":{"c":)" + nested(depth - 1) + "}}");
        const Player again = LogIn(player.uid);
        // The reply is wrapped again as a full frame, because the levels around the record count
        // towards the depth that the parser must read.
        const Envelope reply{"S2C_reg_login", "", again.login};
        EXPECT_TRUE(Json::TryParse(reply.ToText()).has_value()) << depth;
        EXPECT_EQ(again.login["preferences"].Contains(key), depth <= 64) << depth;
    }
}

// With the switch off the game shows no reward layer, so nothing of it may be bought.
TEST_F(RefusalTest, WithoutTheGiftSwitchTheRewardLayerSellsNothing) {
    const Player player = Start();
    // The balances cover every case below, so the switch is the only reason left to refuse. The
    // two card requests ask for 50 and 10, which the 60 just covers.
    store->Edit(player.id, [](Account& account) {
        account.credit = 5000;
        account.usd = 3;
        account.cashCard = 60;
        account.giftCard = 30;
        account.giftSwitch = false;
    });
    const std::string email = R"("redeem_email":"a@b.c")";
    const std::pair<std::string, std::string> cases[] = {
        {"redeem", R"({"id":101,)" + email + "}"},
        {"redeem_cash", R"({"amount":2,)" + email + "}"},
        {"credit2USD", R"({"credit":1000})"},
        {"redeem_spec_coin", R"({"item_id":1,"amount":50,"type":"PP","redeem_type":"PP",)" + email + "}"},
        {"redeem_spec_coin", R"({"item_id":99,"redeem_amount":10,"type":"PP","redeem_type":"PP",)" + email + "}"},
        {"create_order", R"({"gift_conf_id":12,"amount":25,"cost":25,"type":"AWS","cost_type":"AWS",)" + email + "}"},
        {"common_raffle_pool_buy_ticket", R"({"price_type":0})"},
        {"common_raffle_pool_free_ticket", R"({"ad":false})"},
    };
    for (const auto& [name, json] : cases) ExpectRefused(player.session, name, json);
    store->Edit(player.id, [](Account& account) { account.giftSwitch = true; });
    // The same requests must now succeed, which proves that they were well formed and affordable
    // when they were refused.
    for (const auto& [name, json] : cases) {
        EXPECT_EQ(Send(player, name, json).at(0).err, "") << name;
    }
}

TEST_F(RefusalTest, APlayerCannotFillTheDatabase) {
    const Player player = Start();
    const std::string bulk = Json(std::string(200'000, 'x')).Dump();
    // An accepted write gets no reply, hence the empty list. Two values of 200,000 characters fit,
    // and the third is refused, so the limit is on the record as a whole and not on one value.
    EXPECT_EQ(NamesOf(Send(player, "preferences", R"({"a":)" + bulk + "}")), Names{});
    EXPECT_EQ(NamesOf(Send(player, "preferences", R"({"b":)" + bulk + "}")), Names{});
    ExpectRefused(player.session, "preferences", R"({"c":)" + bulk + "}");

    // 300 rounds go past each of the limits checked below: 256 counters, 64 reminders, 100 events
    // and 100 credit entries.
    for (int i = 0; i < 300; ++i) {
        // A new name in each round asks for a new counter and a new reminder, where a repeated one
        // could reuse what is there. Dump adds the quotes that make the number a JSON string.
        const std::string name = Json(std::to_string(i)).Dump();
        Send(player, "add_counter", R"({"name":)" + name + "}");
        Send(player, "push", R"({"type":)" + name + "}");
        Send(player, "user_event");
        Send(player, "update_credit", R"({"change":1})");
    }
    EXPECT_EQ(store->CounterCount(player.id), 256);
    EXPECT_EQ(store->Reminders(player.id).size(), 64u);
    EXPECT_EQ(store->Events(player.id).size(), 100u);
    const Json credits = Block(player, "credits");
    ASSERT_EQ(credits.Size(), 100u);
    // Only the last of the 300 changes of 1 can bring the amount to 300, so the newest entry comes
    // first and older ones were dropped.
    EXPECT_EQ(credits[0]["amount"], 300);
}

}  // namespace
}  // namespace tarvexo::server
