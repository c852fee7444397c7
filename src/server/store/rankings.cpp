#include "server/store/rankings.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "server/store/database.h"

namespace tarvexo::server {
namespace {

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

// Every account's score as ScoreExpression gives it, each measure read in one pass.
std::string WholeRanking(RankBy measure) {
    switch (measure) {
        case RankBy::Credit:
            return "FROM (SELECT id, coalesce(credit, 0) AS score FROM accounts)";
        case RankBy::Commission:
            return "FROM (SELECT id, coalesce(total, 0) AS score FROM accounts LEFT JOIN "
                   "(SELECT host, sum(collected) AS total FROM invitations GROUP BY host) ON host = accounts.id)";
        case RankBy::BestScore:
            break;
    }
    return "FROM (SELECT accounts.id, coalesce(CAST(json AS REAL), 0) AS score FROM accounts LEFT JOIN records "
           "ON account = accounts.id AND name = 'max_score')";
}

}  // namespace

void Rankings::Build(Database& database) {
    built_ = false;
    database.Transaction([&] {
        seen_ = database.Value<std::int64_t>("SELECT seq FROM sqlite_sequence WHERE name = 'rankChanges'");
        for (const RankBy measure : kMeasures) {
            const std::vector<ScoreRow> rows = database.Select<ScoreRow>(WholeRanking(measure));
            std::vector<std::pair<AccountId, double>> scores;
            scores.reserve(rows.size());
            for (const ScoreRow& row : rows) scores.emplace_back(row.id, row.score);
            indexes_[static_cast<std::size_t>(measure)].Assign(std::move(scores));
        }
    });
    built_ = true;
}

void Rankings::Follow(Database& database) {
    if (!built_) return;
    const std::vector<RankChange> changes =
        database.Select<RankChange>("FROM rankChanges WHERE id > ? ORDER BY id", seen_);
    if (changes.empty()) return;
    // Asked after the rows, so that rows dropped meanwhile cannot pass unnoticed.
    if (database.Value<std::int64_t>("SELECT min(id) FROM rankChanges") > seen_ + 1) {
        built_ = false;
        return;
    }
    std::set<std::pair<AccountId, RankBy>> due;
    for (const RankChange& change : changes) {
        for (const RankBy measure : kMeasures) {
            if (!change.measure || *change.measure == static_cast<int>(measure)) due.emplace(change.account, measure);
        }
    }
    for (const auto& [id, measure] : due) {
        const auto score = database.Value<std::optional<double>>(
            "SELECT coalesce(" + ScoreExpression(measure) + ", 0) FROM accounts WHERE id = ?", id);
        RankIndex& index = indexes_[static_cast<std::size_t>(measure)];
        score ? index.Set(id, *score) : index.Remove(id);
    }
    seen_ = changes.back().id;
}

}  // namespace tarvexo::server
