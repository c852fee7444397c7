/*
 * Reads the accounts' scores from the database into one RankIndex per measure, then keeps them
 * current from the rows of rankChanges. Build reads on the caller's connection; BuildInBackground
 * reads on threads, and Await moves the results into place. Both note for each part the last
 * change that its snapshot contained, and Follow, which does nothing until built_ is set, goes on
 * from there. It rereads an account's current score rather than applying a difference, so handling
 * a change twice does no harm.
 */
#include "server/store/rankings.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "server/store/database.h"

namespace tarvexo::server {
namespace {

// Select asks for columns by these field names, so the queries of WholeRanking have to yield id
// and score.
struct ScoreRow {
    AccountId id = 0;
    double score = 0;
};
BOOST_DESCRIBE_STRUCT(ScoreRow, (), (id, score))

struct RankChange {
    std::int64_t id = 0;
    AccountId account = 0;
    std::optional<int> measure;  // empty for every measure
};
BOOST_DESCRIBE_STRUCT(RankChange, (), (id, account, measure))

constexpr RankBy kMeasures[] = {RankBy::BestScore, RankBy::Credit, RankBy::Commission};

// The score of `accounts.id`, or NULL when the account has none. The record key is the one that the schema's
// triggers watch.
std::string ScoreExpression(RankBy measure) {
    switch (measure) {
        case RankBy::Credit:
            return "credit";
        case RankBy::Commission:
            return "(SELECT sum(collected) FROM invitations WHERE host = accounts.id)";
        case RankBy::BestScore:
            break;
    }
    return "(SELECT CAST(json AS REAL) FROM records WHERE account = accounts.id AND name = 'max_score')";
}

// The score of every account from `?1` up to `?2` as ScoreExpression gives it, each measure read in one pass.
std::string WholeRanking(RankBy measure) {
    // The left joins and coalesce keep accounts without a score in the ranking with 0, just as
    // Follow ranks them.
    switch (measure) {
        case RankBy::Credit:
            return "FROM (SELECT id, coalesce(credit, 0) AS score FROM accounts WHERE id >= ?1 AND id < ?2)";
        case RankBy::Commission:
            return "FROM (SELECT id, coalesce(total, 0) AS score FROM accounts LEFT JOIN "
                   "(SELECT host, sum(collected) AS total FROM invitations GROUP BY host) ON host = accounts.id "
                   "WHERE id >= ?1 AND id < ?2)";
        case RankBy::BestScore:
            break;
    }
    return "FROM (SELECT accounts.id, coalesce(CAST(json AS REAL), 0) AS score FROM accounts LEFT JOIN records "
           "ON account = accounts.id AND name = 'max_score' WHERE accounts.id >= ?1 AND accounts.id < ?2)";
}

// Into how many parts of its accounts each measure is read in the background, so that the slowest, which looks up
// each account's record key, takes about as long as the others: at a million accounts some 0.3 s each.
std::size_t PartsOf(RankBy measure) {
    return measure == RankBy::BestScore ? 3 : 1;
}

// The open end of the last range, so that accounts added above `highest` are read as well.
constexpr AccountId kNoAccount = std::numeric_limits<AccountId>::max();

}  // namespace

std::int64_t Rankings::Measure::SeenOf(AccountId id) const {
    // The part is the last one that starts at or below the id: with parts from 0, 300 and 600, id
    // 450 belongs to the one from 300.
    const auto after = std::ranges::upper_bound(parts, id, std::less<>(), &Part::first);
    return after == parts.begin() ? 0 : std::prev(after)->seen;
}

Rankings::~Rankings() {
    for (std::future<Measure>& reading : reading_) {
        // Unlike get, wait does not throw the exception of a failed reading, which must not leave
        // a destructor.
        if (reading.valid()) reading.wait();
    }
}

Rankings::PartRead Rankings::Read(Database& database, RankBy measure, AccountId first, AccountId end) {
    PartRead read;
    database.Snapshot([&] {
        // Read in the same snapshot as the scores, so that they contain every change up to this
        // row and none after it. sqlite_sequence remembers the highest id given out even when rows
        // are deleted; before the first change it has no row for the table, and Value gives 0.
        read.seen = database.Value<std::int64_t>("SELECT seq FROM sqlite_sequence WHERE name = 'rankChanges'");
        const std::vector<ScoreRow> rows = database.Select<ScoreRow>(WholeRanking(measure), first, end);
        read.scores.reserve(rows.size());
        for (const ScoreRow& row : rows) read.scores.emplace_back(row.id, row.score);
    });
    return read;
}

void Rankings::Build(Database& database) {
    Await();
    // Cleared first, so that a reading that throws halfway does not leave a mix of old and new
    // measures marked as built.
    built_ = false;
    for (const RankBy measure : kMeasures) {
        PartRead read = Read(database, measure, 0, kNoAccount);
        Measure& built = measures_[static_cast<std::size_t>(measure)];
        built.index.Assign(std::move(read.scores));
        built.parts = {{.first = 0, .seen = read.seen}};
    }
    built_ = true;
}

void Rankings::BuildInBackground(const std::filesystem::path& file, AccountId highest) {
    Await();
    built_ = false;
    for (const RankBy measure : kMeasures) {
        reading_[static_cast<std::size_t>(measure)] = std::async(std::launch::async, [file, measure, highest] {
            const auto parts = static_cast<AccountId>(PartsOf(measure));
            Measure built;
            // With `highest` 1000 and three parts they start at 0, 333 and 666, and the last also
            // takes what the division leaves over. With `highest` 2 all start at 0: the first two
            // are empty, and SeenOf picks the last, which holds every account.
            for (AccountId part = 0; part < parts; ++part) built.parts.push_back({.first = highest / parts * part});
            const auto read = [&](std::size_t part) {
                const AccountId first = built.parts[part].first;
                const AccountId end = part + 1 < built.parts.size() ? built.parts[part + 1].first : kNoAccount;
                Database database(file);
                return Read(database, measure, first, end);
            };
            // Declared after `built` and `read`, which the threads use by reference: should
            // reading part 0 throw, these futures wait for their threads before either is
            // destroyed.
            std::vector<std::future<PartRead>> others;
            for (std::size_t part = 1; part < built.parts.size(); ++part) {
                others.push_back(std::async(std::launch::async, read, part));
            }
            PartRead whole = read(0);
            built.parts[0].seen = whole.seen;
            for (std::size_t part = 1; part < built.parts.size(); ++part) {
                const PartRead other = others[part - 1].get();
                built.parts[part].seen = other.seen;
                whole.scores.insert(whole.scores.end(), other.scores.begin(), other.scores.end());
            }
            built.index.Assign(std::move(whole.scores));
            return built;
        });
    }
}

void Rankings::Await() {
    // The three readings are started and taken together, so the first speaks for all. Taking a
    // result makes its future invalid, and a second call returns here.
    if (!reading_[0].valid()) return;
    std::exception_ptr failure;
    for (std::size_t measure = 0; measure < reading_.size(); ++measure) {
        try {
            measures_[measure] = reading_[measure].get();
        } catch (...) {
            // The loop goes on, so that no finished reading stays behind for a later call; built_
            // remains false even though other measures were replaced.
            failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
    built_ = true;
}

void Rankings::Follow(Database& database) {
    if (!built_) return;
    // The parts may have been read at different moments.
    std::int64_t seen = std::numeric_limits<std::int64_t>::max();
    for (const Measure& measure : measures_) {
        for (const Part& part : measure.parts) seen = std::min(seen, part.seen);
    }
    const std::vector<RankChange> changes =
        database.Select<RankChange>("FROM rankChanges WHERE id > ? ORDER BY id", seen);
    if (changes.empty()) return;
    // Asked after the rows, so that rows dropped meanwhile cannot pass unnoticed.
    if (database.Value<std::int64_t>("SELECT min(id) FROM rankChanges") > seen + 1) {
        // With `seen` at 500, a lowest id of 502 means that row 501 was dropped unread.
        built_ = false;
        return;
    }
    // A set, so that an account changed many times has its score read once for each measure.
    std::set<std::pair<AccountId, RankBy>> due;
    for (const RankChange& change : changes) {
        for (const RankBy measure : kMeasures) {
            // Rows are read from the oldest mark on, so some are already in a part that was read
            // later: with marks 100 and 120, change 110 is new only to the first.
            const bool unseen = change.id > measures_[static_cast<std::size_t>(measure)].SeenOf(change.account);
            if (unseen && (!change.measure || *change.measure == static_cast<int>(measure))) {
                due.emplace(change.account, measure);
            }
        }
    }
    for (const auto& [id, measure] : due) {
        // An account without a score gives 0 through coalesce, while a deleted account gives no
        // row and so an empty optional, which takes it out of the ranking.
        const auto score = database.Value<std::optional<double>>(
            "SELECT coalesce(" + ScoreExpression(measure) + ", 0) FROM accounts WHERE id = ?", id);
        RankIndex& index = measures_[static_cast<std::size_t>(measure)].index;
        score ? index.Set(id, *score) : index.Remove(id);
    }
    // Moved only after every score is in, so that a query that throws leaves the old marks and the
    // next call goes through the same changes again.
    for (Measure& measure : measures_) measure.parts = {{.first = 0, .seen = changes.back().id}};
}

}  // namespace tarvexo::server
