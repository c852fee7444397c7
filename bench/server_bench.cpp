// Many loopback players, each sending what a game in progress sends, at its rate, each from a loopback address of its
// own, as players come from many machines. Prints how long replies take.
//
//     server_bench [PLAYERS [SECONDS]]
//     server_bench logins      (the logins' costs alone)
//     server_bench start       (the start among a million accounts alone)
//
// Then, among a million accounts, how long the server takes to start and a ranking to answer, beside another player,
// and how long another process's writes wait meanwhile; and what a login costs the server's thread with a record at
// the record's bounds and with one the size of the game's. The million accounts are made once, into
// million-accounts.db beside the folder of this program, and copied for each run.
#include <fmt/format.h>
#include <sys/resource.h>
#include <time.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <queue>
#include <random>
#include <thread>

#include "runtime/io/command_line.h"
#include "runtime/io/files.h"
#include "runtime/io/json.h"
#include "runtime/io/network.h"
#include "runtime/io/text.h"
#include "runtime/io/web_socket.h"
#include "server/local_server.h"
#include "server/service/bundle.h"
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
constexpr int kLoginsMeasured = 40;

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
    std::filesystem::remove(file);
    { server::Store create(file); }
    server::Database database(file);
    database.Run("PRAGMA cache_size = -1000000");  // a kilobyte each: the transaction stays in memory
    std::mt19937 random(1);
    database.Transaction([&] {
        for (int id = 1; id <= count; ++id) {
            const std::string name = fmt::format("{:08}", id);
            database.Run("INSERT INTO accounts (id, uid, inviteCode, credit) VALUES (?, ?, ?, ?)", id, "uid" + name,
                         name, static_cast<int>(random() % 100'000));
            database.Run("INSERT INTO records (account, name, json) VALUES (?, 'max_score', ?)", id,
                         std::to_string(random() % 1'000'000));
        }
    });
}

// A copy at `file` of a database of kRankedAccounts accounts, which is made once and kept beside this program's folder,
// since making it takes far longer than a run. Returns the seconds that this took.
double MillionAccounts(const std::filesystem::path& file) {
    const Clock::time_point start = Clock::now();
    const std::filesystem::path kept =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "million-accounts.db";
    if (!std::filesystem::exists(kept)) {
        const std::filesystem::path making = kept.string() + ".making";
        FillAccounts(making, kRankedAccounts);
        std::filesystem::rename(making, kept);
    }
    std::filesystem::copy_file(kept, file);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Another process writing to the database, a short transaction every few milliseconds, as an operator's tool or a
// second server would, each of which notes how long it waited. It leaves the log's checkpoints to the server, so that
// what it notes is its wait for the server's transactions, not its own copying to the file.
class OtherWriter {
public:
    explicit OtherWriter(const std::filesystem::path& file)
        : thread_([this, file] {
              constexpr auto kPause = 5ms;
              server::Database other(file);
              other.Script("PRAGMA wal_autocheckpoint = 0");
              std::mt19937 random(2);
              while (!stop_) {
                  const Clock::time_point start = Clock::now();
                  other.Run("UPDATE accounts SET credit = ? WHERE id = ?", static_cast<int>(random() % 100'000),
                            1 + static_cast<int>(random() % kRankedAccounts));
                  const double waited = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                  longestMs_ = std::max(longestMs_.load(), waited);
                  ++writes_;
                  std::this_thread::sleep_for(kPause);
              }
          }) {}
    ~OtherWriter() { Stop(); }

    void Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    double LongestMs() const { return longestMs_; }
    int Writes() const { return writes_; }
    // Forgets the writes so far.
    void Restart() {
        longestMs_ = 0;
        writes_ = 0;
    }

private:
    std::atomic<bool> stop_ = false;
    std::atomic<double> longestMs_ = 0;
    std::atomic<int> writes_ = 0;
    std::thread thread_;
};

// 127.1.0.1, 127.1.0.2, ...: all of 127.0.0.0/8 reaches this machine.
std::string PlayerAddress(int player) {
    constexpr int kHostsPerGroup = 250;
    return fmt::format("127.1.{}.{}", player / kHostsPerGroup, 1 + player % kHostsPerGroup);
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// One link that asks one request at a time and notes how long each reply took.
class Asker {
public:
    explicit Asker(const std::string& url)
        : socket_(url, {.onOpen = [this] { open_ = true; },
                        .onText = [this](const std::string&) { Answered(true); },
                        .onBinary = [this](const std::string&) { Answered(false); }}) {
        socket_.Connect(kLoginLimit);
    }

    bool IsOpen() const { return open_; }
    bool IsWaiting() const { return sentAt_.has_value(); }
    void Ask(const std::string& frame) {
        sentAt_ = Clock::now();
        socket_.SendText(frame);
    }

    std::vector<double> replyMs;

private:
    // Only the login's reply is binary, and it is not counted.
    void Answered(bool counted) {
        if (!sentAt_) return;
        if (counted) replyMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - *sentAt_).count());
        sentAt_.reset();
    }

    bool open_ = false;
    std::optional<Clock::time_point> sentAt_;
    WebSocket socket_;
};

// The nearest rank, so that one slow reply among a few is not hidden.
double Percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values[(values.size() * percent + 99) / 100 - 1];
}

// Another process changes some best scores, then the ranking is asked again.
int AskAfterAnotherWrite(const std::filesystem::path& file, Asker& asker, const std::string& ranking) {
    constexpr int kChangedScores = 1000;
    {
        server::Database other(file);
        other.Transaction([&] {
            for (int id = 1; id <= kChangedScores; ++id) {
                other.Run("UPDATE records SET json = ? WHERE account = ? AND name = 'max_score'",
                          std::to_string(2'000'000 + id), id);
            }
        });
    }
    asker.replyMs.clear();
    asker.Ask(ranking);
    PollUntil(Clock::now() + kLoginLimit, [&] { return !asker.IsWaiting(); });
    if (asker.replyMs.empty()) return 1;
    fmt::print("after another process changed {} best scores, the next ranking reply {:.1f} ms\n", kChangedScores,
               asker.replyMs.front());
    return 0;
}

// One player asks for the best-score ranking, one request at a time, from the server's start on, while another sends
// a heartbeat every kHeartbeatStep and waits for its answer, as an honest player does, only more often, for
// kHeartbeatsFor or until every ranking is answered.
int MeasureRanking() {
    constexpr auto kHeartbeatStep = 10ms;
    constexpr auto kHeartbeatsFor = 2s;
    const TempFolder folder;
    const double fillSeconds = MillionAccounts(folder / "server.db");
    OtherWriter writer(folder / "server.db");
    constexpr auto kWritesAlone = 1s;
    PollUntil(Clock::now() + kWritesAlone, [] { return false; });
    const double aloneMs = writer.LongestMs();
    writer.Restart();
    const Clock::time_point starting = Clock::now();
    const server::LocalServer server({.databaseFile = folder / "server.db"});
    const double startSeconds = std::chrono::duration<double>(Clock::now() - starting).count();

    Asker ranked(server.Urls()[0] + "/8006/");
    Asker beating(server.Urls()[0] + "/8006/");
    const auto ready = [](const Asker& asker) { return asker.IsOpen() && !asker.IsWaiting(); };
    PollUntil(Clock::now() + kLoginLimit, [&] { return ranked.IsOpen() && beating.IsOpen(); });
    if (!ranked.IsOpen() || !beating.IsOpen()) return 1;
    ranked.Ask(Frame("C2S_reg_login", Json::Object()));
    beating.Ask(Frame("C2S_reg_login", Json::Object()));
    PollUntil(Clock::now() + kLoginLimit, [&] { return ready(ranked) && ready(beating); });
    if (!ready(ranked) || !ready(beating)) return 1;

    const std::string ranking = Frame("C2S_ranking_v2", Json::Object{{"name", "max_score"}, {"personal_only", false}});
    const std::string heartbeat = Frame("C2S_heartbeat", Json::Object());
    const Clock::time_point asked = Clock::now();
    Clock::time_point nextBeat = asked;
    int rankingsAsked = 0;
    const Clock::time_point deadline = asked + kLoginLimit;
    while (Clock::now() < deadline) {
        Network::Poll();
        const Clock::time_point now = Clock::now();
        const bool rankedDone = !ranked.IsWaiting() && rankingsAsked > kRankingRequests;
        // Beats go on until every ranking is answered.
        const bool beatsDue = !rankedDone || now < asked + kHeartbeatsFor;
        if (!beatsDue && !beating.IsWaiting()) break;
        if (!ranked.IsWaiting() && rankingsAsked <= kRankingRequests) {
            ranked.Ask(ranking);
            ++rankingsAsked;
        }
        if (!beating.IsWaiting() && now >= nextBeat && beatsDue) {
            beating.Ask(heartbeat);
            nextBeat = now + kHeartbeatStep;
        }
        std::this_thread::sleep_for(kPollStep);
    }
    writer.Stop();
    if (std::ssize(ranked.replyMs) != kRankingRequests + 1 || beating.replyMs.empty()) return 1;
    std::vector<double>& replyMs = ranked.replyMs;
    const double firstMs = replyMs.front();
    replyMs.erase(replyMs.begin());
    fmt::print("a million accounts (copied in {:.1f} s): the server started in {:.2f} s (target 1)\n", fillSeconds,
               startSeconds);
    fmt::print(
        "another process's {} writes from the start on: the longest took {:.1f} ms (target 100; {:.1f} ms "
        "before the server started)\n",
        writer.Writes(), writer.LongestMs(), aloneMs);
    fmt::print(
        "ranking among {} accounts: the first reply {:.0f} ms (target 100), then median {:.2f} ms, worst {:.2f} ms\n",
        kRankedAccounts + 2, firstMs, Median(replyMs), std::ranges::max(replyMs));
    fmt::print("beside it, {} heartbeats: median {:.2f} ms, 99th percentile {:.2f} ms, worst {:.2f} ms\n",
               beating.replyMs.size(), Percentile(beating.replyMs, 50), Percentile(beating.replyMs, 99),
               std::ranges::max(beating.replyMs));
    return AskAfterAnotherWrite(folder / "server.db", ranked, ranking);
}

double ThreadCpuMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// A record value of about `bytes`, shaped as the game's are: objects of numbers, texts and short lists.
Json RecordValue(std::mt19937& random, std::size_t bytes) {
    Json value = Json::Array{};
    while (value.Dump().size() < bytes) {
        value.Push(Json::Object{{"iid", random() % 100'000},
                                {"status", random() % 4},
                                {"gift_code", fmt::format("PLAY-{:04}", random() % 10'000)},
                                {"amount", (random() % 10'000) / 100.0},
                                {"days", Json::Array{random() % 30, random() % 30}}});
    }
    return value;
}

// The server's own work for one login (the reply built and encrypted as it is sent), in milliseconds of its thread: the
// median of kLoginsMeasured logins of an account whose record has `keys` keys of about `bytes` in all.
double MeasureLogin(std::size_t keys, std::size_t bytes) {
    const TempFolder folder;
    server::Store store(folder / "server.db");
    server::Timestamp now = 1'800'000'000;
    const server::ServerOptions options;
    const server::CipherSettings cipher = server::DefaultCipher();
    const server::Bundle bundle = server::Bundle::Load(options, cipher);
    server::GameService service(
        store, {.tables = server::Tables::FromBundle(bundle.tables), .bundleVersion = bundle.version},
        [&] { return now; }, [](const std::string& what) { fmt::print(stderr, "server error: {}\n", what); });
    server::Account account{.uid = "uid", .inviteCode = "CODE", .registeredAt = now};
    store.Save(account);
    std::mt19937 random(1);
    store.Transaction([&] {
        for (std::size_t i = 0; i < keys; ++i) {
            store.SetRecordValue(account.id, fmt::format("key{}", i), RecordValue(random, bytes / keys - 16));
        }
    });
    const std::string login = Frame("C2S_reg_login", Json::Object{{"crypt_info", Json::Object{{"uid", "uid"}}}});
    std::vector<double> costs;
    for (server::SessionId session = 1; session <= kLoginsMeasured; ++session) {
        now += 60;  // past the allowance of the minute before
        service.Open(session, "http://here");
        const double start = ThreadCpuMs();
        for (const server::Delivery& delivery : service.HandleText(session, login)) {
            if (delivery.message.err != "") fmt::print(stderr, "login refused: {}\n", delivery.message.err);
            volatile std::size_t sent = delivery.message.ToBinary(cipher).size();
            (void)sent;
        }
        costs.push_back(ThreadCpuMs() - start);
        service.Close(session);
    }
    return Median(costs);
}

void MeasureLogins() {
    const server::ServerLimits limits;
    fmt::print("a login's server CPU with a record of {} keys and {} KiB: median {:.2f} ms (target 8)\n",
               limits.recordKeys, limits.recordBytes >> 10, MeasureLogin(limits.recordKeys, limits.recordBytes));
    fmt::print("a login's server CPU with a record of 60 keys and 24 KiB: median {:.2f} ms (target 1)\n",
               MeasureLogin(60, 24 << 10));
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
    MeasureLogins();
    const int orderState = MeasureOrderState();
    return orderState + MeasureRanking();
}

}  // namespace
}  // namespace tarvexo

int main(int argc, char** argv) {
    using namespace tarvexo;
    CLI::App command("Loopback players' reply times, then a million accounts' start, ranking and login costs.",
                     "server_bench");
    int players = kDefaultPlayers;
    int seconds = kDefaultSeconds;
    command.add_option("PLAYERS", players, "How many players")->capture_default_str()->check(CLI::PositiveNumber);
    command.add_option("SECONDS", seconds, "How long they play")->capture_default_str()->check(CLI::PositiveNumber);
    const CLI::App* logins = command.add_subcommand("logins", "The logins' costs alone");
    const CLI::App* start =
        command.add_subcommand("start", "The start, the first ranking and another process's waits alone");
    return RunCommandLine(command, argc, argv, [&] {
        if (logins->parsed()) {
            MeasureLogins();
            return 0;
        }
        if (start->parsed()) return MeasureRanking();
        // Both ends of every link are in this process.
        rlimit descriptors{};
        getrlimit(RLIMIT_NOFILE, &descriptors);
        descriptors.rlim_cur = descriptors.rlim_max;
        setrlimit(RLIMIT_NOFILE, &descriptors);
        return Run(players, std::chrono::seconds(seconds));
    });
}
