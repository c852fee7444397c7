// The game or its server is killed, or their link is cut, while money is on its way. Where exactly a fault lands
// depends on the machine; what is checked holds for every moment. The long form: TARVEXO_FAULTS rounds of each kind,
// drawn from TARVEXO_FAULT_SEED.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <map>
#include <random>
#include <thread>

#include "scenarios/robustness/long_form.h"
#include "server/local_server.h"
#include "support/own_address.h"
#include "support/player.h"

namespace tarvexo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kShortFormRounds = 6;
constexpr int kDiamondsOfSample = 120;
constexpr double kCashReward = 1.25;
constexpr double kGiftCardBalance = 50'000;
// Long enough for a video and for the record's next batch.
constexpr const char* kWaitForAftermath = "wait 9";

// Something that changes a balance by a known amount when its button is tapped.
struct Errand {
    std::string screen;
    std::string button;
    std::vector<std::string> emailFields;
    std::string answer;
};
const std::array<Errand, 3> kErrands = {{
    {"CommonCongratulationUI", "btn_get", {}, "S2C_update_credit"},
    {"PPCardUI", "btn_collect", {}, "S2C_update_spec_coin"},
    {"AWSEmailUI", "btn_cashOut", {"text_input1", "text_input2"}, "S2C_create_order"},
}};
// How often each errand has been done.
using Tally = std::array<double, kErrands.size()>;

class Faults : public testing::Test {
protected:
    // Gives `command` to the game, and lets the fault happen that long after.
    using Strike = std::function<void(const std::string& command, Clock::duration delay)>;

    Faults() {
        player.tables.SetColumn("GpCard", "rewardRange", Json::Array{kCashReward, kCashReward});
        player.tables.SetCommon("paypalSpreedLimit", 0);
        // A new board may clear a row by itself, which must bring no reward of its own.
        for (const std::string kind : {"paypal", "aws", "flop", "slot", "diamond", "gift"}) {
            player.tables.SetCommon(kind + "BlockMax", 0);
        }
        player.tables.SetConstant("NewModel", "isPaypalNewModelOpen", 0);
    }

    void Begin(const std::filesystem::path& database) {
        player.Start();
        player.Quit();
        store_.emplace(database);
        store_->Edit(Account().id, [](server::Account& account) { account.giftCard = kGiftCardBalance; });
        player.Start();
    }

    // Each round does one errand in peace and strikes during the next.
    void Endure(const Strike& strike, const std::function<void()>& recover) {
        for (int round = 0; round < NumberFromEnvironment("TARVEXO_FAULTS", kShortFormRounds); ++round) {
            SCOPED_TRACE(fmt::format("round {}", round));
            const size_t calm = random_() % kErrands.size();
            const size_t struck = round % kErrands.size();
            Tally answered = Stored();
            const double calmBefore = answered[calm];
            const Clock::duration tapTime = Timed(Prepare(kErrands[calm]));
            const Clock::duration waitTime = Timed(kWaitForAftermath);
            ReadWire(answered);
            ASSERT_EQ(answered[calm], calmBefore + 1) << kErrands[calm].screen;
            const double atMost = answered[struck] + 1;

            const std::string tap = Prepare(kErrands[struck]);
            if (random_() % 2 == 0) {
                strike(tap, PartOf(tapTime));
            } else {
                player.Do(tap);
                ReadWire(answered);
                strike(kWaitForAftermath, PartOf(waitTime));
            }
            if (player.IsRunning()) ReadWire(answered);
            ExpectLastBatchStored();
            recover();
            player.StartGame();
            player.Do(kWaitForAftermath);
            ReadWire(answered);

            const Tally stored = Stored();
            // A request whose answer was lost may or may not have been carried out, but never twice.
            if (stored[struck] == atMost) answered[struck] = std::max(answered[struck], atMost);
            ASSERT_EQ(stored, answered);
            ASSERT_LE(stored[struck], atMost);
            ExpectEachOrderPaidAndBookedOnce();
        }
    }

    // The game goes on; `fault` happens to it from the side.
    Strike FromOutside(const std::function<void()>& fault) {
        return [this, fault](const std::string& command, Clock::duration delay) {
            const std::jthread striker([&] {
                std::this_thread::sleep_for(delay);
                fault();
            });
            player.Try(command);
        };
    }

    Player player;
    TempFolder serverFolder;

private:
    server::Account Account() {
        const std::vector<server::Account> accounts = store_->Accounts();
        EXPECT_EQ(accounts.size(), 1u);
        return accounts.at(0);
    }

    Tally Stored() {
        const server::Account account = Account();
        return {static_cast<double>(account.credit) / kDiamondsOfSample, account.cashCard / kCashReward,
                static_cast<double>(store_->Orders(account.id).size())};
    }

    // Returns the command that sends the request.
    std::string Prepare(const Errand& errand) {
        player.GoHome();
        player.Open(errand.screen);
        for (const std::string& field : errand.emailFields) player.Type(errand.screen + "/" + field, "a@example.com");
        const std::string button = errand.screen + "/" + errand.button;
        player.WaitUntil([&] { return player.CanTap(button); }, button);
        return "tap " + button;
    }

    Clock::duration Timed(const std::string& command) {
        const Clock::time_point start = Clock::now();
        player.Do(command);
        return Clock::now() - start;
    }

    Clock::duration PartOf(Clock::duration whole) { return whole * static_cast<int>(random_() % 100) / 100; }

    void ReadWire(Tally& answered) {
        const Json wire = player.Do("wire");
        for (const Json& message : wire["messages"].AsArray()) {
            // The server takes a link's messages in order, so any answer vouches for the batches before it.
            if (message["type"] == "C2S_preferences") {
                for (const char* key : {"gameStartCount", "allVideo"}) {
                    if (message["data"].Contains(key)) sent_[key] = message["data"][key].AsInt();
                }
            } else if (message["type"] == "S2C_heartbeat") {
                for (const auto& [key, count] : std::exchange(sent_, {})) delivered_[key] = count;
            } else if (message["type"] == "C2S_reg_login") {
                sent_.clear();
            }
            const auto errand = std::ranges::find(kErrands, message["type"].AsString(), &Errand::answer);
            const bool paysForOrder = message["data"]["type"] == "AWS" && message["type"] == "S2C_update_spec_coin";
            if (errand != kErrands.end() && !paysForOrder) ++answered[errand - kErrands.begin()];
        }
    }

    // The keys only ever count up.
    void ExpectLastBatchStored() {
        for (const auto& [key, count] : delivered_)
            EXPECT_GE(store_->RecordValue(Account().id, key).AsInt(), count) << key;
    }

    void ExpectEachOrderPaidAndBookedOnce() {
        const server::Account account = Account();
        const Json book = store_->RecordValue(account.id, "awsOrder");
        double spent = 0;
        for (const server::Order& order : store_->Orders(account.id)) {
            spent += order.cost;
            const auto isOrder = [&](const Json& row) { return row["iid"] == order.id; };
            EXPECT_EQ(std::ranges::count_if(book.AsArray(), isOrder), 1) << "order " << order.id << " in " << book;
        }
        EXPECT_EQ(account.giftCard, kGiftCardBalance - spent);
    }

    std::optional<server::Store> store_;
    std::mt19937 random_{static_cast<unsigned>(NumberFromEnvironment("TARVEXO_FAULT_SEED", 1))};
    std::map<std::string, int> sent_;
    std::map<std::string, int> delivered_;
};

TEST_F(Faults, TheGameIsKilled) {
    Begin(player.DataDir() / "server.db");
    Endure([&](const std::string& command, Clock::duration delay) { player.KillDuring(command, delay); },
           [&] { player.Start(); });
}

TEST_F(Faults, TheServerIsKilled) {
    const std::string address = OwnLoopbackAddress();
    std::string port = "0";
    std::optional<ChildProcess> server;
    const auto serve = [&] {
        server.emplace("tarvexo-server",
                       std::vector<std::string>{"--db", serverFolder / "server.db", "--bind", address, "--port", port,
                                                "--now", std::to_string(player.now)},
                       serverFolder / "log");
        const std::string listening = server->ReadLine().value();
        player.serverUrl = listening.substr(listening.find("ws://"));
        port = listening.substr(listening.rfind(':') + 1);
    };
    serve();
    Begin(serverFolder / "server.db");
    Endure(FromOutside([&] { server->Kill(); }), [&] {
        player.WaitFor("ReconnectUI");
        player.now = player.State()["now"].AsInt64();
        serve();
        player.WaitUntil(
            [&] {
                player.Try("tap ReconnectUI/com_btnStatus/btn_retry");
                return !player.IsOpen("ReconnectUI");
            },
            "the relogin");
    });
    player.Quit();
}

TEST_F(Faults, TheLinkIsCut) {
    server::ServerOptions options;
    options.databaseFile = serverFolder / "server.db";
    options.clock = [] { return kTestStartTime; };
    server::LocalServer server(options);
    player.serverUrl = server.Urls().at(0);
    Begin(options.databaseFile);
    Endure(FromOutside([&] { server.DropConnections(); }), [&] { player.Do(kWaitForAftermath); });
    player.Quit();
}

}  // namespace
}  // namespace tarvexo
