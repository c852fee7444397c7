// What a request costs the server is bounded by the request, not by what the account has stored: an account with a
// long history of orders and a long order book is served as fast as a new one.
#include <chrono>
#include <cstdio>
#include <ctime>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "server/handlers/order.h"
#include "server/rules/catalogue.h"
#include "server/service_fixture.h"
#include "server/store/database.h"

namespace tarvexo::server {
namespace {

// The server's work that a request may take here, far above what each takes and far below what one took when its work
// grew with the account's history (seconds). The service runs on the test's own thread, so its work is that thread's
// processor time, which other programs on a busy machine do not lengthen as they do the time on the clock.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kRequestLimitMs = 500;
#else
constexpr double kRequestLimitMs = 100;
#endif

class RequestCostTest : public ServiceFixture {
protected:
    static constexpr int kOldOrders = 5'000;
    static constexpr int kOldBookRows = 26'000;

    // An account as a database written before the bounds may hold it: thousands of orders, and a book of tiny rows
    // whose ids are mostly not the account's orders, so that matching one against the other finds little.
    void FillHistory() {
        Database old(folder / "server.db");
        old.Transaction([&] {
            for (int i = 0; i < kOldOrders; ++i) {
                orders.push_back(AddOrderDirectly(old, player, 1));
            }
        });
        ASSERT_EQ(store->OrderCount(player.id), kOldOrders);
        store->SetRecordValue(player.id, kOrderBookKey, Book(kOldBookRows));
    }

    // `rows` rows, of which the first hundred list orders of the account.
    Json Book(int rows) const {
        Json book = Json::Array{};
        for (int i = 0; i < rows; ++i) {
            if (i < 100) {
                book.Push(Json::Object{{"iid", orders.at(static_cast<std::size_t>(i))}, {"status", 3}});
            } else {
                book.Push(Json::Object{{"iid", 0}});
            }
        }
        return book;
    }

    // The milliseconds of this thread's processor time that `send` takes.
    template <class Send>
    double Time(const char* what, Send send) {
        const double start = ThreadMs();
        send();
        const double ms = ThreadMs() - start;
        std::printf("%s: %.2f ms\n", what, ms);
        return ms;
    }

    static double ThreadMs() {
        constexpr double kMsPerSecond = 1e3;
        constexpr double kMsPerNanosecond = 1e-6;
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * kMsPerSecond + static_cast<double>(now.tv_nsec) * kMsPerNanosecond;
    }

    Player player = Start();
    std::vector<int> orders;
};

TEST_F(RequestCostTest, RequestsThatMatchOrdersWithTheBookCostLittleWhateverTheAccountHolds) {
    FillHistory();
    store->Edit(player.id, [](Account& account) { account.giftCard = 1'000; });
    const std::string order =
        R"({"type":"AWS","cost_type":"AWS","currency":"USD","redeem_email":"a@b.c","gift_conf_id":12,"amount":25,)"
        R"("cost":25})";
    const std::string confirm = R"({"id_list":[{"state":"confirmed","id":)" + std::to_string(orders[5]) + "}]}";
    Json bookWrite;
    bookWrite[kOrderBookKey] = Book(256);

    EXPECT_LT(Time("relogin", [&] { LogIn(player.uid, /*relogin=*/true); }), kRequestLimitMs);
    EXPECT_LT(
        Time("get_counter", [&] { Send(player, "get_counter", R"({"name":"AWS_Big_Redeem_1","type":"daily"})"); }),
        kRequestLimitMs);
    EXPECT_LT(Time("preferences with the book", [&] { Send(player, "preferences", bookWrite.Dump()); }),
              kRequestLimitMs);
    // The first drops the oldest orders past the bound.
    EXPECT_LT(Time("create_order", [&] { Ask(player, "create_order", order); }), kRequestLimitMs);
    EXPECT_LT(Time("create_order again", [&] { Ask(player, "create_order", order); }), kRequestLimitMs);
    EXPECT_LT(Time("update_order_state", [&] { Ask(player, "update_order_state", confirm); }), kRequestLimitMs);
    EXPECT_LT(Time("get_order", [&] { Ask(player, "get_order", R"({"all":1})"); }), kRequestLimitMs);
}

// A confirmation names orders by id; however it repeats them, each is read, completed, answered and pushed once.
TEST_F(RequestCostTest, AnOrderStateListAnswersAndPushesEachDistinctOrderOnce) {
    FillHistory();
    const auto entry = [](int id) { return R"({"state":"confirmed","id":)" + std::to_string(id) + "}"; };
    const auto list = [](const std::vector<std::string>& entries) {
        std::string json = R"({"id_list":[)";
        for (std::size_t i = 0; i < entries.size(); ++i) json += (i ? "," : "") + entries[i];
        return json + "]}";
    };
    const std::size_t most = MostOrdersHeld(service->CurrentSettings().tables);
    ASSERT_GT(most, static_cast<std::size_t>(Store::kOrdersKept));
    ExpectRefused(player.session, "update_order_state", list(std::vector(most + 1, entry(orders[0]))));

    std::vector<std::string> repeats(most, entry(orders[1]));
    repeats[1] = entry(orders[2]);
    repeats[2] = R"({"state":"shown","id":)" + std::to_string(orders[3]) + "}";
    const int unknown = orders.back() + 1;
    repeats[3] = entry(unknown);
    const Messages answer = Send(player, "update_order_state", list(repeats));
    ASSERT_EQ(NamesOf(answer), (Names{"update_order_state", "push_gift_card_info", "push_gift_card_info"}));
    EXPECT_EQ(answer[0].data,
              Json::Parse(fmt::format(R"({{"id_list":[{{"id":{},"err":""}},{{"id":{},"err":""}},)"
                                      R"({{"id":{},"err":"Unknown state"}},{{"id":{},"err":"Unknown order"}}]}})",
                                      orders[1], orders[2], orders[3], unknown)));
    EXPECT_EQ(answer[1].data["id"], orders[1]);
    EXPECT_EQ(answer[2].data["id"], orders[2]);
    EXPECT_THAT(answer[1].data["gift_code"].AsString(), testing::StartsWith(kGiftCodePrefix));
}

}  // namespace
}  // namespace tarvexo::server
