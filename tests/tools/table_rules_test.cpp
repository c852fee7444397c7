/*
 * Breaks copies of the shipped tables, by a bad cell, an unknown task key or a missing table, and
 * checks that the faults found name the place. The edits are made in memory, so the files stay as
 * they are.
 */
#include "tables/table_rules.h"

#include <gmock/gmock.h>

#include "runtime/io/asset_paths.h"
#include "tables/table_folder.h"

namespace tarvexo {
namespace {

using testing::Contains;
using testing::StartsWith;

TEST(TableRules, ABadCellIsReportedWithItsTableRowAndColumn) {
    const Json shipped = ReadTableFolder(AssetDir() / "tables");
    // Without this, a fault found below might come from the shipped tables and not from the edit.
    ASSERT_THAT(FindTableFaults(shipped), testing::IsEmpty());

    // Rows count from 1, as in the messages, so an edit whose row is Size() changes the last one.
    const struct {
        std::string table;
        size_t row;
        std::string column;
        Json value;
    } edits[] = {
        {"Level", 2, "paddedNumber", 10},
        {"Level", 1, "commonBlock", 99},
        {"Level", 1, "createMinValue", "five"},
        {"CommonBlockCreate", 1, "twoBlockReduce", 0},
        {"FiexdBlock", 1, "positionY", 7},
        {"Prop", 3, "expend", 60},
        {"Grade", 2, "rewardType", 2},
        {"GpCard", 1, "rewardRange", Json::Array{3}},
        {"GpCard", shipped["GpCard"].Size(), "level", 5000},
        {"DiamondOutput", shipped["DiamondOutput"].Size(), "diamondInterval", 5'000'000},
        {"FlopData", shipped["FlopData"].Size(), "phone", 5000},
        {"AzCard", 2, "reward", shipped["DailyMoney"][0]["redeemMoney"]},
        {"Openseverrewads", 1, "date", "2027-1-1"},
    };
    for (const auto& edit : edits) {
        Json tables = shipped;
        // {"Level", 2, "paddedNumber", 10} changes element 1 and expects a fault that begins
        // "Level, row 2, paddedNumber". Other faults may stand beside it.
        tables[edit.table][edit.row - 1][edit.column] = edit.value;
        EXPECT_THAT(FindTableFaults(tables),
                    Contains(StartsWith(edit.table + ", row " + std::to_string(edit.row) + ", " + edit.column)));
    }
}

TEST(TableRules, ATaskNeedsAKeyUnderWhichProgressIsCounted) {
    Json tables = ReadTableFolder(AssetDir() / "tables");
    tables["ZQTask"][0]["taskKey"] = "Play_N_Rounds";
    // ElementsAre accepts exactly one fault, so the new key is given its text here and the
    // progress rule is what remains broken.
    tables["ZQLanguage"].AsArray().push_back(Json::Object{{"id", 99}, {"key", "Play_N_Rounds"}, {"en", "Play {0}"}});
    EXPECT_THAT(FindTableFaults(tables), testing::ElementsAre(StartsWith("ZQTask, row 1, taskKey: must be a key")));
}

TEST(TableRules, EveryTableIsRequired) {
    const Json shipped = ReadTableFolder(AssetDir() / "tables");
    for (const auto& [name, rows] : shipped.AsObject()) {
        Json tables = shipped;
        tables.AsObject().erase(name);
        EXPECT_THAT(FindTableFaults(tables), Contains(StartsWith(name + ": ")));
    }
}

}  // namespace
}  // namespace tarvexo
