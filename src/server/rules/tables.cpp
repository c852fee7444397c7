/*
 * Turns the JSON table bundle into the typed values that the server's rules use. Each table is
 * read through one row visitor, so a failure in any row stops the load with an error that names
 * its table.
 */
#include "server/rules/tables.h"

#include <stdexcept>
#include <string>

#include "runtime/io/text.h"

namespace tarvexo::server {
namespace {

constexpr int kInviteRewardRow = 1;

template <class Visit>
void ForEachRow(const Json& bundle, const std::string& table, Visit visit) {
    try {
        for (const Json& row : bundle[table].AsArray()) visit(row);
    } catch (const std::exception& error) {
        throw std::runtime_error("table " + table + ": " + error.what());
    }
}

// Keeps the order of the rows, so a value's position stands for its day where the table is a cycle
// or a week.
std::vector<int> Column(const Json& bundle, const std::string& table, const char* column) {
    std::vector<int> values;
    ForEachRow(bundle, table, [&](const Json& row) { values.push_back(row[column].AsInt()); });
    return values;
}

// When two rows share an id, the later one wins.
std::map<int, float> ColumnById(const Json& bundle, const std::string& table, const char* column) {
    std::map<int, float> values;
    ForEachRow(bundle, table, [&](const Json& row) { values[row["id"].AsInt()] = row[column].AsFloat(); });
    return values;
}

}  // namespace

Tables Tables::FromBundle(const Json& bundle) {
    Tables tables{.checkInRewards = Column(bundle, "CheckIn", "reward"),
                  .signInRewards = Column(bundle, "CheckInDaily", "rewardBlackList"),
                  .cashAmounts = Column(bundle, "Redeem", "amount"),
                  .cashCardDollars = ColumnById(bundle, "PpCard", "reward"),
                  .dailyDollars = ColumnById(bundle, "DailyMoney", "redeemMoney")};
    // Only this table is required to have rows here; an empty one passes the row visitor without
    // an error, so it needs its own check.
    if (tables.signInRewards.empty()) throw std::runtime_error("table CheckInDaily has no rows");
    ForEachRow(bundle, "AzCard", [&](const Json& row) {
        tables.giftCards.push_back({row["ServerId"].AsInt(), row["reward"].AsFloat()});
    });
    ForEachRow(bundle, "AppCommon", [&](const Json& row) {
        // Text that yields no number makes value() throw inside the visitor, so the error names
        // AppCommon. Without a row of id 1 the reward stays 0.
        if (row["id"].AsInt() == kInviteRewardRow) tables.inviteReward = ParseInt(row["staticValue"].Text()).value();
    });
    return tables;
}

}  // namespace tarvexo::server
