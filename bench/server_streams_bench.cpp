// What a balance change costs the server's store when an account sits at a bound of its change streams: the CPU time
// of the change's transaction (noting its id, moving its stream's mark, keeping the account within its bounds, the
// balance it changes, the commit) on the thread that runs it, each change in a transaction of its own as a request has
// it. The checkpoints of the database's log run on a thread of their own: the process's CPU a change, which counts
// them too, is given beside.
//
//     server_streams_bench [rows|bound|passing|refusals|floors|streams]
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <ctime>
#include <functional>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/io/command_line.h"
#include "runtime/io/files.h"
#include "server/store/database.h"
#include "server/store/store.h"

namespace tarvexo {
namespace {

using server::AccountId;
using server::Store;

constexpr int kBound = 20'000;
// The places a stream may hold above its mark.
constexpr int kWindow = 1000;
constexpr int kMeasured = 1000;
constexpr double kTargetMs = 1;

double CpuMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::string Id(int stream, int place) {
    return fmt::format("{:032x}-{}", stream, place);
}

class Bench {
public:
    Bench() : store_(folder_ / "server.db") {}

    AccountId NewAccount() {
        server::Account account;
        account.uid = fmt::format("uid-{}", ++accounts_);
        account.inviteCode = fmt::format("code-{}", accounts_);
        account.credit = 1'000'000;
        store_.Save(account);
        return account.id;
    }

    // As the handler has it: the id is noted and the balance changed in one transaction.
    void Apply(AccountId id, const std::string& change, std::optional<std::int64_t> floor = std::nullopt) {
        store_.Transaction([&] {
            if (store_.MarkApplied(id, change, "f", 0, floor) != Store::Seen::New) return;
            store_.Edit(id, [](server::Account& account) { account.credit += 1; });
        });
    }

    // The request's work is rolled back, and the refusal noted afterwards.
    void Refuse(AccountId id, const std::string& change) {
        try {
            store_.Transaction([&] {
                store_.MarkApplied(id, change, "f", 0);
                throw std::runtime_error("Not enough diamonds");
            });
        } catch (const std::runtime_error& refusal) {
            store_.MarkRefused(id, change, refusal.what(), 0);
        }
    }

    void NoteRefusal(AccountId id, const std::string& change) {
        store_.MarkRefused(id, change, "Not enough diamonds", 0);
    }

    // Many at once, as a long history would have left them. Their pages are written to the database then, so that a
    // measured change does not pay for them.
    void Fill(const std::function<void()>& work) {
        store_.Transaction(work);
        log_.Script("PRAGMA wal_checkpoint(PASSIVE)");
    }

    int Rows(AccountId id) { return store_.AppliedChangeCount(id); }
    int Streams(AccountId id) { return store_.ChangeStreamCount(id); }

    // Times `change(i)` for i in [0, count), each after an untimed `before(i)`: the mean and the worst, in ms.
    static void Measure(const std::string& what, int count, const std::function<void(int)>& change,
                        const std::function<void(int)>& before = {}) {
        std::vector<double> costs;
        double process = 0;
        for (int i = 0; i < count; ++i) {
            if (before) before(i);
            const double processStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
            const double start = CpuMs(CLOCK_THREAD_CPUTIME_ID);
            change(i);
            costs.push_back(CpuMs(CLOCK_THREAD_CPUTIME_ID) - start);
            process += CpuMs(CLOCK_PROCESS_CPUTIME_ID) - processStart;
        }
        const double mean = std::accumulate(costs.begin(), costs.end(), 0.0) / count;
        std::ranges::sort(costs);
        fmt::print(
            "server CPU per change, {}: mean {:.3f} ms, 99th percentile {:.3f} ms, worst {:.3f} ms (target {} ms); "
            "with the log's checkpoints, mean {:.3f} ms\n",
            what, mean, costs[(costs.size() - 1) * 99 / 100], costs.back(), kTargetMs, process / count);
    }

private:
    TempFolder folder_;
    Store store_;
    server::Database log_{folder_ / "server.db"};
    int accounts_ = 0;
};

void RowsAboveAMark(Bench& bench) {
    // The place just above each mark never came, and every other place above it did, as far as the store takes them.
    const AccountId id = bench.NewAccount();
    constexpr int kStreams = 2 * kBound / kWindow;
    bench.Fill([&] {
        for (int stream = 1; stream <= kStreams; ++stream) {
            for (int place = 2; place <= kWindow; place += 2) bench.Apply(id, Id(stream, place));
        }
    });
    const int held = bench.Rows(id);
    // Each change fills the gap at a mark, which then passes one row.
    Bench::Measure(fmt::format("{} exact rows above marks, each change settling one", held), kMeasured,
                   [&](int i) { bench.Apply(id, Id(1 + i % kStreams, 1 + 2 * (i / kStreams))); });

    // One stream that holds them all, which the store may refuse to take beyond its window.
    const AccountId alone = bench.NewAccount();
    bench.Fill([&] {
        for (int place = 2; place <= 2 * kBound; place += 2) bench.Apply(alone, Id(1, place));
    });
    const int heldAlone = bench.Rows(alone);
    Bench::Measure(fmt::format("one stream sent {} places above its mark, {} of them held", kBound, heldAlone),
                   kMeasured, [&](int i) { bench.Apply(alone, Id(1, 1 + 2 * i)); });
}

void PastTheBoundOfRows(Bench& bench) {
    // Full windows above gaps, up to the bound; then each change keeps one more row, in a stream of its own, and now
    // and then the oldest stream goes with its rows.
    const AccountId id = bench.NewAccount();
    bench.Fill([&] {
        for (int stream = 1; stream <= kBound / kWindow; ++stream) {
            for (int place = 2; place <= kWindow; ++place) bench.Apply(id, Id(stream, place));
        }
    });
    Bench::Measure(fmt::format("{} rows held, each change keeping one more", bench.Rows(id)), 2 * kWindow,
                   [&](int i) { bench.Apply(id, Id(kBound + i, 2)); });
}

void MarkPassingManyRows(Bench& bench) {
    // Each stream in turn holds a full window above a gap at its first place; then the place comes. Later, the next
    // places of those streams.
    const AccountId id = bench.NewAccount();
    constexpr int kStreams = kBound / kWindow;
    constexpr int kLater = 20;
    const auto fill = [&](int stream) {
        bench.Fill([&] {
            for (int place = 2; place <= kWindow; ++place) bench.Apply(id, Id(stream, place));
        });
    };
    for (int stream = 1; stream <= kStreams; ++stream) fill(stream);
    Bench::Measure(
        fmt::format("the mark passing {} rows at once, among {} rows", kWindow - 1, bench.Rows(id)), kStreams,
        [&](int i) { bench.Apply(id, Id(kStreams + 1 + i, 1)); }, [&](int i) { fill(kStreams + 1 + i); });
    Bench::Measure(fmt::format("each of those streams' next {} places", kLater), kStreams * kLater,
                   [&](int i) { bench.Apply(id, Id(kStreams + 1 + i % kStreams, kWindow + 1 + i / kStreams)); });
}

void Refusals(Bench& bench) {
    const AccountId refused = bench.NewAccount();
    const AccountId other = bench.NewAccount();
    bench.Fill([&] {
        for (int place = 1; place <= kBound; ++place) bench.NoteRefusal(refused, Id(1, place));
        // Another account at its bound of exact rows, in streams whose marks wait for their first place.
        for (int stream = 1; stream <= kBound / (kWindow / 2); ++stream) {
            for (int place = 2; place <= kWindow / 2 + 1; ++place) bench.Apply(other, Id(stream, place));
        }
    });
    Bench::Measure(fmt::format("{} refusals held, each change refused", bench.Rows(refused)), kMeasured,
                   [&](int i) { bench.Refuse(refused, Id(1, kBound + 1 + i)); });
    Bench::Measure(
        fmt::format("another account's change after each refusal, with {} rows held", bench.Rows(other)), kMeasured,
        [&](int i) { bench.Apply(other, Id(2 * kBound + i, 1)); }, [&](int i) { bench.Refuse(refused, Id(2, 1 + i)); });
}

void Floors(Bench& bench) {
    // One stream holds the bound of rows above a place that never came; then each change names a floor above them all,
    // which closes that place, and the mark passes the rows a part with each change.
    const AccountId id = bench.NewAccount();
    bench.Fill([&] {
        for (int place = 2; place <= kBound + 1; ++place) bench.Apply(id, Id(1, place));
    });
    Bench::Measure(fmt::format("a floor above {} rows held over a gap", bench.Rows(id)), kMeasured, [&](int i) {
        const int place = kBound + 2 + i;
        bench.Apply(id, Id(1, place), place);
    });
}

void Streams(Bench& bench) {
    const AccountId id = bench.NewAccount();
    bench.Fill([&] {
        for (int stream = 1; stream <= kBound; ++stream) bench.Apply(id, Id(stream, 1));
    });
    Bench::Measure(fmt::format("{} streams held, each change in a new one", bench.Streams(id)), kMeasured,
                   [&](int i) { bench.Apply(id, Id(kBound + 1 + i, 1)); });
}

}  // namespace
}  // namespace tarvexo

int main(int argc, char** argv) {
    using namespace tarvexo;
    const std::pair<std::string, void (*)(Bench&)> measures[] = {{"rows", &RowsAboveAMark},
                                                                 {"bound", &PastTheBoundOfRows},
                                                                 {"passing", &MarkPassingManyRows},
                                                                 {"refusals", &Refusals},
                                                                 {"floors", &Floors},
                                                                 {"streams", &Streams}};
    CLI::App command("What a balance change costs the server's store at a bound of the account's change streams.",
                     "server_streams_bench");
    std::string only;
    command.add_option("MEASURE", only, "rows, bound, passing, refusals, floors or streams (default: every one)")
        ->check(CLI::IsMember({"rows", "bound", "passing", "refusals", "floors", "streams"}));
    return RunCommandLine(command, argc, argv, [&] {
        Bench bench;
        for (const auto& [name, measure] : measures) {
            if (only.empty() || name == only) measure(bench);
        }
        return 0;
    });
}
