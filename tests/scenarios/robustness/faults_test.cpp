// The game or its server is killed, or their link is cut, while money is on its way. Where exactly a fault lands
// depends on the machine; what is checked holds for every moment: every reward that the game took is paid exactly
// once. What the game took is counted on its side, from the screens' own records and from its log of the changes it
// kept, so that a reward whose request never left fails the test. The long form: TARVEXO_FAULTS rounds of each kind,
// drawn from TARVEXO_FAULT_SEED; it prints the counts.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "runtime/io/files.h"
#include "scenarios/robustness/long_form.h"
#include "server/local_server.h"
#include "support/own_address.h"
#include "support/own_server.h"
#include "support/player.h"
#include "support/server_program.h"

namespace tarvexo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kShortFormRounds = 6;
constexpr int kDiamondsOfSample = 120;
constexpr double kCashReward = 1.25;
constexpr double kGiftCardBalance = 50'000;
// Long enough for a video and for the record's next batch.
constexpr const char* kWaitForAftermath = "wait 9";
// Far more logins a minute than the rounds of a test make.
constexpr std::size_t kLoginsWithoutBound = 1'000'000;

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
constexpr size_t kDiamonds = 0;
constexpr size_t kCashCard = 1;
constexpr size_t kOrder = 2;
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
            const double takenBefore = Taken()[calm];
            const Clock::duration tapTime = Timed(Prepare(kErrands[calm]));
            const Clock::duration waitTime = Timed(kWaitForAftermath);
            ReadWire(answered);
            ASSERT_EQ(answered[calm], calmBefore + 1) << kErrands[calm].screen;
            ASSERT_EQ(Taken()[calm], takenBefore + 1) << kErrands[calm].screen;
            const double atMost = answered[struck] + 1;

            const std::string tap = Prepare(kErrands[struck]);
            const unsigned moment = random_() % 3;
            if (moment == 0) {
                strike(tap, PartOf(tapTime));
            } else {
                // The worst moment: the network has gone, so what the tap takes stays on the device at the fault.
                if (moment == 2) player.Network(false);
                player.Try(tap);
                ReadWire(answered);
                strike(kWaitForAftermath, PartOf(waitTime));
            }
            if (player.IsRunning()) ReadWire(answered);
            ExpectLastBatchStored();
            if (moment == 2 && player.IsRunning()) player.Network(true);
            if (!player.IsRunning()) NoteKeptOnDisk();
            recover();
            player.StartGame();
            player.Do(kWaitForAftermath);
            ReadWire(answered);

            const Tally stored = Stored();
            const Tally taken = Taken();
            // A reward that the game took is paid, once, whatever became of its request or its answer.
            ASSERT_EQ(stored[kDiamonds], taken[kDiamonds]) << "diamonds";
            ASSERT_EQ(stored[kCashCard], taken[kCashCard]) << "cash card";
            ASSERT_LE(stored[struck], atMost);
            // An order is the server's to make, so one whose answer was lost may or may not exist, but never twice.
            if (stored[kOrder] == atMost && struck == kOrder) answered[kOrder] = std::max(answered[kOrder], atMost);
            ASSERT_EQ(stored[kOrder], answered[kOrder]);
            ExpectEachOrderPaidAndBookedOnce();
            ++struckTimes_[struck];
            if (taken[struck] == atMost) ++takenWhenStruck_[struck];
        }
        const Tally stored = Stored();
        std::printf(
            "%s: %d rounds; paid %g diamond rewards, %g cash cards, %g orders; struck %d/%d/%d times, of "
            "which taken %d/%d/%d\n",
            testing::UnitTest::GetInstance()->current_test_info()->name(),
            NumberFromEnvironment("TARVEXO_FAULTS", kShortFormRounds), stored[0], stored[1], stored[2], struckTimes_[0],
            struckTimes_[1], struckTimes_[2], takenWhenStruck_[0], takenWhenStruck_[1], takenWhenStruck_[2]);
        std::fflush(stdout);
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
                static_cast<double>(store_->OrderCount(account.id))};
    }

    // What the game took: the diamond changes that it logged as kept, in all its runs, or that a kill found in its
    // outbox before it could log them; the cash cards that its record counts; orders as the server made them.
    Tally Taken() {
        const std::string log = player.Log();
        std::set<std::string> kept = keptOnDisk_;
        for (size_t at = log.find(kKeptCredit); at != std::string::npos; at = log.find(kKeptCredit, at + 1)) {
            const size_t id = at + std::strlen(kKeptCredit);
            kept.insert(log.substr(id, log.find_first_of(" ,\n", id) - id));
        }
        const Json cards = store_->RecordValue(Account().id, "gpCardRewardCount");
        return {static_cast<double>(kept.size()), cards.IsNull() ? 0 : cards.AsDouble(),
                static_cast<double>(store_->OrderCount(Account().id))};
    }
    // A change is taken once it is on the device's disk, which comes just before the game logs it.
    void NoteKeptOnDisk() {
        const std::optional<std::string> text = TryReadFile(player.DataDir() / "Data/Outbox.json");
        const Json outbox = Json::TryParse(text.value_or("")).value_or(Json());
        if (!outbox["changes"].IsArray()) return;
        for (const Json& change : outbox["changes"].AsArray()) {
            if (change["type"] == "C2S_update_credit") keptOnDisk_.insert(change["id"].AsString());
        }
    }
    static constexpr const char* kKeptCredit = "[OutboxSender]Kept C2S_update_credit ";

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
        for (const server::Order& order : store_->LatestOrders(account.id, server::Store::kOrdersKept)) {
            spent += order.cost;
            const auto isOrder = [&](const Json& row) { return row["iid"] == order.id; };
            EXPECT_EQ(std::ranges::count_if(book.AsArray(), isOrder), 1) << "order " << order.id << " in " << book;
        }
        EXPECT_EQ(account.giftCard, kGiftCardBalance - spent);
    }

    std::optional<server::Store> store_;
    std::set<std::string> keptOnDisk_;
    std::mt19937 random_{static_cast<unsigned>(NumberFromEnvironment("TARVEXO_FAULT_SEED", 1))};
    std::map<std::string, int> sent_;
    std::map<std::string, int> delivered_;
    std::array<int, kErrands.size()> struckTimes_{};
    std::array<int, kErrands.size()> takenWhenStruck_{};
};

TEST_F(Faults, TheGameIsKilled) {
    Begin(player.DataDir() / "server.db");
    Endure([&](const std::string& command, Clock::duration delay) { player.KillDuring(command, delay); },
           [&] { player.Start(); });
}

TEST_F(Faults, TheServerIsKilled) {
    const auto arguments = [&] {
        return std::vector<std::string>{"--bind", OwnLoopbackAddress(), "--now", std::to_string(player.now)};
    };
    ServerProgram server(serverFolder / "server.db", arguments());
    player.serverUrl = server.Url();
    Begin(serverFolder / "server.db");
    Endure(FromOutside([&] { server.Kill(); }), [&] {
        player.WaitFor("ReconnectUI");
        player.now = player.State()["now"].AsInt64();
        server.Restart(arguments());
        player.WaitUntilRetrying([&] { return !player.IsOpen("ReconnectUI"); }, "the relogin");
    });
    player.Quit();
}

TEST_F(Faults, TheLinkIsCut) {
    OwnServer server(serverFolder / "server.db");
    // A round cuts the link and logs in again within a fraction of a second, far oftener than any link drops, and the
    // server counts logins on the machine's clock.
    server.options.limits.loginsPerAccountAndMinute = kLoginsWithoutBound;
    server.Start();
    player.serverUrl = server.Url();
    Begin(server.options.databaseFile);
    Endure(FromOutside([&] { server->DropConnections(); }), [&] { player.Do(kWaitForAftermath); });
    player.Quit();
}

}  // namespace
}  // namespace tarvexo
