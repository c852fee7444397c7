// Many loopback players, each sending what a game in progress sends, at its rate, each from a loopback address of its
// own, as players come from many machines. Prints how long replies take.
//
//     server_bench [PLAYERS [SECONDS]]
//
// Then how long a ranking takes to answer among a million accounts.
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <queue>
#include <random>
#include <thread>

#include "runtime/io/files.h"
#include "runtime/io/json.h"
#include "runtime/io/network.h"
#include "runtime/io/text.h"
#include "runtime/io/web_socket.h"
#include "server/local_server.h"
#include "server/service/game_service.h"
#include "server/store/database.h"
#include "server/store/store.h"

namespace tarvexo {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kDefaultPlayers = 1000;
constexpr int kDefaultSeconds = 30;
constexpr auto kLoginLimit = 60s;
constexpr auto kDrainLimit = 5s;
constexpr auto kPollStep = 100us;
constexpr int kSavedBlocks = 25;
constexpr int kRankedAccounts = 1'000'000;
constexpr int kRankingRequests = 200;

struct Habit {
    Clock::duration period;
    std::string frame;
    bool answered;
};

std::string Frame(const char* type, Json data) {
    return Json(Json::Object{{"type", type}, {"data", data}}).Dump();
}

// A saved board that differs from the one before, so that storing it is a real write.
std::string BoardFrame(std::mt19937& random) {
    Json changes = Json::Object{{"customsScore", random() % 100'000}};
    for (int i = 0; i < kSavedBlocks; ++i) {
        changes["blockEntities"].Push(Json::Object{
            {"x", random() % 8}, {"y", i / 4}, {"size", 1 + random() % 4}, {"type", 0}, {"color", random() % 5}});
    }
    return Frame("C2S_preferences", changes);
}

struct Results {
    std::vector<double> replyMs;
    int outstanding = 0;
    int failures = 0;
};

class Player {
public:
    Player(const std::string& url, const std::string& from, Results& results)
        : results_(results),
          socket_(url, {.onOpen = [this] { Send(Frame("C2S_reg_login", Json::Object()), true); },
                        .onText = [this](const std::string& text) { OnReply(Json::Parse(text)["err"] == Json("")); },
                        .onBinary = [this](const std::string&) { OnReply(true); },
                        .onClose = [this](CloseCode, const std::string&) { ++results_.failures; }}) {
        socket_.BindTo(from);
        socket_.Connect(kLoginLimit);
    }

    void Send(std::string frame, bool answered) {
        if (answered) {
            sentAt_.push_back(Clock::now());
            ++results_.outstanding;
        }
        socket_.SendText(std::move(frame));
    }

private:
    void OnReply(bool accepted) {
        if (!accepted || sentAt_.empty()) ++results_.failures;
        if (sentAt_.empty()) return;
        results_.replyMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sentAt_.front()).count());
        sentAt_.pop_front();
        --results_.outstanding;
    }

    Results& results_;
    std::deque<Clock::time_point> sentAt_;
    WebSocket socket_;
};

template <class Done>
void PollUntil(Clock::time_point deadline, Done done) {
    for (Network::Poll(); !done() && Clock::now() < deadline; Network::Poll()) std::this_thread::sleep_for(kPollStep);
}

void Play(std::deque<Player>& players, std::chrono::seconds duration) {
    // An empty frame stands for a fresh board.
    const Habit habits[] = {
        {6s, Frame("C2S_heartbeat", Json::Object()), true},
        {5s, "", false},
        {10s, Frame("C2S_update_credit", Json::Object{{"change", 5}, {"from", "Level_0_diamondValue"}}), true},
        {30s, Frame("C2S_update_spec_coin", Json::Object{{"type", "PP"}, {"change", 0.25}}), true},
    };
    using Due = std::tuple<Clock::time_point, Player*, const Habit*>;
    std::priority_queue<Due, std::vector<Due>, std::greater<>> schedule;
    std::mt19937 random(1);
    const Clock::time_point start = Clock::now();
    for (Player& player : players) {
        for (const Habit& habit : habits) {
            schedule.emplace(start + habit.period * (random() % 10'000) / 10'000, &player, &habit);
        }
    }
    while (std::get<Clock::time_point>(schedule.top()) < start + duration) {
        const auto [time, player, habit] = schedule.top();
        schedule.pop();
        PollUntil(time, [] { return false; });
        player->Send(habit->frame.empty() ? BoardFrame(random) : habit->frame, habit->answered);
        schedule.emplace(time + habit->period, player, habit);
    }
}

// Written straight into the file, which is many times quicker than a million logins.
void FillAccounts(const std::filesystem::path& file, int count) {
    { server::Store create(file); }
    server::Database database(file);
    std::mt19937 random(1);
    database.Transaction([&] {
        for (int id = 1; id <= count; ++id) {
            const std::string name = fmt::format("{:08}", id);
            database.Run("INSERT INTO accounts (id, uid, inviteCode, credit) VALUES (?, ?, ?, ?)", id, "uid" + name,
                         name, static_cast<int>(random() % 100'000));
            database.Run("INSERT INTO records VALUES (?, 'max_score', ?)", id, std::to_string(random() % 1'000'000));
        }
    });
}

// 127.1.0.1, 127.1.0.2, ...: all of 127.0.0.0/8 reaches this machine.
std::string PlayerAddress(int player) {
    constexpr int kHostsPerGroup = 250;
    return fmt::format("127.1.{}.{}", player / kHostsPerGroup, 1 + player % kHostsPerGroup);
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// One player asks for the best-score ranking, one request at a time.
int MeasureRanking() {
    const TempFolder folder;
    const Clock::time_point filling = Clock::now();
    FillAccounts(folder / "server.db", kRankedAccounts);
    const double fillSeconds = std::chrono::duration<double>(Clock::now() - filling).count();
    const server::LocalServer server({.databaseFile = folder / "server.db"});

    std::vector<double> replyMs;
    std::optional<Clock::time_point> sentAt;
    bool open = false;
    WebSocket socket(server.Urls()[0] + "/8006/",
                     {.onOpen = [&] { open = true; },
                      .onText =
                          [&](const std::string&) {
                              replyMs.push_back(std::chrono::duration<double, std::milli>(
                                                    Clock::now() - *std::exchange(sentAt, std::nullopt))
                                                    .count());
                          },
                      .onBinary = [&](const std::string&) { sentAt.reset(); }});
    socket.Connect(kLoginLimit);
    const auto ask = [&](const std::string& frame) {
        sentAt = Clock::now();
        socket.SendText(frame);
        PollUntil(Clock::now() + kLoginLimit, [&] { return !sentAt; });
        return !sentAt;
    };
    PollUntil(Clock::now() + kLoginLimit, [&] { return open; });
    if (!open || !ask(Frame("C2S_reg_login", Json::Object()))) return 1;
    const std::string ranking = Frame("C2S_ranking_v2", Json::Object{{"name", "max_score"}, {"personal_only", false}});
    for (int i = 0; i <= kRankingRequests; ++i) {
        if (!ask(ranking)) return 1;
    }
    const double firstMs = replyMs.front();
    replyMs.erase(replyMs.begin());
    fmt::print(
        "ranking among {} accounts (made in {:.1f} s): the first reply {:.0f} ms, then median {:.2f} ms, worst {:.2f} "
        "ms\n",
        kRankedAccounts + 1, fillSeconds, firstMs, Median(replyMs), std::ranges::max(replyMs));
    return 0;
}

// One link of an account with as many orders as it may keep sends the largest order-state requests that fit in a
// request: thousands of ids, mostly repeats of its own orders, and then each of its orders once, padded to the same
// size. Prints the median time to the reply and the pushes that follow it.
int MeasureOrderState() {
    constexpr int kOrders = server::Store::kOrdersKept;
    // The largest request, less room for its envelope.
    constexpr std::size_t kEnvelopeBytes = 256;
    constexpr std::size_t kRequestBytes = server::GameService::kMaxRequestBytes - kEnvelopeBytes;
    constexpr int kRounds = 20;
    const TempFolder folder;
    server::LocalServer server({.databaseFile = folder / "server.db"});
    const std::string uid(32, 'd');
    std::vector<int> orders;
    server.WithStore([&](server::Store& store) {
        server::Account account{.uid = uid, .inviteCode = "ORDERS"};
        store.Save(account);
        store.Transaction([&] {
            for (int i = 0; i < kOrders; ++i) {
                server::Order order{.account = account.id, .card = 12, .amount = 1, .cost = 1, .email = "a@b.c"};
                store.Save(order);
                orders.push_back(order.id);
            }
        });
    });

    // Links are served in turn, so a heartbeat sent after a request is answered after all that the request sent.
    bool open = false;
    bool answered = false;
    const std::string heartbeat = Frame("C2S_heartbeat", Json::Object());
    WebSocket socket(
        server.Urls()[0] + "/8006/",
        {.onOpen = [&] { open = true; },
         .onText = [&](const std::string& text) { answered |= text.find("S2C_heartbeat") != std::string::npos; }});
    socket.Connect(kLoginLimit);
    PollUntil(Clock::now() + kLoginLimit, [&] { return open; });
    const auto ask = [&](const std::string& frame) -> std::optional<double> {
        answered = false;
        const Clock::time_point sentAt = Clock::now();
        socket.SendText(frame);
        socket.SendText(heartbeat);
        PollUntil(sentAt + kLoginLimit, [&] { return answered; });
        if (!answered) return std::nullopt;
        return std::chrono::duration<double, std::milli>(Clock::now() - sentAt).count();
    };
    if (!open || !ask(Frame("C2S_reg_login", Json::Object{{"crypt_info", Json::Object{{"uid", uid}}}}))) {
        fmt::print("the order-state link could not log in\n");
        return 1;
    }

    // Entries of `entryBytes` each, padded, that fill the request.
    const auto request = [&](std::size_t entries, std::size_t entryBytes, auto idOf) {
        std::string list;
        for (std::size_t i = 0; i < entries; ++i) {
            std::string entry = R"({"state":"confirmed","id":)" + std::to_string(idOf(i));
            entry +=
                R"(,"pad":")" + std::string(entryBytes > entry.size() + 10 ? entryBytes - entry.size() - 10 : 0, 'x');
            list += (i ? "," : "") + entry + "\"}";
        }
        return R"({"type":"C2S_update_order_state","data":{"id_list":[)" + list + "]}}";
    };
    const auto measure = [&](const std::string& what, const std::string& frame) {
        std::vector<double> ms;
        for (int round = 0; round < kRounds; ++round) {
            const std::optional<double> taken = ask(frame);
            if (!taken) {
                fmt::print("an order-state request of {} KiB, {}, had no answer\n", frame.size() >> 10, what);
                return false;
            }
            ms.push_back(*taken);
        }
        fmt::print("an order-state request of {} KiB, {}, with what it sends: median {:.2f} ms, worst {:.2f} ms\n",
                   frame.size() >> 10, what, Median(ms), std::ranges::max(ms));
        return true;
    };
    constexpr std::size_t kShortEntry = 40;
    constexpr int kRepeated = 100;
    const std::size_t manyIds = kRequestBytes / (kShortEntry + 1);
    const std::string repeats = request(manyIds, kShortEntry, [&](std::size_t i) { return orders[i % kRepeated]; });
    const std::string distinct =
        request(kOrders, kRequestBytes / kOrders - 2, [&](std::size_t i) { return orders[i]; });
    std::string unread = repeats;
    unread.replace(unread.find("C2S_update_order_state"), std::string_view("C2S_update_order_state").size(),
                   "C2S_no_such_request");
    const bool measured = measure("of no known type, which is only parsed", unread) &&
                          measure(fmt::format("{} ids of {} orders", manyIds, kRepeated), repeats) &&
                          measure(fmt::format("each of {} orders once", kOrders), distinct);
    return measured ? 0 : 1;
}

int Run(int playerCount, std::chrono::seconds duration) {
    const TempFolder folder;
    // Every limit as a separate server has it, but each loopback address counted apart, as the players' are.
    const server::LocalServer server({.databaseFile = folder / "server.db", .limits = {.loopbackIsOneAddress = false}});
    Results results;
    std::deque<Player> players;

    const Clock::time_point start = Clock::now();
    for (int i = 0; i < playerCount; ++i) players.emplace_back(server.Urls()[0] + "/8006/", PlayerAddress(i), results);
    PollUntil(start + kLoginLimit, [&] { return std::ssize(results.replyMs) + results.failures >= playerCount; });
    fmt::print("{} of {} players logged in within {:.2f} s\n", results.replyMs.size(), playerCount,
               std::chrono::duration<double>(Clock::now() - start).count());
    if (std::ssize(results.replyMs) != playerCount) return 1;

    results.replyMs.clear();
    Play(players, duration);
    PollUntil(Clock::now() + kDrainLimit, [&] { return results.outstanding == 0; });
    if (results.replyMs.empty()) return 1;

    std::ranges::sort(results.replyMs);
    const auto percentile = [&](std::size_t p) { return results.replyMs[(results.replyMs.size() - 1) * p / 100]; };
    fmt::print("{} replies in {} s: median {:.2f} ms, 99th percentile {:.2f} ms, worst {:.2f} ms\n",
               results.replyMs.size(), duration.count(), percentile(50), percentile(99), percentile(100));
    fmt::print("{} failed, {} unanswered\n", results.failures, results.outstanding);
    if (results.failures + results.outstanding != 0) return 1;
    const int orderState = MeasureOrderState();
    return orderState + MeasureRanking();
}

}  // namespace
}  // namespace tarvexo

int main(int argc, char** argv) {
    using namespace tarvexo;
    const int players = argc > 1 ? ParseInt(argv[1]).value_or(0) : kDefaultPlayers;
    const int seconds = argc > 2 ? ParseInt(argv[2]).value_or(0) : kDefaultSeconds;
    if (argc > 3 || players < 1 || seconds < 1) {
        fmt::print(stderr, "usage: server_bench [PLAYERS [SECONDS]]\n");
        return 2;
    }
    // Both ends of every link are in this process.
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
    return Run(players, std::chrono::seconds(seconds));
}
