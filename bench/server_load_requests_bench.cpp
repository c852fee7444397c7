// What single requests cost the server's one thread, and what an honest player's heartbeat waits meanwhile: a short
// request that is answered with stored values (an echo), within the reads that an account may make in a minute and
// past them, and requests of up to the largest size in every shape that costs the reading most. Each request is sent
// again as soon as it is answered, on a link of its own, while the honest player sends a heartbeat every few
// milliseconds on another:
//
//     server_load_requests_bench [SECONDS]
//
// The server's processor time is that of its own threads, so the benchmark's links do not count in it.
#include <dirent.h>
#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "game/app/protocol/records/session_records.h"
#include "runtime/io/files.h"
#include "runtime/io/json.h"
#include "runtime/io/text.h"
#include "server/local_server.h"
#include "server/store/store.h"
#include "support/hostile_load.h"
#include "support/patience.h"
#include "support/raw_web_link.h"

namespace tarvexo {
namespace {

using namespace std::chrono_literals;

constexpr int kDefaultSeconds = 3;
constexpr auto kHonestPause = 5ms;
constexpr double kTargetMs = 3;
// The echo's stored values: three ordinary writes, each as long as one write may be.
constexpr int kEchoedKeys = 3;
constexpr std::size_t kEchoedBytes = 174'000;
constexpr std::size_t kRequestBytes = RecordLimits::kRequestBytes;
constexpr std::int64_t kStart = 1'800'014'400;
constexpr std::int64_t kSecondsPerMinute = 60;

std::set<int> Threads() {
    std::set<int> ids;
    DIR* folder = opendir("/proc/self/task");
    while (dirent* entry = readdir(folder)) {
        if (entry->d_name[0] != '.') ids.insert(ParseInt(entry->d_name).value_or(0));
    }
    closedir(folder);
    return ids;
}

// The processor time of `threads` so far.
double CpuMs(const std::set<int>& threads) {
    double ns = 0;
    for (int id : threads) {
        double onCpu = 0;
        std::ifstream(fmt::format("/proc/self/task/{}/schedstat", id)) >> onCpu;
        ns += onCpu;
    }
    return ns / 1e6;
}

// A list of small claims, as the game's own records hold them.
Json EchoedValue() {
    std::string text = "[";
    for (int i = 0; text.size() + 40 < kEchoedBytes; ++i) {
        text += fmt::format(R"({}{{"id":{},"got":true,"at":[1,2]}})", i ? "," : "", 100'000 + i);
    }
    return Json::Parse(text + "]");
}

struct Shape {
    std::string name;
    std::string request;
    // The reply that ends a round; without one, a heartbeat follows the request and ends it.
    std::string reply;
    bool echoes = false;
};

std::string Batch(const std::string& members, bool namesItself) {
    const std::string head = namesItself ? R"("$batch":{"id":"bench-r1","bases":{}},)" : "";
    return R"({"type":"C2S_preferences","data":{)" + head + members + "}}";
}

// Members "k0":VALUE, "k1":VALUE, … while the request stays within the largest.
std::string Keys(const std::string& value, std::size_t most, std::size_t room) {
    std::string members;
    for (std::size_t i = 0; i < most; ++i) {
        std::string member = fmt::format(R"({}"k{}":{})", i ? "," : "", i, value);
        if (members.size() + member.size() > room) break;
        members += member;
    }
    return members;
}

// Items "ITEM,ITEM,…" in `room` bytes.
std::string Items(const std::string& item, std::size_t room) {
    std::string items;
    while (items.size() + item.size() + 1 < room) items += (items.empty() ? "" : ",") + item;
    return items;
}

std::vector<Shape> Shapes() {
    const std::size_t room = kRequestBytes - 256;
    const std::string deep = std::string(120, '[') + "0" + std::string(120, ']');
    const std::string allowedDeep = std::string(RecordLimits::kDepth, '[') + std::string(RecordLimits::kDepth, ']');
    std::string wide;
    for (int i = 0; wide.size() + 16 < room; ++i) wide += fmt::format(R"({}"m{}":0)", i ? "," : "", i);
    return {
        {"1,024 keys nested 120 deep", Batch(Keys(deep, 1024, room), true), "S2C_preferences"},
        {"1,024 keys nested 64 deep", Batch(Keys(allowedDeep, 1024, room), true), "S2C_preferences"},
        {"1,024 keys of 230 bytes, each stored", Batch(Keys('"' + std::string(230, 'v') + '"', 1024, room), false), ""},
        {"a list of small items", Batch(R"("list":[)" + Items("0", room) + "]", false), ""},
        {"an object of many members", Batch(R"("wide":{)" + wide + "}", false), ""},
        {"an order-state list",
         R"({"type":"C2S_update_order_state","data":{"id_list":[)" +
             Items(R"({"state":"confirmed","id":1000001})", room) + "]}}",
         "S2C_update_order_state"},
        {"a heartbeat carrying a long list", R"({"type":"C2S_heartbeat","data":{"x":[)" + Items("0", room) + "]}}",
         "S2C_heartbeat"},
        {"a heartbeat whose data is a long list", R"({"type":"C2S_heartbeat","data":[)" + Items("0", room) + "]}",
         "S2C_heartbeat"},
        {"a long list in place of a request", "[" + Items("0", room) + "]", "S2C_except"},
        {"a balance change carrying a long list",
         R"({"type":"C2S_update_credit","data":{"change":0,"from":"x","x":[)" + Items("0", room) + "]}}",
         "S2C_update_credit"},
        {"an order book of small rows", Batch(R"("awsOrder":[)" + Items(R"({"iid":1})", room) + "]", false), ""},
    };
}

struct Figures {
    double serverMs = 0;
    std::size_t answerBytes = 0;
    std::vector<double> heartbeatMs;
};

class Bench {
public:
    Bench() {
        const std::set<int> before = Threads();
        server_.emplace(server::ServerOptions{.databaseFile = folder_ / "server.db",
                                              .limits = {.loopbackIsOneAddress = false},
                                              .clock = [this] { return now_.load(); }});
        for (int id : Threads()) {
            if (!before.contains(id)) serverThreads_.insert(id);
        }
        echoUid_ = std::string(32, 'e');
        server_->WithStore([&](server::Store& store) {
            server::Account account{.uid = echoUid_, .inviteCode = "ECHO"};
            store.Save(account);
            for (int i = 0; i < kEchoedKeys; ++i) {
                store.SetRecordValue(account.id, fmt::format("k{}", i), EchoedValue(), "old");
            }
        });
        honest_.emplace(server_->Port(), "127.0.0.1");
        if (!honest_->Upgrade() || !honest_->LogIn()) throw std::runtime_error("the honest player could not log in");
    }

    // The honest player's heartbeats alone, for `play`.
    std::vector<double> Alone(std::chrono::milliseconds play) {
        std::vector<double> heartbeatMs;
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < play) heartbeatMs.push_back(Heartbeat());
        return heartbeatMs;
    }

    // Runs `shape` on a new link: `warmUp` requests unmeasured and `rounds` measured alone, then as many as fit in
    // `play` beside the honest player. With `newMinute`, each request comes in a minute of its own.
    Figures Run(const Shape& shape, int warmUp, int rounds, std::chrono::milliseconds play, bool newMinute) {
        RawWebLink link(server_->Port(), fmt::format("127.0.1.{}", ++links_));
        if (!link.Upgrade() || !link.LogIn(shape.echoes ? echoUid_ : "")) throw std::runtime_error("a link");
        const auto round = [&] {
            if (newMinute) now_ += kSecondsPerMinute;
            return Round(link, shape);
        };
        for (int i = 0; i < warmUp; ++i) round();
        Figures figures;
        const double before = CpuMs(serverThreads_);
        for (int i = 0; i < rounds; ++i) figures.answerBytes = std::max(figures.answerBytes, round());
        figures.serverMs = (CpuMs(serverThreads_) - before) / rounds;
        std::atomic<bool> stop = false;
        std::thread hostile([&] {
            while (!stop) round();
        });
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < play) figures.heartbeatMs.push_back(Heartbeat());
        stop = true;
        hostile.join();
        return figures;
    }

private:
    // The milliseconds of one heartbeat's reply, after a pause.
    double Heartbeat() {
        std::this_thread::sleep_for(kHonestPause);
        const auto sentAt = std::chrono::steady_clock::now();
        honest_->SendFrame(RawWebLink::kText, R"({"type":"C2S_heartbeat","data":{}})");
        Await(*honest_, "S2C_heartbeat");
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sentAt).count();
    }

    // The bytes of the reply that ends the round.
    static std::size_t Round(RawWebLink& link, const Shape& shape) {
        link.SendFrame(RawWebLink::kText, shape.request);
        if (!shape.reply.empty()) return Await(link, shape.reply);
        link.SendFrame(RawWebLink::kText, R"({"type":"C2S_heartbeat","data":{}})");
        return Await(link, "S2C_heartbeat");
    }

    static std::size_t Await(RawWebLink& link, const std::string& reply) {
        const std::string type = R"("type":")" + reply + '"';
        while (const std::optional<std::string> frame = link.Receive(kHangPatience)) {
            if (frame->find(type) != std::string::npos) return frame->size();
        }
        throw std::runtime_error("no " + reply + " came");
    }

    TempFolder folder_;
    std::atomic<std::int64_t> now_ = kStart;
    std::optional<server::LocalServer> server_;
    std::set<int> serverThreads_;
    std::string echoUid_;
    std::optional<RawWebLink> honest_;
    int links_ = 0;
};

void Print(const std::string& what, const Figures& figures) {
    fmt::print(
        "  {}: server {:.2f} ms a request, answer {} bytes; honest heartbeat median {:.2f} ms, 99th percentile "
        "{:.2f} ms\n",
        what, figures.serverMs, figures.answerBytes, Percentile(figures.heartbeatMs, 50),
        Percentile(figures.heartbeatMs, 99));
}

int Run(std::chrono::seconds play) {
    Bench bench;
    const auto playMs = std::chrono::duration_cast<std::chrono::milliseconds>(play);
    const std::vector<double> alone = bench.Alone(playMs);
    fmt::print("the honest heartbeat alone: median {:.2f} ms, 99th percentile {:.2f} ms\n", Percentile(alone, 50),
               Percentile(alone, 99));
    // Its bases are stale, so the stored values are the answer.
    const Shape echo{"echo", Batch(R"("k0":0,"k1":0,"k2":0)", true), "S2C_preferences", true};
    fmt::print("a {}-byte request answered with the stored values of {} keys of about {} bytes:\n", echo.request.size(),
               kEchoedKeys, kEchoedBytes);
    Print("within the minute's reads, a new minute each", bench.Run(echo, 0, 20, playMs, true));
    Print("past them, in one minute", bench.Run(echo, 20, 20, playMs, false));
    fmt::print("requests of up to {} bytes (target: {:.0f} ms of the server each):\n", kRequestBytes, kTargetMs);
    double worst = 0;
    for (const Shape& shape : Shapes()) {
        const Figures figures = bench.Run(shape, 1, 10, playMs, true);
        worst = std::max(worst, figures.serverMs);
        Print(fmt::format("{} ({} bytes)", shape.name, shape.request.size()), figures);
    }
    fmt::print("  the worst: {:.2f} ms (target {:.0f})\n", worst, kTargetMs);
    return 0;
}

}  // namespace
}  // namespace tarvexo

int main(int argc, char** argv) {
    using namespace tarvexo;
    const int seconds = argc > 1 ? ParseInt(argv[1]).value_or(0) : kDefaultSeconds;
    if (argc > 2 || seconds < 1) {
        fmt::print(stderr, "usage: server_load_requests_bench [SECONDS]\n");
        return 2;
    }
    try {
        return Run(std::chrono::seconds(seconds));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
